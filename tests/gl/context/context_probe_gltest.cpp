/*
 * Runs the library's start and stop on real GL, with and without a host window, and makes single
 * steps fail on purpose. Given no device context, the start opens a probe window, reads the
 * driver's facts through it and deletes it; given one, it adopts the context that is current. A
 * StepRecorder lists the steps that ran and can make one of them fail, and the list is compared
 * with the expected order up to that step. Counts of live windows and contexts, taken before and
 * after, show whether anything leaked.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/module.h"
#include "disp/shaders.h"
#include "disp/vbo_point.h"
#include "gl/context/gl_dev_state.h"
#include "gl/texture_ctx.h"
#include "vbo/point_shapes.h"
#include "gl_fixture.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "startup_support.h"
#include "test_env.h"

namespace {
using disptest::ErrorLog;
using disptest::GlTest;
using starttest::StepRecorder;
using starttest::SuppWithout;
using starttest::upTo;
using starttest::windowlessStartSteps;

// One way for the start-up to fail, and the step it fails at.
struct FaultCase {
    const char* what;
    std::set<std::string> missing;   // support files taken away
    const char* hooked;              // a step the recorder fails
    // When this is false, step holds only its empty value and is not used.
    bool hasStep;                    // a platform step fails
    PfStep step;
    // The last step the recorder should list. It is the step in which the fault surfaces, so
    // different faults can share one: a missing Gl.MSG and a missing Glw.ALERT both end at
    // LuGlInit.
    const char* lastStep;
};

// GoogleTest prints a parameter through this operator, so a failing case is named by its text.
std::ostream& operator<<(std::ostream& os, const FaultCase& c) { return os << c.what; }

class StartUpFault : public ::testing::TestWithParam<FaultCase> {
protected:
    // The fault is cleared before the stop, which also runs after a start that failed, so that the
    // next case begins from a stopped library.
    void TearDown() override {
        PfFailClear();
        LuDispExit();
    }
};

// Each case arms one kind of fault, starts without a window and expects 1. The steps listed must
// end with the failing one, and the probe, its window and its context must be gone even when the
// fault struck halfway through making them.
TEST_P(StartUpFault, FailsWithOneAndRunsNoLaterStep) {
    const FaultCase& c = GetParam();
    SuppWithout supp(c.missing);
    const int windows = PfLiveWindows();
    const int contexts = PfLiveContexts();
    if (c.hasStep) {
        // A window class stays registered for the whole process. Left over from an earlier case,
        // it would spare the start the registration, and a fault at RegisterClass would never be
        // met.
        UnregisterClassA("StupidOpenGL1.0", GetModuleHandleA(nullptr));
        PfFailStep(c.step, -1);
    }
    {
        // With an empty name no step is made to fail and the recorder only lists.
        StepRecorder rec(c.hooked ? c.hooked : "");
        EXPECT_EQ(LuDispInit(0, nullptr), 1);
        EXPECT_EQ(rec.steps(), upTo(windowlessStartSteps(), c.lastStep));
    }
    PfFailClear();
    EXPECT_EQ(diGLProbe(), nullptr) << "a failed probe is not left behind";
    EXPECT_EQ(PfLiveWindows(), windows);
    EXPECT_EQ(PfLiveContexts(), contexts);
}

// The rows follow the kinds of fault: support files taken away, steps the recorder fails, and
// platform calls. The seven platform rows all end at diGLProbeContextCreate, because registering
// the class, opening the window, choosing the format and making the context current all happen
// inside that one step.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartUpFault,
    ::testing::Values(FaultCase{"no Disp.ALERT", {"Disp.ALERT"}, nullptr, false, {}, "Disp.ALERT"},
                      FaultCase{"no Disp.MSG", {"Disp.MSG"}, nullptr, false, {}, "Disp.MSG"},
                      FaultCase{"no Hpgl.ALERT", {"Hpgl.ALERT"}, nullptr, false, {}, "LuHpglInit"},
                      FaultCase{"no Eps.MSG", {"Eps.MSG"}, nullptr, false, {}, "LuEpsInit"},
                      FaultCase{"no Pcl.ALERT", {"Pcl.ALERT"}, nullptr, false, {}, "LuPclInit"},
                      FaultCase{"no Emf.MSG", {"Emf.MSG"}, nullptr, false, {}, "LuEmfInit"},
                      FaultCase{"no Img.ALERT", {"Img.ALERT"}, nullptr, false, {}, "LuImgInit"},
                      FaultCase{"no Gl.MSG", {"Gl.MSG"}, nullptr, false, {}, "LuGlInit"},
                      FaultCase{"no Glw.ALERT", {"Glw.ALERT"}, nullptr, false, {}, "LuGlInit"},
                      FaultCase{"rendering module", {}, "diModInit", false, {}, "diModInit"},
                      FaultCase{"probe window class", {}, nullptr, true, PfStep::RegisterClass, "diGLProbeContextCreate"},
                      FaultCase{"probe window", {}, nullptr, true, PfStep::CreateWindow, "diGLProbeContextCreate"},
                      FaultCase{"probe device context", {}, nullptr, true, PfStep::GetDC, "diGLProbeContextCreate"},
                      FaultCase{"probe pixel format", {}, nullptr, true, PfStep::ChoosePixelFormat,
                                "diGLProbeContextCreate"},
                      FaultCase{"probe pixel format set", {}, nullptr, true, PfStep::SetPixelFormat,
                                "diGLProbeContextCreate"},
                      FaultCase{"probe context", {}, nullptr, true, PfStep::CreateContext, "diGLProbeContextCreate"},
                      FaultCase{"probe made current", {}, nullptr, true, PfStep::MakeCurrent,
                                "diGLProbeContextCreate"},
                      FaultCase{"device state", {}, "diGLDevStateInit", false, {}, "diGLDevStateInit"}));

// The texts and version number must outlive the context they were read from, while whatever is
// named by a GL id must not: an id of the deleted probe context would mean nothing, or something
// else, in the host's context later.
TEST(StartUp, WithoutAWindowTheProbeComesAndGoesAndTheDriverFactsStay) {
    const int windows = PfLiveWindows();
    const int contexts = PfLiveContexts();
    {
        StepRecorder rec;
        ASSERT_EQ(LuDispInit(0, nullptr), 0);
        EXPECT_EQ(rec.steps(), windowlessStartSteps());
    }
    EXPECT_EQ(diGLProbe(), nullptr);
    EXPECT_EQ(PfLiveWindows(), windows);
    EXPECT_EQ(PfLiveContexts(), contexts);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    ASSERT_NE(LgGLVendor, nullptr);
    EXPECT_GT(std::strlen(LgGLVersion), 0u);
    EXPECT_GT(LgGLVerNum, 1.0);
    EXPECT_GT(LgDisplayLevel, 0);
    // Nothing keeps a name of the probe's context.
    EXPECT_EQ(LgNoiseId, 0u);
    EXPECT_EQ(diTxtrCtxCount(), 0);
    EXPECT_FALSE(diPointShapesBuilt()) << "the marker shapes went with the probe";
    const Dpoint3Rec p{{0, 255, 0, 0, 0, 1}, 0, 0, 0};
    EXPECT_EQ(diVBOPoint_Draw(&p), 1) << "the caller draws the point";
    EXPECT_EQ(gGLDev.ctx, nullptr);
    EXPECT_EQ(gGLDev.dc, nullptr);
    EXPECT_EQ(LuDispExit(), 0);
}

using StartUpGl = GlTest;

// The probe makes its own context current during the start, so the host's context and device
// context both have to be bound again before the start returns.
TEST_F(StartUpGl, AWindowlessStartGivesTheHostsContextBack) {
    HGLRC host = gl_.context();
    ASSERT_EQ(LuDispInit(0, nullptr), 0);
    EXPECT_EQ(wglGetCurrentContext(), host);
    EXPECT_EQ(wglGetCurrentDC(), gl_.dc());
    EXPECT_EQ(LuDispExit(), 0);
}

TEST_F(StartUpGl, OnTheHostsWindowTheLibraryAdoptsItsContext) {
    // Switched on beforehand, so that the 0 read back further down proves the start changed it.
    wglSwapIntervalEXT(1);
    HDC dc = gl_.dc();
    ASSERT_EQ(LuDispInit(0, &dc), 0);
    EXPECT_EQ(gGLDev.ctx, gl_.context());
    EXPECT_EQ(gGLDev.dc, dc);
    // The width recorded is the screen's, not that of the window handed in.
    EXPECT_EQ(gGLDev.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(gGLDev.swapParity, 1);
    EXPECT_TRUE(diTxtrCtxHas(diGLContextId(gl_.context())));
    EXPECT_STREQ(LgGLVersion, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    if (LgGLVerNum >= 1.5) {
        std::string ext = LgGLExtensions;
        EXPECT_NE(ext.find(std::string(" ") + wglGetExtensionsStringARB(dc)), std::string::npos);
        EXPECT_EQ(wglGetSwapIntervalEXT(), 0) << "vertical synchronisation off";
    }
    const char *v, *r, *ver, *ext, *accel;
    i32 sixth = 1;
    diInqGfxDevice(&v, &r, &ver, &ext, &accel, &sixth);
    EXPECT_STREQ(accel, "full hardware");
    // Below GL 1.2 the test expects nothing of the noise texture.
    if (epoxy_gl_version() >= 12) {
        EXPECT_NE(LgNoiseId, 0u);
        EXPECT_TRUE(glIsTexture(LgNoiseId));
    }
    EXPECT_GT(GetPixelFormat(dc), 0);
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    // GL's own default is GL_LESS, so this value shows that the start has set the depth test.
    EXPECT_EQ(func, GL_LEQUAL);
    EXPECT_TRUE(glIsEnabled(GL_DITHER));
    EXPECT_EQ(LuDispExit(), 0);
    // The context belongs to the host and lives on after the stop, so the library has to give up
    // its own texture and its record of the context explicitly.
    EXPECT_EQ(LgNoiseId, 0u);
    EXPECT_EQ(diTxtrCtxCount(), 0);
    EXPECT_EQ(LgGLVendor, nullptr);
}

// A device context alone is not enough: the start makes no context for the host's window but needs
// one to be current, and otherwise fails with message 188.
TEST_F(StartUpGl, AHostWindowWithoutACurrentContextFailsTheStart) {
    HDC dc = gl_.dc();
    wglMakeCurrent(nullptr, nullptr);
    ErrorLog log;
    EXPECT_EQ(LuDispInit(0, &dc), 1);
    EXPECT_TRUE(log.has(188, "Disp"));
    LuDispExit();
}

TEST(StartUpExit, AFailingStopEndsTheStopsThere) {
    ASSERT_EQ(LuDispInit(0, nullptr), 0);
    // Created after the start, so that the list holds stop steps only.
    StepRecorder rec("LuPclExit");
    EXPECT_EQ(LuDispExit(), 1);
    EXPECT_EQ(rec.steps(), upTo(starttest::exitSteps(), "LuPclExit"));
}

TEST(StartUpExit, StopsEverythingInOrder) {
    ASSERT_EQ(LuDispInit(0, nullptr), 0);
    StepRecorder rec;
    EXPECT_EQ(LuDispExit(), 0);
    EXPECT_EQ(rec.steps(), starttest::exitSteps());
}

// The status tells how far the probe got. Only a failure at MakeCurrent leaves a context that
// exists but is not current; the six earlier steps all give kProbeNoContext.
TEST(StartUpProbe, EachFailingStepLeavesAStatusAndNoResult) {
    struct Case {
        PfStep step;
        i32 status;
    } cases[] = {{PfStep::RegisterClass, kProbeNoContext}, {PfStep::CreateWindow, kProbeNoContext},
                 {PfStep::GetDC, kProbeNoContext},
                 {PfStep::ChoosePixelFormat, kProbeNoContext}, {PfStep::SetPixelFormat, kProbeNoContext},
                 {PfStep::CreateContext, kProbeNoContext},   {PfStep::MakeCurrent, kProbeNotCurrent}};
    const int windows = PfLiveWindows();
    for (const Case& c : cases) {
        UnregisterClassA("StupidOpenGL1.0", GetModuleHandleA(nullptr));
        PfFailStep(c.step, -1);
        EXPECT_EQ(diGLProbeContextCreate(), nullptr);
        // Called directly, a failed creation still leaves its record so that the status can be
        // read. The caller then has to delete it, which also closes a window that was already
        // open.
        ASSERT_NE(diGLProbe(), nullptr);
        EXPECT_EQ(diGLProbe()->status, c.status);
        PfFailClear();
        diGLProbeContextDelete();
        EXPECT_EQ(diGLProbe(), nullptr);
        EXPECT_EQ(PfLiveWindows(), windows);
    }
}

TEST(StartUpProbe, OpensAHiddenOneByOneWindowWithTheLibrarysFormat) {
    UnregisterClassA("StupidOpenGL1.0", GetModuleHandleA(nullptr));
    // Atoms of registered classes are large numbers, so 1 is free to mean that the class was there
    // before.
    EXPECT_GT(diGLRegisterWindowClass(), 1) << "a new class gives its atom";
    EXPECT_EQ(diGLRegisterWindowClass(), 1) << "a registered class gives 1";
    HDC* dc = diGLProbeContextCreate();
    ASSERT_NE(dc, nullptr);
    const DglProbe* p = diGLProbe();
    EXPECT_EQ(*dc, p->dc);
    EXPECT_EQ(wglGetCurrentContext(), p->ctx);
    RECT rc{};
    GetClientRect(p->window, &rc);
    EXPECT_EQ(rc.right - rc.left, 1);
    EXPECT_EQ(rc.bottom - rc.top, 1);
    PIXELFORMATDESCRIPTOR got{};
    DescribePixelFormat(p->dc, GetPixelFormat(p->dc), sizeof got, &got);
    EXPECT_GE(got.depthBits, 24);
    EXPECT_GE(got.stencilBits, 1);
    diGLProbeContextDelete();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

// The two lists differ, remote displays alone and then one attached to the desktop, yet the answer
// must not change, because it is worked out once and then kept.
TEST(StartUpLocalDisplay, TheAnswerOfTheFirstCallStays) {
    DISPLAY_DEVICEA remote{};
    remote.stateFlags = DISPLAY_DEVICE_REMOTE;
    PfSetDisplayDevices({remote, remote});
    EXPECT_EQ(diLocalDisplayCheck(), 1);
    DISPLAY_DEVICEA local{};
    local.stateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP;
    PfSetDisplayDevices({remote, local});
    EXPECT_EQ(diLocalDisplayCheck(), 1);
    // The list set here outlasts the test, so one with a local display is left for the tests that
    // follow.
    PfSetDisplayDevices({local});
}

}  // namespace
