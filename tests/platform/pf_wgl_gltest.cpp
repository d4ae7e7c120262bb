#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gl_fixture.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {
using disptest::GlTest;
using disptest::rgba;

PIXELFORMATDESCRIPTOR request(uint8_t depth, uint8_t stencil, uint8_t alpha = 0) {
    PIXELFORMATDESCRIPTOR p{};
    p.size = sizeof p;
    p.version = 1;
    p.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_COPY | PFD_GENERIC_ACCELERATED;
    p.pixelType = PFD_TYPE_RGBA;
    p.colorBits = 24;
    p.alphaBits = alpha;
    p.depthBits = depth;
    p.stencilBits = stencil;
    return p;
}

using Wgl = GlTest;

TEST_F(Wgl, AContextRendersATriangleThatReadsBack) {
    makeCurrent(40, 30);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3ub(255, 0, 0);
    glBegin(GL_TRIANGLES);  // the lower left half of the window
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glEnd();
    glFinish();
    EXPECT_EQ(pixel(2, 2), rgba(255, 0, 0));
    EXPECT_EQ(pixel(37, 27), rgba(0, 0, 255));
    EXPECT_TRUE(SwapBuffers(gl_.dc()));
    EXPECT_EQ(pixel(2, 2), rgba(255, 0, 0)) << "one buffer stands for front and back";
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 40);
    EXPECT_EQ(vp[3], 30);
}

TEST_F(Wgl, TheLibrarysRequestGetsDepthAndStencil) {
    PIXELFORMATDESCRIPTOR want = request(24, 1);
    int f = ChoosePixelFormat(gl_.dc(), &want);
    ASSERT_GT(f, 0);
    PIXELFORMATDESCRIPTOR got{};
    int count = DescribePixelFormat(gl_.dc(), f, sizeof got, &got);
    EXPECT_GE(count, f);
    EXPECT_EQ(got.size, 40);
    EXPECT_EQ(got.version, 1);
    EXPECT_EQ(got.depthBits, 24);
    EXPECT_GE(got.stencilBits, 1);
    EXPECT_TRUE(got.flags & PFD_DOUBLEBUFFER);
    EXPECT_TRUE(got.flags & PFD_SUPPORT_OPENGL);
    EXPECT_TRUE(got.flags & PFD_GENERIC_FORMAT) << "software rendering";
    EXPECT_EQ(GetPixelFormat(gl_.dc()), f) << "the fixture asked the same";
    EXPECT_EQ(DescribePixelFormat(gl_.dc(), 0, 0, nullptr), count);
    EXPECT_EQ(DescribePixelFormat(gl_.dc(), count + 1, sizeof got, &got), 0);
    EXPECT_EQ(DescribePixelFormat(gl_.dc(), f, 10, &got), 0) << "short record";
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(stencil, got.stencilBits);
}

TEST_F(Wgl, ChoiceFollowsTheRequest) {
    PIXELFORMATDESCRIPTOR got{};
    struct {
        uint8_t depth, stencil, alpha;
        int wantDepth, wantStencil;
    } cases[] = {{0, 0, 0, 0, 0}, {16, 0, 0, 16, 0}, {24, 0, 8, 24, 0}, {24, 8, 0, 24, 8}, {32, 0, 0, 32, 0}};
    for (const auto& c : cases) {
        PIXELFORMATDESCRIPTOR want = request(c.depth, c.stencil, c.alpha);
        int f = ChoosePixelFormat(gl_.dc(), &want);
        ASSERT_GT(f, 0);
        DescribePixelFormat(gl_.dc(), f, sizeof got, &got);
        EXPECT_EQ(got.depthBits, c.wantDepth) << int(c.depth);
        EXPECT_EQ(got.stencilBits, c.wantStencil) << int(c.depth);
        EXPECT_GE(got.alphaBits, c.alpha);
    }
    PIXELFORMATDESCRIPTOR index = request(24, 0);
    index.pixelType = PFD_TYPE_COLORINDEX;
    EXPECT_EQ(ChoosePixelFormat(gl_.dc(), &index), 0);
    PIXELFORMATDESCRIPTOR noGl = request(24, 0);
    noGl.flags = PFD_DRAW_TO_WINDOW;
    EXPECT_EQ(ChoosePixelFormat(gl_.dc(), &noGl), 0);
    PIXELFORMATDESCRIPTOR badSize = request(24, 0);
    badSize.size = 12;
    EXPECT_EQ(ChoosePixelFormat(gl_.dc(), &badSize), 0);
}

TEST_F(Wgl, CurrentContextAndDcAndRelease) {
    EXPECT_EQ(wglGetCurrentContext(), gl_.context());
    EXPECT_EQ(wglGetCurrentDC(), gl_.dc());
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    EXPECT_TRUE(wglMakeCurrent(gl_.dc(), gl_.context()));
    EXPECT_EQ(wglGetCurrentContext(), gl_.context());
}

TEST_F(Wgl, AWindowKeepsItsFirstFormatAndContextsNeedAMatchingOne) {
    int f = GetPixelFormat(gl_.dc());
    int other = f == 1 ? 2 : 1;
    EXPECT_TRUE(SetPixelFormat(gl_.dc(), f, nullptr));
    EXPECT_FALSE(SetPixelFormat(gl_.dc(), other, nullptr));
    HWND w = PfCreateHostWindow(8, 8);
    HDC dc = GetDC(w);
    EXPECT_EQ(wglCreateContext(dc), nullptr) << "no pixel format yet";
    ASSERT_TRUE(SetPixelFormat(dc, other, nullptr));
    EXPECT_FALSE(wglMakeCurrent(dc, gl_.context())) << "formats differ";
    EXPECT_EQ(wglGetCurrentContext(), gl_.context()) << "a failed call changes nothing";
    HGLRC ctx = wglCreateContext(dc);
    ASSERT_NE(ctx, nullptr);
    EXPECT_TRUE(wglMakeCurrent(dc, ctx));
    EXPECT_TRUE(wglDeleteContext(ctx));
    EXPECT_EQ(wglGetCurrentContext(), nullptr) << "deleting the current context releases it";
    EXPECT_FALSE(wglDeleteContext(ctx)) << "a stale handle is refused";
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_FALSE(wglMakeCurrent(dc, gl_.context())) << "the window's DC went with it";
}

