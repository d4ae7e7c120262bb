// A window for the benchmarks, as a host makes it: the library's pixel format and a current
// context on it.
#pragma once
#include "platform/platform.h"

// The window's device context, or null when a step fails.
inline HDC benchGlWindow(int width, int height) {
    HWND w = PfCreateHostWindow(width, height);
    HDC dc = w ? GetDC(w) : nullptr;
    if (!dc) return nullptr;
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.colorBits = 24;
    want.depthBits = 24;
    want.stencilBits = 8;
    const int format = ChoosePixelFormat(dc, &want);
    if (!format || !SetPixelFormat(dc, format, &want)) return nullptr;
    HGLRC ctx = wglCreateContext(dc);
    if (!ctx || !wglMakeCurrent(dc, ctx)) return nullptr;
    return dc;
}
