// OpenGL contexts over EGL; a window's drawing surface is a pbuffer of its size.
#include <cstring>
#include <string>

#include "pf_state.h"

namespace {
// Maps the WGL calls onto EGL. A context is made for the pixel format of a window DC and entered
// in pf::contexts, which is how later calls tell a live handle from a stale one. wglMakeCurrent
// joins it to the window's pbuffer and records the pair per thread, and the extension calls and
// dropSurface rely on that record. Contexts are released before they or their surface are
// destroyed.
thread_local HDC tCurrentDC = nullptr;
thread_local HGLRC tCurrentCtx = nullptr;
// Starts at 1, so that serial 0 can mean no context.
uint64_t gNextSerial = 1;

struct NamedProc {
    const char* name;
    PROC proc;
};

const NamedProc kWglProcs[] = {
    {"wglGetExtensionsStringARB", reinterpret_cast<PROC>(&wglGetExtensionsStringARB)},
    {"wglCreateContextAttribsARB", reinterpret_cast<PROC>(&wglCreateContextAttribsARB)},
    {"wglSwapIntervalEXT", reinterpret_cast<PROC>(&wglSwapIntervalEXT)},
    {"wglGetSwapIntervalEXT", reinterpret_cast<PROC>(&wglGetSwapIntervalEXT)},
};

// An extension name is offered when it is a whole word of the extension string.
bool offered(const std::string& ext) {
    const std::string& all = pf::wglExtensions();
    size_t p = 0;
    while ((p = all.find(ext, p)) != std::string::npos) {
        bool start = p == 0 || all[p - 1] == ' ';
        bool end = p + ext.size() == all.size() || all[p + ext.size()] == ' ';
        if (start && end) return true;
        // A match inside a longer word is passed over: "WGL_EXT_swap_control" is not found in
        // "WGL_EXT_swap_control_tear" alone.
        p += ext.size();
    }
    return false;
}

const char* extensionOf(const char* proc) {
    std::string n = proc;
    if (n == "wglGetExtensionsStringARB") return "WGL_ARB_extensions_string";
    if (n == "wglCreateContextAttribsARB") return "WGL_ARB_create_context";
    // Stands for both swap interval functions. A new entry in kWglProcs with another extension
    // needs its own test above.
    return "WGL_EXT_swap_control";
}

HGLRC create(HDC dc, HGLRC share) {
    PfWindow* w = pf::liveDC(dc) && dc->kind == PfDeviceContext::Window ? dc->window : nullptr;
    // The test hook comes last, so a call refused for its arguments does not reach it. Pixel
    // format 0 means that none was chosen; the others count from 1, hence the - 1 below.
    if (!w || !w->pixelFormat || (share && !pf::liveContext(share)) || pf::failing(PfStep::CreateContext))
        return nullptr;
    if (share && share->pixelFormat != w->pixelFormat) return nullptr;
    EGLDisplay d = pf::display();
    // EGL keeps the bound API per thread and starts with OpenGL ES, so desktop OpenGL is bound
    // before the context is made.
    if (d == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_API)) return nullptr;
    // No version is asked for: the driver's own (and its override for tests) applies.
    EGLContext ctx = eglCreateContext(d, pf::formats()[w->pixelFormat - 1].config,
                                      share ? share->ctx : EGL_NO_CONTEXT, nullptr);
    if (ctx == EGL_NO_CONTEXT) return nullptr;
    HGLRC c = new PfGlContext;
    c->ctx = ctx;
    c->pixelFormat = w->pixelFormat;
    c->serial = gNextSerial++;
    pf::contexts.insert(c);
    return c;
}
}  // namespace