TEST_F(Wgl, SharedContextsSeeEachOthersObjects) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    HGLRC shared = wglCreateContextAttribsARB(gl_.dc(), gl_.context(), nullptr);
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(wglMakeCurrent(gl_.dc(), shared));
    EXPECT_TRUE(glIsTexture(tex));
    const int unknown[] = {0x2091, 3, 0};
    EXPECT_EQ(wglCreateContextAttribsARB(gl_.dc(), nullptr, unknown), nullptr);
    ASSERT_TRUE(wglMakeCurrent(gl_.dc(), gl_.context()));
    EXPECT_TRUE(wglDeleteContext(shared));
}

TEST_F(Wgl, ResizingAWindowResizesWhatIsDrawnInto) {
    RECT r;
    ASSERT_TRUE(GetClientRect(gl_.window(), &r));
    EXPECT_EQ(r.right, 64);
    ASSERT_TRUE(MoveWindow(gl_.window(), 0, 0, 100, 20, PF_TRUE));
    EXPECT_EQ(wglGetCurrentContext(), gl_.context()) << "still current";
    glViewport(0, 0, 100, 20);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(disptest::readPixel(99, 19), rgba(0, 255, 0));
    GetClientRect(gl_.window(), &r);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 20);
}

TEST_F(Wgl, ProcAddressesExtensionsAndSwapInterval) {
    auto ext = reinterpret_cast<const char* (*)(HDC)>(wglGetProcAddress("wglGetExtensionsStringARB"));
    ASSERT_NE(ext, nullptr);
    std::string s = ext(gl_.dc());
    EXPECT_NE(s.find("WGL_EXT_swap_control"), std::string::npos);
    EXPECT_NE(wglGetProcAddress("glGenBuffers"), nullptr);
    EXPECT_EQ(wglGetProcAddress("wglNoSuchCall"), nullptr);
    EXPECT_TRUE(wglSwapIntervalEXT(0));
    EXPECT_EQ(wglGetSwapIntervalEXT(), 0);
    EXPECT_FALSE(wglSwapIntervalEXT(-1));
    PfSetWglExtensions("WGL_ARB_extensions_string");
    EXPECT_EQ(wglGetProcAddress("wglSwapIntervalEXT"), nullptr) << "a missing extension has no entry";
    EXPECT_STREQ(wglGetExtensionsStringARB(gl_.dc()), "WGL_ARB_extensions_string");
    PfSetWglExtensions(nullptr);
    EXPECT_NE(wglGetProcAddress("wglSwapIntervalEXT"), nullptr);
}

// Every step of making a window and a context can be made to fail, and a failed step leaves
// nothing half made that the next try trips over.
struct FailCase {
    PfStep step;
    const char* name;
};
class FailingStep : public ::testing::TestWithParam<FailCase> {
protected:
    void SetUp() override { PfReset(); }  // classes registered by earlier tests go
    void TearDown() override { PfFailClear(); }
};

// The steps the library runs, in order; returns the name of the first that failed.
std::string runSteps(disptest::GlContext& gl) {
    if (gl.open(16, 16)) {
        if (!SwapBuffers(gl.dc())) return "swap";
        if (!wglSwapIntervalEXT(0)) return "swap interval";
        if (!wglGetProcAddress("wglGetExtensionsStringARB")) return "proc address";
        if (!wglDeleteContext(gl.context())) return "delete context";
        return "";
    }
    return gl.error();
}

TEST_P(FailingStep, FailsOnceThenWorks) {
    const FailCase& c = GetParam();
    {
        disptest::GlContext gl;
        PfFailStep(c.step, 1);
        EXPECT_EQ(runSteps(gl), c.name);
    }
    EXPECT_EQ(PfLiveContexts(), 0);
    EXPECT_EQ(PfLiveWindows(), 0);
    disptest::GlContext gl;
    EXPECT_EQ(runSteps(gl), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingStep,
                         ::testing::Values(FailCase{PfStep::RegisterClass, "window"},
                                           FailCase{PfStep::CreateWindow, "window"},
                                           FailCase{PfStep::GetDC, "device context"},
                                           FailCase{PfStep::ChoosePixelFormat, "pixel format"},
                                           FailCase{PfStep::SetPixelFormat, "pixel format"},
                                           FailCase{PfStep::CreateContext, "context"},
                                           FailCase{PfStep::MakeCurrent, "make current"},
                                           FailCase{PfStep::SwapBuffers, "swap"},
                                           FailCase{PfStep::SwapInterval, "swap interval"},
                                           FailCase{PfStep::GetProcAddress, "proc address"},
                                           FailCase{PfStep::DeleteContext, "delete context"}));

TEST(FailingSteps, ACountOfMinusOneFailsUntilCleared) {
    PfFailStep(PfStep::CreateWindow, -1);
    EXPECT_EQ(PfCreateHostWindow(4, 4), nullptr);
    EXPECT_EQ(PfCreateHostWindow(4, 4), nullptr);
    PfFailClear();
    HWND w = PfCreateHostWindow(4, 4);
    EXPECT_NE(w, nullptr);
    DestroyWindow(w);
}
}  // namespace
