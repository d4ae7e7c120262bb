/*
 * Checks how a GL context is made, adopted and released on a window, and how the driver's texts
 * are read. Most tests start from a bare window without a pixel format, so the library has to
 * choose one; the last runs on the fixture's ready context. All of them work on the global gGLDev,
 * which the teardown resets so that no handle reaches the next test. Failures are armed through
 * PfFailStep and LuMemFailAfter and have to be disarmed again, since they are global too.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "disp/glcontext.h"
#include "disp/texture.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"
#include "gl/texture_ctx.h"
#include "gl_fixture.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "test_env.h"

namespace {
using disptest::ErrorLog;
using disptest::GlTest;

// A host window of its own, with no pixel format yet.
class HostWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = PfCreateHostWindow(32, 16);
        ASSERT_NE(window_, nullptr);
        dc_ = GetDC(window_);
    }
    // Armed faults are cleared first so that they cannot hit the clean-up. The context is released
    // before its window is destroyed, and only if a test left one.
    void TearDown() override {
        PfFailClear();
        wglMakeCurrent(nullptr, nullptr);
        if (gGLDev.ctx) diContextRelease();
        diTxtrCtxDelAll(1);
        diGLStringsFree();
        gGLDev = DglDevState{};
        DestroyWindow(window_);
    }
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

TEST_F(HostWindow, ContextInitMakesACurrentContextOnTheLibrarysFormat) {
    ASSERT_EQ(diContextInit(&dc_), 0);
    ASSERT_NE(gGLDev.ctx, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), gGLDev.ctx);
    PIXELFORMATDESCRIPTOR got{};
    DescribePixelFormat(dc_, GetPixelFormat(dc_), sizeof got, &got);
    // Lower bounds, because the driver may answer with a format that has more bits than were asked
    // for.
    EXPECT_GE(got.depthBits, 24);
    EXPECT_GE(got.stencilBits, 1);
    const int contexts = PfLiveContexts();
    EXPECT_EQ(diContextRelease(), 0);
    EXPECT_EQ(PfLiveContexts(), contexts - 1);
    EXPECT_EQ(gGLDev.ctx, nullptr) << "no handle of a deleted context is kept";
    EXPECT_EQ(diContextReset(), 0);
}

TEST_F(HostWindow, ContextInitFailsAtTheFirstFailingStepAndRecordsNothing) {
    for (PfStep step : {PfStep::ChoosePixelFormat, PfStep::CreateContext, PfStep::MakeCurrent}) {
        // The count matters most for MakeCurrent: there a context already exists when the step
        // fails.
        const int contexts = PfLiveContexts();
        PfFailStep(step, 1);
        EXPECT_EQ(diContextInit(&dc_), 1);
        EXPECT_EQ(gGLDev.ctx, nullptr);
        EXPECT_EQ(PfLiveContexts(), contexts) << "a context that could not be used is deleted";
        PfFailClear();
    }
    EXPECT_EQ(diContextInit(nullptr), 1);
}

TEST_F(HostWindow, SetUpModeOneMakesANewContextAndReportsFailure) {
    ASSERT_EQ(diContextInit(&dc_), 0);
    HGLRC first = gGLDev.ctx;
    // The set-up takes no device context as an argument, so the global state must hold it
    // beforehand.
    gGLDev.dc = dc_;
    ASSERT_EQ(diGLContextSetup(1), 0);
    EXPECT_NE(gGLDev.ctx, first);
    EXPECT_EQ(wglGetCurrentContext(), gGLDev.ctx);
    EXPECT_TRUE(diTxtrCtxHas(diGLContextId(gGLDev.ctx)));
    EXPECT_NE(LgGLVendor, nullptr);
    // gGLDev now holds only the new context, so the teardown would not delete this one.
    wglDeleteContext(first);
    ErrorLog log;
    PfFailStep(PfStep::CreateContext, 1);
    EXPECT_EQ(diGLContextSetup(1), 1);
    EXPECT_TRUE(log.has(188));
}

TEST_F(HostWindow, DeviceStateInitReportsAFailedPixelBuffer) {
    ASSERT_EQ(diContextInit(&dc_), 0);
    diGLStringsFree();   // no pixel buffer yet
    // The very next allocation fails; -1 below switches the fault off again.
    LuMemFailAfter(0);
    EXPECT_EQ(diGLDevStateInit(&dc_, 32, 16), 1);
    LuMemFailAfter(-1);
    EXPECT_EQ(diGLDevStateInit(&dc_, 32, 16), 0);
    EXPECT_EQ(gGLDev.width, 32);
    EXPECT_EQ(gGLDev.height, 16);
    EXPECT_EQ(LgOpenGLdriver, 2);
    EXPECT_EQ(gGLDev.ctx, wglGetCurrentContext());
    size_t bytes = 0;
    diGLPixelSaveBuffer(0, 0, &bytes);
    EXPECT_EQ(bytes, 32u * 16u * 4u);
}

TEST_F(HostWindow, DeviceStateInitWithoutAContextFails) {
    ErrorLog log;
    EXPECT_EQ(diGLDevStateInit(&dc_, 32, 16), 1);
    EXPECT_TRUE(log.has(188));
}

using GlStringsReal = GlTest;

TEST_F(GlStringsReal, TheTextsAreTheDriversAndASecondReadingKeepsThem) {
    gGLDev.dc = gl_.dc();
    ASSERT_EQ(diGLStringsInit(0), 0);
    EXPECT_STREQ(LgGLVendor, reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_STREQ(LgGLRenderer, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    double v = 0;
    diGLVersionParse(&v);
    EXPECT_EQ(v, LgGLVerNum);
    EXPECT_EQ(gGLDev.logicOp, 2);
    // Comparing addresses, not texts, shows that the second reading wrote into the same
    // allocation.
    char* vendor = LgGLVendor;
    ASSERT_EQ(diGLStringsInit(1), 0);
    EXPECT_EQ(LgGLVendor, vendor);
    diGLStringsFree();
    gGLDev = DglDevState{};
}

}  // namespace