namespace pf {
std::set<HGLRC> contexts;

bool liveContext(HGLRC c) { return c && contexts.count(c); }

HDC currentDC() { return tCurrentCtx ? tCurrentDC : nullptr; }

void setCurrent(HDC dc, HGLRC ctx) {
    tCurrentDC = dc;
    tCurrentCtx = ctx;
}

// The window must have a pixel format. The surface keeps the size it was made with until
// dropSurface clears it; after a failure the next call tries again.
EGLSurface windowSurface(HWND w) {
    if (w->surface != EGL_NO_SURFACE) return w->surface;
    const EGLint attrs[] = {EGL_WIDTH, w->width, EGL_HEIGHT, w->height, EGL_NONE};
    w->surface = eglCreatePbufferSurface(display(), formats()[w->pixelFormat - 1].config, attrs);
    return w->surface;
}

void dropSurface(HWND w) {
    if (w->surface == EGL_NO_SURFACE) return;
    // Releases the context only when this thread draws to the window.
    if (tCurrentCtx && tCurrentDC == w->dc) wglMakeCurrent(nullptr, nullptr);
    eglDestroySurface(display(), w->surface);
    w->surface = EGL_NO_SURFACE;
}

void resetContexts() {
    wglMakeCurrent(nullptr, nullptr);
    while (!contexts.empty()) wglDeleteContext(*contexts.begin());
}
}  // namespace pf

HGLRC wglCreateContext(HDC dc) { return create(dc, nullptr); }

HGLRC wglCreateContextAttribsARB(HDC dc, HGLRC share, const int* attribs) {
    // Just a null or empty attribute list is accepted.
    if (attribs && attribs[0] != 0) return nullptr;
    return create(dc, share);
}

BOOL wglDeleteContext(HGLRC c) {
    if (!pf::liveContext(c) || pf::failing(PfStep::DeleteContext)) return PF_FALSE;
    // Released first, so that the thread's record does not keep a pointer to the deleted object.
    if (tCurrentCtx == c) wglMakeCurrent(nullptr, nullptr);
    eglDestroyContext(pf::display(), c->ctx);
    pf::contexts.erase(c);
    delete c;
    return PF_TRUE;
}

BOOL wglMakeCurrent(HDC dc, HGLRC c) {
    EGLDisplay d = pf::display();
    // A null context releases the current one, whatever dc is, and succeeds even when nothing was
    // current.
    if (!c) {
        if (tCurrentCtx && d != EGL_NO_DISPLAY) eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        pf::setCurrent(nullptr, nullptr);
        return PF_TRUE;
    }
    if (!pf::liveContext(c) || !pf::liveDC(dc) || dc->kind != PfDeviceContext::Window) return PF_FALSE;
    PfWindow* w = dc->window;
    if (w->pixelFormat != c->pixelFormat || pf::failing(PfStep::MakeCurrent)) return PF_FALSE;
    EGLSurface s = pf::windowSurface(w);
    if (s == EGL_NO_SURFACE || !eglMakeCurrent(d, s, s, c->ctx)) return PF_FALSE;
    // Recorded only after EGL has agreed, so a refused call leaves the earlier pair on record.
    pf::setCurrent(dc, c);
    return PF_TRUE;
}

HGLRC wglGetCurrentContext() { return tCurrentCtx; }

HDC wglGetCurrentDC() { return pf::currentDC(); }

PROC wglGetProcAddress(const char* name) {
    if (!name || pf::failing(PfStep::GetProcAddress)) return nullptr;
    for (const NamedProc& p : kWglProcs)
        if (std::strcmp(p.name, name) == 0) return offered(extensionOf(name)) ? p.proc : nullptr;
    // GL functions are looked up only while a context is current.
    if (std::strncmp(name, "gl", 2) == 0 && tCurrentCtx) return reinterpret_cast<PROC>(eglGetProcAddress(name));
    return nullptr;
}

// The pointer is into the shared string, so it holds only until that string is changed.
const char* wglGetExtensionsStringARB(HDC) { return pf::wglExtensions().c_str(); }

BOOL wglSwapIntervalEXT(int interval) {
    if (!tCurrentCtx || interval < 0 || pf::failing(PfStep::SwapInterval)) return PF_FALSE;
    // The interval is only stored here, for wglGetSwapIntervalEXT to return.
    pf::swapInterval() = interval;
    return PF_TRUE;
}

int wglGetSwapIntervalEXT() { return pf::swapInterval(); }

uint64_t PfCurrentContextSerial() { return tCurrentCtx ? tCurrentCtx->serial : 0; }

// A new context may get the address of a deleted one, but not its serial.
uint64_t PfContextSerial(HGLRC ctx) { return pf::liveContext(ctx) ? ctx->serial : 0; }
