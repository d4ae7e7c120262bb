/*
 * Tests the modal switches around the drawing passes on a real GL context: stencil areas, clip
 * buffers, clip planes, hidden-line and transparency modes, multisampling and a few small toggles.
 * The stencil tests draw quads and read pixels back, while the others query GL or the shared pass
 * variables after the call. Several switches come in pairs, and the tests then check that the
 * closing call restores or clears what the opening one changed.
 */
#include <cstring>
#include <vector>

#include "attrib_gl_fixture.h"
#include "gl/context/gl_dev_state.h"
#include "disp/config.h"
#include "disp/globals.h"
#include "disp/output.h"
#include "disp/passes.h"

namespace {
using attribtest::AttribGlTest;
using disptest::rgba;

// A quad over [x0, x1] x [y0, y1] in normalised device coordinates, in the current colour.
void quad(float x0, float y0, float x1, float y1) {
    // Both matrices become identity, so the vertices reach clip space unchanged. They are not put
    // back afterwards, so a caller that needs its own view must set it again.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, 0);
    glVertex3f(x1, y0, 0);
    glVertex3f(x1, y1, 0);
    glVertex3f(x0, y1, 0);
    glEnd();
}

class Stencil : public AttribGlTest {
protected:
    void SetUp() override {
        AttribGlTest::SetUp();
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        // A skip raised in SetUp keeps the test body from running, so the pixel checks are never
        // made on a context that cannot hold a mark.
        if (bits < 1) GTEST_SKIP() << "no stencil buffer";
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        QmGLResetStates();
        // Every quad lies at z = 0, so one drawn over another has the same depth. GL_LEQUAL lets
        // the later one through, where GL_LESS would reject it against a depth already written.
        QmGLDepthFunc(GL_LEQUAL);
    }
    // Marks the middle of the window, then fills the window red under the given mode.
    void markMiddleThenFill(i32 mode) {
        // Mode 1 turns what is drawn next into the mark. The mode given by the caller then limits
        // the fill to the mark (2) or to the rest (-2), and diStencilEnd lifts the limit.
        diStencilMode(1);
        // No check expects blue. Under mode -2 the red fill stays out of the middle, so a mark
        // that did write colour would show there as blue instead of black.
        QmGLColor(uint8_t(0), uint8_t(0), uint8_t(255));
        quad(-0.5f, -0.5f, 0.5f, 0.5f);
        diStencilMode(mode);
        QmGLColor(uint8_t(255), uint8_t(0), uint8_t(0));
        quad(-1, -1, 1, 1);
        diStencilEnd();
    }
};

TEST_F(Stencil, MarkedAreaLimitsDrawingInsideOrOutside) {
    markMiddleThenFill(2);
    EXPECT_EQ(pixel(32, 32), rgba(255, 0, 0)) << "inside the marked area";
    EXPECT_EQ(pixel(2, 2), rgba(0, 0, 0)) << "the mark itself wrote no colour";
    // Without this clear, the red middle of the first run would still be there when the second run
    // expects black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    markMiddleThenFill(-2);
    EXPECT_EQ(pixel(32, 32), rgba(0, 0, 0));
    EXPECT_EQ(pixel(2, 2), rgba(255, 0, 0)) << "mode -2 draws outside the marked area";
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

Dcircle3Rec gCircle;
// Starts at -1 so that the 0 expected later can only come from a recorded call.
i32 gCircleId = -1;
// The circle slot on the recording device: the call kept, and a quad drawn for the disc.
void recordCircle(DspEntTable& e) {
    rec::installEnt<0>(e, {"entCircle3"});
    rec::onCall() = [](const rec::Call& c) {
        // Calls to other slots are passed on to the fixture's own handler, since this callback
        // replaces the current one.
        if (c.slot != "entCircle3") return attribtest::noteLight(c);
        gCircleId = c.a;
        // Copied by value, because the pointer belongs to the caller and the checks run after the
        // call has returned.
        gCircle = *static_cast<const Dcircle3Rec*>(c.p);
        QmGLColor(uint8_t(0), uint8_t(0), uint8_t(255));
        quad(-0.25f, -0.25f, 0.25f, 0.25f);   // stands for the disc
    };
}

TEST_F(Stencil, DiscIsDrawnThroughTheCircleEntity) {
    fullView(64, 64, 10.0f);
    recordCircle(pub()->dev.ent);
    const double centre[2] = {1.5, -2.5};
    diStencilDrawCir(3.0, centre);
    EXPECT_EQ(gCircleId, 0);
    EXPECT_EQ(gCircle.fill, 1);
    EXPECT_EQ(gCircle.radius, 3.0);
    // The centre arrives as the translation column of the circle's plane matrix, x in row 0 and y
    // in row 1.
    EXPECT_EQ(gCircle.plane.m[0][3], 1.5);
    EXPECT_EQ(gCircle.plane.m[1][3], -2.5);
    EXPECT_EQ(gCircle.at.flags, 0);
    QmGLColor(uint8_t(255), uint8_t(0), uint8_t(0));
    quad(-1, -1, 1, 1);
    diStencilEnd();
    EXPECT_EQ(pixel(32, 32), rgba(255, 0, 0));
    EXPECT_EQ(pixel(5, 5), rgba(0, 0, 0)) << "later drawing is limited to the disc";
}

struct StencilState {
    int test;
    GLint func, ref, sfail, dpfail, dppass;
    int colorMask, depthMask;
};

StencilState readStencil() {
    StencilState s;
    s.test = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_FUNC, &s.func);
    glGetIntegerv(GL_STENCIL_REF, &s.ref);
    glGetIntegerv(GL_STENCIL_FAIL, &s.sfail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &s.dpfail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &s.dppass);
    // The colour mask query writes four values, so the array must have four elements although only
    // red is kept.
    GLboolean b[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, b);
    s.colorMask = b[0];
    glGetBooleanv(GL_DEPTH_WRITEMASK, b);
    s.depthMask = b[0];
    return s;
}

struct ClipCase {
    const char* name;
    void (*fn)(i32);
    i32 mode;
    // Order of the values: test, function, reference, the operations for stencil fail, depth fail
    // and depth pass, then colour and depth mask.
    StencilState want;   // test 0: only the masks are checked
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipBuffers : public AttribGlTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipBuffers, SetStencilFunctionAndOperations) {
    const ClipCase& c = GetParam();
    c.fn(c.mode);
    const StencilState s = readStencil();
    EXPECT_EQ(s.test, c.want.test);
    EXPECT_EQ(s.colorMask, c.want.colorMask);
    EXPECT_EQ(s.depthMask, c.want.depthMask);
    if (c.want.test) {
        EXPECT_EQ(s.func, c.want.func);
        EXPECT_EQ(s.ref, c.want.ref);
        EXPECT_EQ(s.sfail, c.want.sfail);
        EXPECT_EQ(s.dpfail, c.want.dpfail);
        EXPECT_EQ(s.dppass, c.want.dppass);
    }
}

// Modes with both masks 0 only write the stencil, and modes with both masks 1 draw. Equal
// operations for depth fail and depth pass make the mark independent of depth; Third1 differs and
// counts only fragments that pass the depth test. GL compares the reference with the stored value
// in that order, so GL_LESS with reference 1 passes stored values of 2 and more, where Buff3 wants
// exactly 1. Second3 zeroes the stencil where it draws, using the area up, while Buff3 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipBuffers,
    ::testing::Values(
        ClipCase{"Buff1", diClipSetBuff, 1, {1, GL_ALWAYS, 1, GL_KEEP, GL_INCR, GL_INCR, 0, 0}},
        ClipCase{"Buff2", diClipSetBuff, 2, {1, GL_ALWAYS, 1, GL_KEEP, GL_DECR, GL_DECR, 0, 0}},
        ClipCase{"Buff3", diClipSetBuff, 3, {1, GL_EQUAL, 1, GL_KEEP, GL_KEEP, GL_KEEP, 1, 1}},
        ClipCase{"Buff5", diClipSetBuff, 5, {1, GL_LESS, 1, GL_KEEP, GL_KEEP, GL_KEEP, 1, 1}},
        ClipCase{"Buff0", diClipSetBuff, 0, {0, 0, 0, 0, 0, 0, 1, 1}},
        ClipCase{"Buff4", diClipSetBuff, 4, {0, 0, 0, 0, 0, 0, 1, 1}},
        ClipCase{"Second1", diClipSetBuff2, 1, {1, GL_ALWAYS, 1, GL_KEEP, GL_INVERT, GL_INVERT, 0, 0}},
        ClipCase{"Second2", diClipSetBuff2, 2, {1, GL_ALWAYS, 1, GL_KEEP, GL_INVERT, GL_INVERT, 0, 0}},
        ClipCase{"Second3", diClipSetBuff2, 3, {1, GL_EQUAL, 254, GL_KEEP, GL_ZERO, GL_ZERO, 1, 1}},
        ClipCase{"Third1", diClipSetBuff3, 1, {1, GL_ALWAYS, 1, GL_KEEP, GL_KEEP, GL_INCR, 0, 0}},
        ClipCase{"Third2", diClipSetBuff3, 2, {1, GL_ALWAYS, 1, GL_KEEP, GL_ZERO, GL_ZERO, 0, 0}},
        ClipCase{"Third3", diClipSetBuff3, 3, {1, GL_NOTEQUAL, 0, GL_KEEP, GL_KEEP, GL_KEEP, 1, 1}}),
    [](const ::testing::TestParamInfo<ClipCase>& i) { return std::string(i.param.name); });

