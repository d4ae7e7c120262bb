// The probe: a hidden 1 x 1 window with a temporary context, for a start-up without a
// host window.
#include "disp/glcontext.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_format.h"
#include "platform/platform.h"

namespace {
const char kProbeClass[] = "StupidOpenGL1.0";
DglProbe* gProbe = nullptr;

LRESULT diGLProbeWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }
}  // namespace

const DglProbe* diGLProbe() { return gProbe; }

i32 diGLRegisterWindowClass() {
    WNDCLASSEXA wc{};
    HINSTANCE inst = GetModuleHandleA(nullptr);
    if (GetClassInfoExA(inst, kProbeClass, &wc)) return 1;
    wc = WNDCLASSEXA{};
    wc.size = sizeof wc;
    wc.style = CS_OWNDC;
    wc.wndProc = diGLProbeWndProc;
    wc.instance = inst;
    wc.cursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.className = kProbeClass;
    return RegisterClassExA(&wc);
}

HDC* diGLProbeContextCreate() {
    if (gProbe) diGLProbeContextDelete();
    gProbe = new DglProbe{};
    DglProbe& p = *gProbe;
    // Every step runs; the last failure is the status.
    if (!diGLRegisterWindowClass()) p.status = kProbeNoClass;
    p.window = CreateWindowExA(0, kProbeClass, "", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 1, 1, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!p.window) p.status = kProbeNoWindow;
    // Without a window there is no device context to ask for (a null window means the screen).
    p.dc = p.window ? GetDC(p.window) : nullptr;
    PIXELFORMATDESCRIPTOR pfd = diGLPixelFormat();
    int format = ChoosePixelFormat(p.dc, &pfd);
    if (!format) p.status = kProbeNoPixelFormat;
    if (!SetPixelFormat(p.dc, format, &pfd)) p.status = kProbePixelFormatNotSet;
    p.ctx = wglCreateContext(p.dc);
    if (!p.ctx) p.status = kProbeNoContext;
    p.prevDC = wglGetCurrentDC();
    p.prevCtx = wglGetCurrentContext();
    // A context that cannot be made current is of no use: count it as a failure.
    if (p.ctx && !wglMakeCurrent(p.dc, p.ctx)) p.status = kProbeNotCurrent;
    gGLDev.dc = p.dc;
    return p.status == kProbeReady ? &gGLDev.dc : nullptr;
}

void diGLProbeContextDelete() {
    if (!gProbe) return;
    DglProbe& p = *gProbe;
    wglMakeCurrent(nullptr, nullptr);
    if (p.ctx) wglDeleteContext(p.ctx);
    if (p.dc) ReleaseDC(p.window, p.dc);
    if (p.window) DestroyWindow(p.window);
    if (p.prevDC && p.prevCtx) wglMakeCurrent(p.prevDC, p.prevCtx);
    gGLDev.dc = nullptr;
    // The adopted context is gone with the probe: keep no handle to it.
    if (gGLDev.ctx == p.ctx) gGLDev.ctx = nullptr;
    delete gProbe;
    gProbe = nullptr;
}
