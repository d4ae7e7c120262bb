// The EGL display and the pixel formats built from its configurations.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>

#include "pf_state.h"

namespace pf {
EGLDisplay display() {
    // Set up once on first use. A failure is kept too, so later calls get EGL_NO_DISPLAY without
    // another try.
    static EGLDisplay dpy = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return EGL_NO_DISPLAY;
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) return d;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) return EGL_NO_DISPLAY;
        return d;
    }();
    return dpy;
}

// The list is built once, and a position plus one is the format number describe takes. It is empty
// without a display.
const std::vector<Format>& formats() {
    static std::vector<Format> list = [] {
        std::vector<Format> out;
        EGLDisplay d = display();
        if (d == EGL_NO_DISPLAY) return out;
        EGLint n = 0;
        // Asks for the count alone; n stays zero if the call fails.
        eglGetConfigs(d, nullptr, 0, &n);
        std::vector<EGLConfig> cfgs(n > 0 ? n : 0);
        if (n > 0) eglGetConfigs(d, cfgs.data(), n, &n);
        for (EGLConfig c : cfgs) {
            auto get = [&](EGLint a) {
                // An attribute that cannot be read counts as zero.
                EGLint v = 0;
                eglGetConfigAttrib(d, c, a, &v);
                return v;
            };
            if (get(EGL_RED_SIZE) != 8 || get(EGL_GREEN_SIZE) != 8 || get(EGL_BLUE_SIZE) != 8) continue;
            int alpha = get(EGL_ALPHA_SIZE);
            if ((alpha != 0 && alpha != 8) || get(EGL_SAMPLES) != 0) continue;
            if (!(get(EGL_SURFACE_TYPE) & EGL_PBUFFER_BIT) || !(get(EGL_RENDERABLE_TYPE) & EGL_OPENGL_BIT)) continue;
            if (get(EGL_COLOR_BUFFER_TYPE) != EGL_RGB_BUFFER) continue;
            Format f{c, alpha, get(EGL_DEPTH_SIZE), get(EGL_STENCIL_SIZE)};
            // Of several configurations with equal alpha, depth and stencil, the first one EGL
            // lists is kept.
            bool dup = std::any_of(out.begin(), out.end(), [&](const Format& o) {
                return o.alpha == f.alpha && o.depth == f.depth && o.stencil == f.stencil;
            });
            if (!dup) out.push_back(f);
        }
        // This order fixes the format numbers: alpha 8 before none, then the smaller depth, then
        // the smaller stencil. Depth 0 thus comes before 24 at equal alpha.
        std::stable_sort(out.begin(), out.end(), [](const Format& a, const Format& b) {
            if (a.alpha != b.alpha) return a.alpha > b.alpha;
            if (a.depth != b.depth) return a.depth < b.depth;
            return a.stencil < b.stencil;
        });
        return out;
    }();
    return list;
}

void describe(int format, PIXELFORMATDESCRIPTOR* pfd) {
    // The number counts from one and is not checked here, so callers must keep it between 1 and
    // the size of the list.
    const Format& f = formats()[format - 1];
    std::memset(pfd, 0, sizeof *pfd);
    pfd->size = sizeof *pfd;
    pfd->version = 1;
    pfd->flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_COPY | PFD_GENERIC_FORMAT;
    pfd->pixelType = PFD_TYPE_RGBA;
    // Gives 32 with alpha and 24 without.
    pfd->colorBits = static_cast<uint8_t>(24 + f.alpha);
    pfd->redBits = 8;
    // The shifts describe a pixel with blue in the lowest byte, then green, red and, if present,
    // alpha at 24.
    pfd->redShift = 16;
    pfd->greenBits = 8;
    pfd->greenShift = 8;
    pfd->blueBits = 8;
    pfd->blueShift = 0;
    pfd->alphaBits = static_cast<uint8_t>(f.alpha);
    pfd->alphaShift = f.alpha ? 24 : 0;
    pfd->depthBits = static_cast<uint8_t>(f.depth);
    pfd->stencilBits = static_cast<uint8_t>(f.stencil);
    pfd->layerType = PFD_MAIN_PLANE;
}
}  // namespace pf