TEST_F(AttribGlTest, ClipBufferModeWordKeepsTheLastMode) {
    diClipSetBuff(2);
    EXPECT_EQ(pub()->pass.stencilClip, 2);
    // Mode 0 switches the stencil test off, yet the mode word reads 3 afterwards, so the word
    // alone does not tell whether the test is on.
    diClipSetBuff(0);
    EXPECT_EQ(pub()->pass.stencilClip, 3) << "0 is stored as 3";
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    diClipSetBuff2(7);
    diClipSetBuff3(7);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST)) << "other modes of the two variants do nothing";
}

TEST_F(AttribGlTest, StencilCheckFollowsTheStencilDepth) {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(diStencilCheck(), bits >= 8 ? 1 : 0);
}

TEST_F(AttribGlTest, AlternateClipPlanes) {
    const double plane[4] = {1, 0, 0, -0.5};
    // Only 0 to 5 are valid plane numbers. A number on either side is refused with 1, and no plane
    // is switched on.
    EXPECT_EQ(diAltClipPlaneSet(6, plane), 1);
    EXPECT_EQ(diAltClipPlaneSet(-1, plane), 1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0 + i));

    // GL transforms a plane by the inverse of the current modelview matrix when it is set and
    // returns the transformed one. With the identity the values come back bit for bit, which the
    // memcmp below relies on.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    EXPECT_EQ(diAltClipPlaneSet(2, plane), 0);
    EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE2));
    double got[4];
    glGetClipPlane(GL_CLIP_PLANE2, got);
    EXPECT_EQ(std::memcmp(got, plane, sizeof got), 0);
    // Switches the plane off for a while but keeps its mark, so the call with 1 can bring it back.
    // Setting a null plane removes the mark too, and then the same call brings back nothing.
    diAltClipPlaneTmp(0);
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE2));
    diAltClipPlaneTmp(1);
    EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE2));
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE1)) << "only marked planes come back";
    EXPECT_EQ(diAltClipPlaneSet(2, nullptr), 0);
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE2));
    diAltClipPlaneTmp(1);
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE2)) << "unmarked";
}

