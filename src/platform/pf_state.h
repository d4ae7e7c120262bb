// Objects and shared state of the platform layer.
#pragma once

#include <EGL/egl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/test_hooks.h"

struct PfWindow {
    std::string className;
    std::string title;
    DWORD style = 0;
    WNDPROC proc = nullptr;
    int x = 0, y = 0, width = 1, height = 1;
    HDC dc = nullptr;
    int pixelFormat = 0;
    EGLSurface surface = EGL_NO_SURFACE;  // made on first use, of the window's size
};

struct PfDeviceContext {
    enum Kind { Window, Screen, Info } kind = Screen;
    HWND window = nullptr;
    std::map<int, HGDIOBJ> selected;  // by PfGdiKind
};

struct PfGlContext {
    EGLContext ctx = EGL_NO_CONTEXT;
    int pixelFormat = 0;
    uint64_t serial = 0;
};

namespace pf {
// One pixel format: an EGL config and how it is described.
struct Format {
    EGLConfig config;
    int alpha, depth, stencil;
};

// The EGL display, initialised on first use; EGL_NO_DISPLAY when EGL cannot be had.
EGLDisplay display();
const std::vector<Format>& formats();
void describe(int format, PIXELFORMATDESCRIPTOR* pfd);

// True when the test hook makes this call of the step fail; the chosen result goes to *code.
bool failing(PfStep step, int32_t* code = nullptr);

// Live objects, so that stale or made-up handles are refused.
extern std::set<HWND> windows;
extern std::set<HDC> dcs;
extern std::set<HGLRC> contexts;
extern std::set<HGDIOBJ> objects;

bool liveWindow(HWND w);
bool liveDC(HDC dc);
bool liveContext(HGLRC c);

// The off-screen surface of a window for its pixel format, made when missing.
EGLSurface windowSurface(HWND w);
// Drops a window's surface (releasing the current context first when it draws there).
void dropSurface(HWND w);
// The DC current with the current context, or null.
HDC currentDC();
void setCurrent(HDC dc, HGLRC ctx);

// Screen description.
struct Screen {
    int width = 1920, height = 1080, dpi = 96;
    int widthMm = -1, heightMm = -1;   // -1: from the pixels and the dpi
};
Screen& screen();
std::vector<DISPLAY_DEVICEA>& displayDevices();
std::string& wglExtensions();
int& swapInterval();

// Selects the stock defaults into a new DC.
void initSelection(HDC dc);
// Deletes everything of the GDI part (windows' DCs are freed with their windows).
void resetGdi();
void resetWindows();
void resetContexts();
void resetCom();
}  // namespace pf
