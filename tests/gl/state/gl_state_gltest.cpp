/*
 * Checks the shared GL state layer on a real context: z-buffer suspensions, XOR drawing, pixel
 * operations, pass presets, pixel and text projections, and selection. Most tests compare two
 * views of the same state, the bookkeeping in gGLDev and the private GL variables on one side and
 * what GL itself reports on the other, because the two must change together. Enter and leave calls
 * are paired, and the tests follow the state through nested and unpaired sequences. The selection
 * tests use a fixture of their own with one lasting context.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "PkDi/GLSLProgram.h"
#include "PkDi/GLSLShader.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/shaders.h"
#include "gl/context/gl_dev_state.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace {
using disptest::GlTest;
using disptest::rgba;

// Drops the pixel's own alpha, so that comparisons with rgba(r, g, b) depend on the colour
// channels only.
disptest::Rgba rgb(disptest::Rgba c) { return rgba(c.r, c.g, c.b); }

class GlState : public GlTest {
protected:
    // logicOp is set to 2 because XOR drawing does not start at 0 or 1. The private variables
    // start from their defaults, so no XOR state or mapping depth is carried in from an earlier
    // test.
    void SetUp() override {
        GlTest::SetUp();
        gGLDev.zbuffer = 0;
        gGLDev.logicOp = 2;
        gGLDev.transMode = 0;
        QmDispPriVars::get()->gl = DspGlPriVars{};
    }
    void TearDown() override {
        gGLDev = DglDevState{};
        QmDispPriVars::get()->gl = DspGlPriVars{};
        GlTest::TearDown();
    }
    static bool depthTest() { return glIsEnabled(GL_DEPTH_TEST); }
    static u8 z() { return gGLDev.zbuffer; }
    // Reads 2 while XOR drawing is active and 0 when it is not.
    static u8 xorByte() { return QmDispPriVars::get()->gl.xorActive; }
};

// The z-buffer byte records who has suspended the depth test. A temporary switch-off followed by
// XOR gives kZbufBoth; leaving XOR takes away only its own share, and the depth test returns once
// the temporary one ends too.
TEST_F(GlState, TemporaryAndXorSuspensionsNest) {
    diZbufferSet(1);
    EXPECT_EQ(z(), kZbufOn);
    EXPECT_TRUE(depthTest());
    diTmpZbufferOff();
    EXPECT_EQ(z(), kZbufTmpOff);
    EXPECT_FALSE(depthTest());
    EXPECT_EQ(diXorModeEnter(), 1);   // an attribute in draw mode 3
    EXPECT_EQ(z(), kZbufBoth);
    EXPECT_EQ(xorByte(), 2);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_FALSE(depthTest());
    EXPECT_EQ(diXorModeLeave(), 1);   // an attribute in draw mode 1
    EXPECT_EQ(z(), kZbufTmpOff);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_FALSE(depthTest());
    diTmpZbufferOn();
    EXPECT_EQ(z(), kZbufOn);
    EXPECT_TRUE(depthTest());
}

TEST_F(GlState, TheDepthMaskIsReadFromGl) {
    diDepthMask(0);
    EXPECT_EQ(diDepthMaskIsOn(), 0);
    diDepthMask(1);
    EXPECT_EQ(diDepthMaskIsOn(), 1);
}

// The temporary switches act on a z-buffer that is in use. From kZbufOff neither changes anything,
// so an unpaired diTmpZbufferOn cannot turn the depth test on.
TEST_F(GlState, TheTemporarySwitchLeavesOtherStatesAlone) {
    diZbufferSet(0);
    diTmpZbufferOn();
    EXPECT_EQ(z(), kZbufOff);
    diTmpZbufferOff();
    EXPECT_EQ(z(), kZbufOff);
    EXPECT_FALSE(depthTest());
}

// The start value of -1 lies outside the depth range, so a read that fails cannot pass for a
// depth.
float depthAt(int x, int y) {
    float d = -1;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    return d;
}

TEST_F(GlState, ModeThreeTurnsTheDepthTestOnWithoutClearing) {
    // The buffer is filled with 0.25 and the clear value then set to 1.0, so a clear inside
    // diZbufferSet would show as 1.0. Mode 3 must leave 0.25 in place, while mode 1 does clear.
    QmGLClearDepth(0.25);
    glClear(GL_DEPTH_BUFFER_BIT);
    QmGLClearDepth(1.0);
    diZbufferSet(3);
    EXPECT_TRUE(depthTest());
    EXPECT_NEAR(depthAt(5, 5), 0.25f, 1e-4);
    diZbufferSet(1);
    EXPECT_NEAR(depthAt(5, 5), 1.0f, 1e-4);
    // The same trick with 0.5: diZbufferClr must not replace it by 1.0 in mode 0.
    QmGLClearDepth(0.5);
    glClear(GL_DEPTH_BUFFER_BIT);
    QmGLClearDepth(1.0);
    diZbufferSet(0);
    diZbufferClr();
    EXPECT_NEAR(depthAt(5, 5), 0.5f, 1e-4) << "with the z-buffer off nothing is cleared";
}

TEST_F(GlState, WithoutColourLogicOperationsXorNeverStarts) {
    // With either support value both calls return 0 and the depth test stays unsuspended, so a
    // caller can tell from the result that XOR is not available.
    for (u8 support : {0, 1}) {
        gGLDev.logicOp = support;
        diZbufferSet(1);
        EXPECT_EQ(diXorModeEnter(), 0);
        EXPECT_EQ(xorByte(), 0);
        EXPECT_EQ(z(), kZbufOn) << "no suspension without XOR";
        EXPECT_EQ(diXorModeLeave(), 0);
        EXPECT_EQ(z(), kZbufOn);
    }
}

TEST_F(GlState, XorDrawingInvertsWhatIsDrawnOver) {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ASSERT_EQ(diXorModeEnter(), 1);
    // White flips each colour bit, so red (255, 0, 0) becomes (0, 255, 255) under the rectangle.
    // Column 50 lies outside it and keeps the background.
    glColor3ub(255, 255, 255);
    glRectf(-1, -1, 0, 1);   // the left half
    glFinish();
    // Colour channels only: the alpha channel is inverted too.
    EXPECT_EQ(rgb(pixel(10, 30)), rgba(0, 255, 255));
    EXPECT_EQ(rgb(pixel(50, 30)), rgba(255, 0, 0));
    diXorModeLeave();
    glRectf(-1, -1, 0, 1);
    glFinish();
    EXPECT_EQ(rgb(pixel(10, 30)), rgba(255, 255, 255)) << "copying again after XOR";
}

TEST_F(GlState, XorExitResumesTheZBufferOnlyWhenAsked) {
    diZbufferSet(1);
    diXorModeEnter();
    // An argument of 0 leaves XOR but keeps the suspension. Entering again does not add a second
    // one, so a single exit with 1 is enough to bring the z-buffer back.
    diXorModeExit(0);
    EXPECT_EQ(xorByte(), 0);
    EXPECT_EQ(z(), kZbufPixelOff);
    diXorModeEnter();
    EXPECT_EQ(z(), kZbufPixelOff);
    diXorModeExit(1);
    EXPECT_EQ(z(), kZbufOn);
    EXPECT_TRUE(depthTest());
    diXorModeExit(1);
    EXPECT_EQ(z(), kZbufOn) << "nothing to leave";
}

TEST_F(GlState, APixelOperationSuspendsAndGivesBack) {
    diZbufferSet(1);
    gGLDev.transMode = 1;
    QmGLBlend(1);
    diXorModeEnter();
    // Begins while XOR holds the suspension. The pixel operation ends XOR and takes the suspension
    // over, so diPixelOpEnd goes straight back to kZbufOn.
    diPixelOpBegin(1);
    EXPECT_EQ(xorByte(), 0) << "XOR drawing is left";
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_EQ(z(), kZbufPixelOff);
    EXPECT_FALSE(depthTest());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DITHER));
    diPixelOpEnd();
    EXPECT_EQ(z(), kZbufOn);
    EXPECT_TRUE(depthTest());
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DITHER));
    EXPECT_EQ(xorByte(), 0) << "XOR is not entered again";
    // With a temporary switch-off already in place, the end of the operation lifts its own
    // suspension only and returns to kZbufTmpOff.
    diTmpZbufferOff();
    diPixelOpBegin(0);
    EXPECT_EQ(z(), kZbufBoth);
    diPixelOpEnd();
    EXPECT_EQ(z(), kZbufTmpOff);
}

TEST_F(GlState, PassPresetsSetTheirState) {
    DwinRec* w = QmDispPubVars::get()->win;
    ASSERT_NE(w, nullptr);
    // These are switched on first so that the checks after diEnterDraw see the preset's work and
    // not a default.
    QmGLDepthTest(1);
    QmGLBlend(1);
    QmGLCullFace(1);
    diEnterDraw();
    EXPECT_FALSE(depthTest());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint f[2];
    glGetIntegerv(GL_BLEND_SRC, &f[0]);
    glGetIntegerv(GL_BLEND_DST, &f[1]);
    EXPECT_EQ(f[0], GL_SRC_ALPHA);
    EXPECT_EQ(f[1], GL_ONE_MINUS_SRC_ALPHA);
    diLeaveDraw();
    diEnterShade();
    EXPECT_TRUE(depthTest());
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], w->width);
    EXPECT_EQ(box[3], w->height);
    diLeaveShade();
    // Any value other than -1 would do: entering paint must forget the remembered texture binding.
    QmDispPriVars::get()->gl.boundTex = 12;
    diEnterPaint(3, 4, 20, 10);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[0], 3);
    EXPECT_EQ(vp[1], 4);
    EXPECT_EQ(vp[2], 20);
    EXPECT_EQ(QmDispPriVars::get()->gl.boundTex, -1);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    diLeavePaint(0, 0, 64, 64);
    diEnterUpdate(1, 2, 30, 40);
    GLint cull = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    EXPECT_EQ(cull, GL_BACK);
    diLeaveUpdate(0, 0, 64, 64);
}

TEST_F(GlState, TheUpdatePresetsRebindTheProgramInUse) {
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no programs below GL 2.0";
    PkDi::GLSLProgram p;
    const GLuint prog = static_cast<GLuint>(p.id());
    p.addShader(PkDi::GLSLShader(PkDi::GLSLShader::Text{"void main() { gl_Position = gl_Vertex; }"}, 0));
    p.link();
    const i32 level = LgDisplayLevel;
    LgDisplayLevel = 32;
    p.use();
    DspShdrActive = &p;
    // Unbinds the program directly in GL while DspShdrActive still names it, so finding it current
    // afterwards proves that diEnterUpdate bound it again.
    glUseProgram(0);
    diEnterUpdate(0, 0, 64, 64);
    GLint cur = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &cur);
    EXPECT_EQ(static_cast<GLuint>(cur), prog);
    glUseProgram(0);
    LgDisplayLevel = 15;
    diLeaveUpdate(0, 0, 64, 64);
    glGetIntegerv(GL_CURRENT_PROGRAM, &cur);
    EXPECT_EQ(cur, 0) << "below level 20 no program is bound";
    // The globals must be put back before p goes out of scope, or DspShdrActive would point at a
    // destroyed program. The checks above are EXPECTs, so a failure still gets here.
    LgDisplayLevel = level;
    LgDspShdrActiveId = 0;
    DspShdrActive = nullptr;
}

// GL returns the matrix by columns: element 5 is the y scale, whose sign gives the flip, and
// element 14 is the z translation.
double projection(int i) {
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    return m[i];
}

TEST_F(GlState, PixelMappingFlipsAndCountsItsDepth) {
    DwinRec* w = QmDispPubVars::get()->win;
    // A reference, so the checks below follow the live counter through three mappings and four
    // restores.
    i32& depth = QmDispPriVars::get()->gl.pixMapDepth;
    ddSetPixelMapping(1, 0);
    EXPECT_GT(projection(5), 0) << "flip 0: y upwards";
    EXPECT_EQ(depth, 1);
    ddSetPixelMapping(1, 1);
    EXPECT_LT(projection(5), 0) << "flip 1: device rows downwards";
    ddSetPixelMapping(1, 2);
    EXPECT_LT(projection(5), 0) << "flip 2: the last flip again";
    EXPECT_NEAR(projection(5), 2.0 / (w->rowOffset - w->height), 1e-7);
    EXPECT_EQ(depth, 3);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    ddRestoreMapping();
    ddRestoreMapping();
    ddRestoreMapping();
    EXPECT_EQ(depth, 0);
    ddRestoreMapping();
    EXPECT_EQ(depth, 0) << "an unpaired restore does not go below zero";
    glGetError();
}

TEST_F(GlState, TheTextProjectionClampsTheDepthAndRestoresTheView) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DviewRec* v = pv->curVu;
    ASSERT_NE(v, nullptr);
    const DviewRec saved = *v;
    // With front and back at 200 and -200, a world depth d becomes -d / 200: 100 gives -0.5 and
    // 200 gives -1, while 300 gives -1.5 and is clamped to -0.99999. With world 0 the depth is
    // taken as it is. Exactly -1 is in range and is not pulled in.
    v->eye = 400;
    v->front = 200;
    v->back = -200;
    const float sx = v->sx;
    // The object-to-device pipe of the scene, put back whole after each text.
    const _Dmatrix3 savedPipe = pv->proj.pipe;
    pv->proj.pipe = _Dmatrix3{0, {0, 0, 0}, {{2, 0, 0, 30}, {0, -2, 0, 40}, {0, 0, 1, 0}}};
    const _Dmatrix3 scene = pv->proj.pipe;
    struct Case {
        i32 world;
        double depth, want;
    } cases[] = {{0, 0.5, 0.5}, {0, -3, -0.99999}, {0, 7, 0.99999}, {0, -1, -1},
                 {1, 100, -0.5}, {1, 200, -1}, {1, 300, -0.99999}};
    for (const Case& c : cases) {
        // While the text projection is pushed, the view scale is 1 and the pipe's x offset of 30
        // is gone; the pop has to return both, or the scene drawn after a text would be misplaced.
        glFontPushProjection(c.world, c.depth);
        EXPECT_NEAR(projection(14), c.want, 1e-7) << c.world << " " << c.depth;
        EXPECT_EQ(v->sx, 1.0f);
        EXPECT_EQ(pv->proj.pipe.m[0][3], 0.0);
        glFontPopProjection();
        EXPECT_EQ(v->sx, sx);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(pv->proj.pipe.m[r][k], scene.m[r][k]) << "the scene's pipe is back";
    }
    pv->proj.pipe = savedPipe;
    *v = saved;
}

// Mesa keeps buffers of selection mode that it does not free with the context, so the
// selection tests share one context that lives to the end of the program.
class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened by the first test that gets here and not deleted. A failed open leaves null,
        // which is not retried, so the later tests stop at the assertion as well.
        static disptest::GlContext* shared = [] {
            auto* c = new disptest::GlContext;
            return c->open(64, 64) ? c : nullptr;
        }();
        ASSERT_NE(shared, nullptr);
        ASSERT_TRUE(wglMakeCurrent(shared->dc(), shared->context()));
        // The context is shared, so state left by the previous test has to be reset.
        QmGLResetStates();
    }
    void TearDown() override { wglMakeCurrent(nullptr, nullptr); }
};

// Selection mode into sel, with the projection pushed as the host does.
void enterSelect(std::vector<GLuint>& sel) {
    // GL needs the buffer before it enters selection mode, and glInitNames has an effect only
    // inside that mode, hence the order. GL writes into the vector's storage, so it must not be
    // resized until the mode is left.
    glSelectBuffer(static_cast<GLsizei>(sel.size()), sel.data());
    glRenderMode(GL_SELECT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glInitNames();
}

TEST_F(Selection, NamesComeBackNearestFirst) {
    std::vector<GLuint> sel(64);
    enterSelect(sel);
    diPushPickID(0);
    // With identity matrices these give window depths 0.75, 0.25 and 0.5, so the names 10, 11 and
    // 12 come back as 11, 12, 10.
    const float z[3] = {0.5f, -0.5f, 0.0f};
    for (u32 i = 0; i < 3; ++i) {
        // Changing the name after a hit makes GL write the record, so each point gets its own.
        diReplacePickID(10 + i);
        glBegin(GL_POINTS);
        glVertex3f(0, 0, z[i]);
        glEnd();
    }
    diPopPickID();
    i32 hits = diRestoreSelEnv();
    ASSERT_EQ(hits, 3);
    std::vector<u32> ids(hits);
    i32 count = 0;
    ASSERT_EQ(diGetPickIDs(sel.data(), hits, ids.data(), 0, &count), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(ids[0], 11u);
    EXPECT_EQ(ids[1], 12u);
    EXPECT_EQ(ids[2], 10u);
}

TEST_F(Selection, AnOverflowGivesTheRecordsThatFitted) {
    // A record of one name takes four values (name count, lowest depth, highest depth, name), so
    // nine hold two records and one value over. GL itself reports an overflow as -1;
    // diRestoreSelEnv turns that into the number of whole records.
    std::vector<GLuint> sel(9);   // two records of one name, and part of a third
    enterSelect(sel);
    glPushName(0);
    // The depths differ on purpose, since records of equal depth would be merged into one name.
    for (u32 i = 0; i < 4; ++i) {
        glLoadName(20 + i);
        glBegin(GL_POINTS);
        glVertex3f(0, 0, 0.1f * i);
        glEnd();
    }
    i32 hits = diRestoreSelEnv();
    EXPECT_EQ(hits, 2);
    std::vector<u32> ids(8, 0);
    i32 count = 0;
    // Even a count beyond the buffer reads no further than the buffer.
    ASSERT_EQ(diGetPickIDs(sel.data(), 8, ids.data(), 0, &count), 0);
    EXPECT_EQ(count, 2);
}

}  // namespace
