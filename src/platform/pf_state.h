// Objects and shared state of the platform layer.
#pragma once

#include <EGL/egl.h>

#include <map>
#include <memory>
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

// A DIB section: its header as a BMP file has it (bottom row first, positive height), the
// colour table and the bits.
struct PfDib : PfGdiObject {
    PfDib() : PfGdiObject(kPfGdiBitmap) {}
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colors;
    std::vector<uint8_t> bits;
};
struct PfPalette : PfGdiObject {
    PfPalette() : PfGdiObject(kPfGdiPalette) {}
    std::vector<PALETTEENTRY> entries;
};

// A metafile handle: its file and, once read, its bytes (as the file reader gives them).
struct PfMetafile {
    std::string file;
    std::string bytes;
};

// What SaveDC keeps of a device context.
struct PfDcState {
    uint32_t bkColor = 0xFFFFFF, textColor = 0;
    int bkMode = 2, mapMode = 1;
    unsigned textAlign = 0;
    int32_t winExt[2] = {1, 1}, vpExt[2] = {1, 1}, vpOrg[2] = {0, 0};
};

namespace pf {
// The page of a printer DC or information context, in device pixels.
struct PrintPage {
    int dpiX = 300, dpiY = 300, physW = 0, physH = 0, offX = 0, offY = 0, resW = 0, resH = 0;
    std::string printer;
    std::vector<uint8_t> mode;  // the device mode it was made with
    // A document being printed: its PostScript file and the surface of its pages.
    std::string spoolFile, docName;
    struct _cairo_surface* surface = nullptr;
    bool inPage = false;
};
}  // namespace pf

struct PfDeviceContext {
    enum Kind { Window, Screen, Info, Metafile, Memory } kind = Screen;
    std::shared_ptr<pf::PrintPage> page;  // an information context of a printer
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
// Open printer handles.
extern std::set<struct PfPrinter*> printers;
// The page a printer prints with the given device mode (null: its defaults).
bool printerPage(const char* device, const void* devMode, PrintPage* page);
// The surface of the page being printed on a printer DC and the scale from device units to
// its points; null outside a page.
struct _cairo_surface* printSurface(HDC dc, double* sx, double* sy);
// The media name of the mode's paper code and the source name of its tray code; empty when
// the printer has none by that code (a user size goes by its width and length).
std::string paperMedia(const char* device, const struct DEVMODEA* mode);
std::string trayName(const char* device, const struct DEVMODEA* mode);
// Drops a document that was never ended.
void abortPrint(PrintPage* page);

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

// The layout of an uncompressed DIB of that header: colour-table entries, row stride and
// bits; false when the header is not one (size, planes, depth, compression, dimensions).
bool dibLayout(const BITMAPINFOHEADER& h, uint32_t* colors, uint32_t* stride, uint64_t* bytes);
// A DIB as a top-down RGB24 cairo surface; null when the colours or bits are too few.
struct _cairo_surface* dibSurface(const BITMAPINFOHEADER& h, const RGBQUAD* colors, uint32_t colorCount,
                                  const uint8_t* bits, size_t bitsSize);
// Paints the source rectangle (rows from the bottom) of img over the destination rectangle
// of a memory DC's bitmap; false without one.
bool paintOnBitmap(HDC dc, struct _cairo_surface* img, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc,
                   int wSrc, int hSrc);
// The same onto a cairo context in its current units.
void paintImage(struct _cairo* cr, struct _cairo_surface* img, double xDest, double yDest, double wDest, double hDest,
                int xSrc, int ySrc, int wSrc, int hSrc);
// Metafile DCs record bitmaps and palettes.
bool emfDib(HDC dc, bool blt, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
            const BITMAPINFOHEADER& h, const RGBQUAD* colors, uint32_t colorCount, const void* bits, size_t bitsSize);
bool emfPalette(HDC dc, HPALETTE pal);
// The advance of each character of text in the font the player draws text with, in its
// units (pixels of a 12-pixel sans-serif font).
std::vector<int32_t> textAdvances(const char* text, size_t n);
bool emfRealize(HDC dc);
}  // namespace pf
