/*
 * Builds a window with a double-buffered RGBA OpenGL context for a test, reads its pixels back and
 * takes it down again. Both SetUp and makeCurrent go through GlContext::open, which closes the
 * previous window and context first, so a reopened fixture starts with a new context. A step that
 * fails undoes the earlier ones and leaves its name for the assertion message.
 */
#include "gl_fixture.h"

#include "disp/gllevel.h"
#include "disp/shaders.h"

#include <cstdlib>

#include "norx_gl.h"

namespace disptest {

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    // Without the int casts the uint8_t channels would print as characters.
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Channels are subtracted as int, so 0 against 255 gives 255 and does not wrap.
bool near(const Rgba& a, const Rgba& b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

GlContext::~GlContext() { close(); }

// close() leaves error_ alone, so the step's name outlives the clean-up.
bool GlContext::fail(const char* step) {
    close();
    error_ = step;
    return false;
}

bool GlContext::open(int width, int height) {
    close();
    hwnd_ = PfCreateHostWindow(width, height);
    if (!hwnd_) return fail("window");
    hdc_ = GetDC(hwnd_);
    if (!hdc_) return fail("device context");
    PIXELFORMATDESCRIPTOR want{};
    want.size = sizeof want;
    want.version = 1;
    want.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.pixelType = PFD_TYPE_RGBA;
    want.colorBits = 24;
    want.depthBits = 24;
    want.stencilBits = 1;
    int format = ChoosePixelFormat(hdc_, &want);
    if (!format || !SetPixelFormat(hdc_, format, &want)) return fail("pixel format");
    ctx_ = wglCreateContext(hdc_);
    if (!ctx_) return fail("context");
    if (!wglMakeCurrent(hdc_, ctx_)) return fail("make current");
    // Stored only once every step has succeeded; after a failure both sizes stay 0.
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    QmGLResetStates();
    return true;
}

void GlContext::close() {
    if (ctx_) {
        // Unbinds only its own context; another one that is current stays so.
        if (wglGetCurrentContext() == ctx_) wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(ctx_);
    }
    if (hwnd_) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    hdc_ = nullptr;
    ctx_ = nullptr;
    width_ = height_ = 0;
}

Rgba readPixel(int x, int y) { return readPixels(x, y, 1, 1).at(0); }

std::vector<Rgba> readPixels(int x, int y, int width, int height) {
    std::vector<Rgba> out(static_cast<size_t>(width) * height);
    GLint pack = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    // Rows must be packed tightly to fit out: at alignment 8, a 3-pixel row of 12 bytes would take
    // 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glPixelStorei(GL_PACK_ALIGNMENT, pack);
    return out;
}

void GlTest::SetUp() { makeCurrent(64, 64); }

void GlTest::TearDown() {
    // The shader layer's caches are process-wide: stop it while this context still holds
    // what it made.
    if (gl_.context() && epoxy_gl_version() >= 20) {
        const i32 level = LgDisplayLevel;
        LgDisplayLevel = 32;
        diShdrDelAllShaders();
        LgDisplayLevel = level;
        diShdrNoise3DDel();
    }
    gl_.close();
}

void GlTest::makeCurrent(int width, int height) {
    ASSERT_TRUE(gl_.open(width, height)) << "no GL context: " << gl_.error();
}

}  // namespace disptest