TEST_F(AttribGlTest, SectionClipPlaneFlagsAreClearedFirst) {
    for (i32& f : pub()->sect.flags) f = 5;
    diClipPln(0);
    for (i32 f : pub()->sect.flags) EXPECT_EQ(f, 0);
}

TEST_F(AttribGlTest, HiddenModeRestoresWhatItFound) {
    // Gives the three states values that the hidden mode changes, so that the closing call has
    // something to restore.
    QmGLDepthFunc(GL_LEQUAL);
    QmGLDepthMask(1);
    QmGLBlend(0);
    EXPECT_EQ(diHiddenModeSet(1), 0);
    GLint func;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_GREATER);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(pub()->pass.hiddenLine, 1);
    // The hidden mode raises the same transMode word as diTransModeSet.
    EXPECT_EQ(diGLDevState().transMode, 1);
    diHiddenModeSet(0);
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_LEQUAL);
    GLboolean mask;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(pub()->pass.hiddenLine, 0);
    EXPECT_EQ(diGLDevState().transMode, 0);
}

TEST_F(AttribGlTest, TransparencyModeNeedsTheZBuffer) {
    QmGLBlend(0);
    // Without a z-buffer, the request changes neither blending nor transMode.
    gGLDev.zbuffer = 0;
    diTransModeSet(1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(diGLDevState().transMode, 0);
    EXPECT_EQ(pub()->pass.skipEntities, 1) << "the skip flag follows in every case";
    gGLDev.zbuffer = 7;
    diTransModeSet(1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLboolean mask;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_FALSE(mask);
    EXPECT_EQ(diGLDevState().transMode, 1);
    diTransModeSet(0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    EXPECT_EQ(pub()->pass.skipEntities, 0);
}

class MultiSample : public AttribGlTest {
protected:
    void TearDown() override {
        LgOpenGLdriver = 0;
        LgAntiAliasLevel = 0;
        LgPrintActive = 0;
        AttribGlTest::TearDown();
    }
};

TEST_F(MultiSample, OnlyOnFullHardwareOutsidePrintingAtLevelTwo) {
    struct Case {
        i32 driver, aa, print, before, on, want;
    };
    // With driver 2 and no printing, the request is followed at level 2, while at level 1 the
    // switch ends up off whatever was asked. When printing, or with driver 1, the call changes
    // nothing: the last two rows ask for off and the switch stays at 1.
    const Case cases[] = {
        {2, 2, 0, 0, 1, 1}, {2, 1, 0, 0, 1, 0}, {2, 1, 0, 1, 0, 0},
        {2, 2, 1, 0, 1, 0}, {2, 2, 1, 1, 0, 1}, {1, 2, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        LgOpenGLdriver = c.driver;
        LgAntiAliasLevel = c.aa;
        LgPrintActive = c.print;
        QmGLMutliSample(c.before);
        diMultiSample(c.on);
        // The cache answers for GL versions without multisampling as well.
        EXPECT_EQ(QmGLMutliSample(c.want), c.want) << c.driver << c.aa << c.print << c.before << c.on;
    }
}

TEST_F(AttribGlTest, SmallToggles) {
    LgGLVerNum = 2.1;
    diNormalize(1);
    EXPECT_TRUE(glIsEnabled(GL_RESCALE_NORMAL));
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    // Switched off before the version changes, because the version decides whether the call works
    // on GL_RESCALE_NORMAL or GL_NORMALIZE.
    diNormalize(0);
    LgGLVerNum = 1.1;
    diNormalize(1);
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
    diNormalize(0);
    LgGLVerNum = 0.0;

    GLint model;
    diShadeModel(2);
    glGetIntegerv(GL_SHADE_MODEL, &model);
    EXPECT_EQ(model, GL_FLAT);
    diShadeModel(1);
    glGetIntegerv(GL_SHADE_MODEL, &model);
    EXPECT_EQ(model, GL_SMOOTH);

    GLboolean b[4];
    diInitHLHS();
    glGetBooleanv(GL_COLOR_WRITEMASK, b);
    EXPECT_FALSE(b[0] || b[1] || b[2] || b[3]);
    diExitHLHS();
    glGetBooleanv(GL_COLOR_WRITEMASK, b);
    EXPECT_TRUE(b[0] && b[1] && b[2] && b[3]);

    EXPECT_EQ(diBackFacesSet(1), 1);
    EXPECT_EQ(diBackFacesGet(), 1);
    EXPECT_EQ(diBackFacesSet(0), 0);
    EXPECT_EQ(diBackFacesGet(), 0);
}

}  // namespace
