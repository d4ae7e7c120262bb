// The sample host: opens a window and an OpenGL context through the platform layer, as a
// host application does, and prints what GL it got.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace {
int fail(const char* step) {
    std::fprintf(stderr, "disp_host: %s failed\n", step);
    return 1;
}

const char* text(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "(none)";
}
}  // namespace

int main(int argc, char** argv) {
    int width = argc > 2 ? std::atoi(argv[1]) : 640;
    int height = argc > 2 ? std::atoi(argv[2]) : 480;
    HWND window = PfCreateHostWindow(width, height);
    if (!window) return fail("window");
    HDC dc = GetDC(window);
    if (!dc) return fail("device context");
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.pixelType = PFD_TYPE_RGBA;
    want.colorBits = 24;
    want.depthBits = 24;
    want.stencilBits = 1;
    int format = ChoosePixelFormat(dc, &want);
    if (!format || !SetPixelFormat(dc, format, &want)) return fail("pixel format");
    PIXELFORMATDESCRIPTOR got{};
    DescribePixelFormat(dc, format, sizeof got, &got);
    HGLRC ctx = wglCreateContext(dc);
    if (!ctx) return fail("context creation");
    if (!wglMakeCurrent(dc, ctx)) return fail("make current");

    std::printf("Window:      %d x %d, pixel format %d (colour %d, depth %d, stencil %d bits)\n", width, height,
                format, got.colorBits, got.depthBits, got.stencilBits);
    std::printf("GL vendor:   %s\n", text(GL_VENDOR));
    std::printf("GL renderer: %s\n", text(GL_RENDERER));
    std::printf("GL version:  %s\n", text(GL_VERSION));
    std::printf("WGL:         %s\n", wglGetExtensionsStringARB(dc));

    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(ctx);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return 0;
}
