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

struct PfEmfRecorder;

struct PfPen : PfGdiObject {
    PfPen() : PfGdiObject(kPfGdiPen) {}
    DWORD style = 0, width = 0;
    LOGBRUSH brush{};
    std::vector<DWORD> dashes;
};
struct PfBrush : PfGdiObject {
    PfBrush() : PfGdiObject(kPfGdiBrush) {}
    LOGBRUSH brush{};
};

// A metafile handle: its file and, once read, its bytes.
struct PfMetafile {
    std::string file;
    std::vector<uint8_t> bytes;
};

// What SaveDC keeps of a device context.
struct PfDcState {
    uint32_t bkColor = 0xFFFFFF, textColor = 0;
    int bkMode = 2, mapMode = 1;
    unsigned textAlign = 0;
    int32_t winExt[2] = {1, 1}, vpExt[2] = {1, 1}, vpOrg[2] = {0, 0};
};

struct PfDeviceContext {
    enum Kind { Window, Screen, Info, Metafile, Memory } kind = Screen;
    HWND window = nullptr;
    std::map<int, HGDIOBJ> selected;  // by PfGdiKind
    PfDcState state;
    std::vector<PfDcState> saved;
    PfEmfRecorder* emf = nullptr;     // the recording of a metafile DC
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

// Metafile DCs see every object selected into them and every object deleted.
void emfSelected(HDC dc, HGDIOBJ obj);
void emfDeleted(HGDIOBJ obj);
void resetMetafiles();
// Metafile handles handed out; a stale one is refused.
bool liveMetafile(PfMetafile* mf);
PfMetafile* adoptMetafile(PfMetafile* mf);
void resetCom();
}  // namespace pf
