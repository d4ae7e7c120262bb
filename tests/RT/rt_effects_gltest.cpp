// The render-texture echo, the drop shadow and the depth view on real GL.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "RT/render_targets.h"
#include "disp/globals.h"
#include "gl_refusal.h"
#include "osr_fixture.h"
#include "shaders/shader_layer.h"

namespace {
using osrtest::OsrGl;

class Echo : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(48, 32, 32);
    }
};

TEST_F(Echo, ChainsFollowTheWindowSizeAndTheEndLeavesAWhiteClearColour) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    // Decided once for the process: on at level 32, off below.
    EXPECT_EQ(diRTEchoAvail(), LgDisplayLevel >= 22 ? 1 : 0);
    glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    diRTEBaseSaveStart();
    const DspOsrVars& o = QmDispPubVars::get()->osr;
    EXPECT_EQ(o.rtEchoPass, 1);
    for (int i = 0; i < 6; ++i) EXPECT_NE(o.rtEchoTex[0][i], 0u) << i;
    const u32 first = o.rtEchoTex[0][0];
    for (int i = 0; i < 5; ++i) diRTEBaseSaveNext(i);
    diRTEBaseSaveNext(5);    // beyond the targets: ignored
    diRTEBaseSaveNext(-1);
    diRTEBaseSaveEnd(0);
    EXPECT_EQ(o.rtEchoPass, 0);
    GLfloat c[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    EXPECT_EQ(c[0], 1.0f);
    EXPECT_EQ(c[3], 1.0f);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    // The same size keeps the targets; a new size makes them again.
    diRTEToolSaveStart();
    diRTEToolSaveEnd(0);
    diRTEBaseSaveStart();
    diRTEBaseSaveEnd(0);
    EXPECT_EQ(o.rtEchoTex[0][0], first);
    diWinResize(0, 0, 40, 30);
    diRTEBaseSaveStart();
    diRTEBaseSaveEnd(0);
    EXPECT_FALSE(glIsTexture(first)) << "made again at the new size";
    EXPECT_EQ(QmDispPriVars::get()->rtEcho[0][0]->width(), 40);
    EXPECT_EQ(QmDispPriVars::get()->rtEcho[1][0], nullptr) << "the tool chain waits for its own start";
    diRTEchoDel();
    diRTEchoDel();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(o.rtEchoTex[0][i] | o.rtEchoTex[1][i], 0u);
}

// Two squares, one behind the other, drawn in each pass of the base chain: the layers hold
// depths from the back, the first the farther square, the second the one in front of it, the
// third nothing.
TEST_F(Echo, EachPassPeelsTheNextDepthLayer) {
    if (!diRTEchoAvail()) GTEST_SKIP() << "no render-texture echo on this GL";
    auto square = [](float z) {
        glBegin(GL_QUADS);
        glVertex3f(-40, -40, z);
        glVertex3f(40, -40, z);
        glVertex3f(40, 40, z);
        glVertex3f(-40, 40, z);
        glEnd();
    };
    diRTEBaseSaveStart();
    for (int pass = 0; pass < 3; ++pass) {
        if (pass) diRTEBaseSaveNext(pass - 1);
        glClear(GL_COLOR_BUFFER_BIT);   // the base chain leaves its targets to the caller
        square(-100);   // well apart within the view's clip range of +-200
        square(100);
    }
    diRTEBaseSaveEnd(0);
    const DspOsrVars& o = QmDispPubVars::get()->osr;
    float layer[3];
    std::vector<float> texel(48 * 32);
    for (int i = 0; i < 3; ++i) {
        glBindTexture(GL_TEXTURE_2D, o.rtEchoTex[0][i]);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, texel.data());
        layer[i] = texel[16 * 48 + 24];
        EXPECT_EQ(texel[0], layer[i]) << "the same over the whole target, layer " << i;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_GT(layer[0], layer[1]) << "the farther square first";
    EXPECT_GT(layer[1], 0.0f);
    EXPECT_EQ(layer[2], -1.0f) << "nothing behind the second square";
    GLint prog = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &prog);
    EXPECT_EQ(prog, 0);
}

TEST_F(Echo, ActiveOnlyInAnEchoPassThatIsOnAndNotBlocked) {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    EXPECT_EQ(diRTEchoActive(), 0);
    o.echoPassMode = 1;
    o.rtEchoOn = 1;
    EXPECT_EQ(diRTEchoActive(), 1);
    o.rtEchoBlock = 1;
    EXPECT_EQ(diRTEchoActive(), 0);
}

// Before the start, after the stop and without a current context each echo entry logs one
// line and makes nothing: no targets, no pass.
class EchoUnready : public OsrGl {
protected:
    static void expectEveryEntryRefused(const std::string& state) {
        const std::pair<const char*, void (*)()> entries[] = {
            {"diRTEBaseSaveStart", [] { diRTEBaseSaveStart(); }},
            {"diRTEBaseSaveNext", [] { diRTEBaseSaveNext(0); }},
            {"diRTEBaseSaveEnd", [] { diRTEBaseSaveEnd(0); }},
            {"diRTEToolSaveStart", [] { diRTEToolSaveStart(); }},
            {"diRTEToolSaveNext", [] { diRTEToolSaveNext(0); }},
            {"diRTEToolSaveEnd", [] { diRTEToolSaveEnd(0); }},
        };
        const DspOsrVars& o = QmDispPubVars::get()->osr;
        for (const auto& e : entries) {
            const std::string name = state + ": " + e.first;
            disptest::expectRefused(name, [&] { e.second(); return o.rtEchoPass; }, 0);
            for (int i = 0; i < 6; ++i) EXPECT_EQ(o.rtEchoTex[0][i] | o.rtEchoTex[1][i], 0u) << name;
            EXPECT_EQ(QmDispPriVars::get()->rtEcho[1][0], nullptr) << name;
        }
    }
};

TEST_F(EchoUnready, EntriesRefuseBeforeTheStart) {
    makeCurrent(48, 32);
    expectEveryEntryRefused("before the start");
}

TEST_F(EchoUnready, EntriesRefuseAfterTheStop) {
    start(48, 32, 32);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    diRTEBaseSaveStart();
    diRTEBaseSaveEnd(0);
    LuDispExit();
    started_ = false;
    expectEveryEntryRefused("after the stop");
}

TEST_F(EchoUnready, EntriesRefuseWithoutACurrentContext) {
    start(48, 32, 32);
    disptest::NoCurrentContext none;
    expectEveryEntryRefused("without a context");
}

// A square model from (-8, -8) to (8, 8) in the plane z = 0, seen from the top.
class Shadow : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(1000, 600, 40);
        osrtest::scene().push_back({-8, -8, 8, 8, 200, 50, 50});
        LgVisualEnv.sw[14] = 1;
        diDrawWorld();
    }
    void TearDown() override {
        LgVisualEnv.sw[14] = 0;
        OsrGl::TearDown();
    }
};

TEST_F(Shadow, ASmallPowerOfTwoImageOfTheModelFromTheTopBlurred) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    DspOsrVars& o = QmDispPubVars::get()->osr;
    o.dshadowDirty = 0;
    EXPECT_EQ(diDShadowSave(), 0);
    EXPECT_EQ(o.dshadowTex, 0u) << "nothing asked for";
    const osrtest::StateSnapshot before = osrtest::StateSnapshot::take();
    o.dshadowDirty = 1;
    EXPECT_EQ(diDShadowSave(), 0);
    osrtest::StateSnapshot::take().expectSame(before);
    EXPECT_EQ(o.dshadowDirty, 0);
    EXPECT_EQ(o.dshadowWidth, 256);
    EXPECT_EQ(o.dshadowHeight, 256);
    ASSERT_NE(o.dshadowTex, 0u);
    std::vector<unsigned char> px(256 * 256 * 4);
    glBindTexture(GL_TEXTURE_2D, o.dshadowTex);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    const unsigned char* centre = &px[(128 * 256 + 128) * 4];
    const unsigned char* corner = &px[0];
    EXPECT_NE(centre[0], corner[0]) << "the model shows in the middle";
    // A soft edge: somewhere between the model and the background lie values of neither.
    int between = 0;
    for (int x = 0; x < 256; ++x) {
        const int v = px[(128 * 256 + x) * 4];
        if (v != centre[0] && v != corner[0]) ++between;
    }
    EXPECT_GT(between, 2);
}

TEST_F(Shadow, AFailedAllocationResetsNothingAndARatioOfZeroDividesByNothing) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    DspOsrVars& o = QmDispPubVars::get()->osr;
    const osrtest::StateSnapshot before = osrtest::StateSnapshot::take();
    o.dshadowRatio = 0;
    o.dshadowDirty = 1;
    LuMemFailAfter(1);   // the second buffer
    EXPECT_EQ(diDShadowSave(), 0);
    LuMemFailAfter(-1);
    EXPECT_EQ(o.dshadowWidth, 256) << "the default ratio made the size";
    EXPECT_EQ(o.dshadowDirty, 1) << "nothing saved";
    osrtest::StateSnapshot::take().expectSame(before);
    EXPECT_EQ(diDShadowSave(), 0);
    EXPECT_EQ(o.dshadowDirty, 0);
}

TEST_F(Shadow, DrawnUnderAModelSeenFromAboveAndNotFromBelow) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    DspOsrVars& o = QmDispPubVars::get()->osr;
    o.dshadowDirty = 1;
    diDShadowSave();
    ASSERT_NE(o.dshadowTex, 0u);
    QmDispPubVars* pub = QmDispPubVars::get();
    int drawn = 0;
    static int quads = 0;
    quads = 0;
    pub->dev.ent.entTextureQuad3 = [](const DtexQuad3Rec* q) -> i32 {
        ++quads;
        EXPECT_GT(q->width, 16.0) << "the shadow reaches beyond the model";
        return 0;
    };
    diDShadowDraw();
    drawn = quads;
    EXPECT_EQ(drawn, 1);
    diSetStdVu(pub->win->active, 3, 0);   // from below
    quads = 0;
    diDShadowDraw();
    EXPECT_EQ(quads, 0);
    diDShadowBufferDel();
    EXPECT_EQ(o.dshadowTex, 0u);
    diDShadowDraw();
    EXPECT_EQ(quads, 0);
}

// The shadow quad drawn for real on a white window, over a shadow image whose left half is
// empty ground and whose right half is covered: the left of the window stays white, the right
// darkens by the shadow's strength.
TEST_F(Shadow, TheShadowShaderDarkensTheGroundWhereTheImageIsCovered) {
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    if (LgDisplayLevel < 20) GTEST_SKIP() << "no shaders at this GL level";
    QmDispPubVars* pub = QmDispPubVars::get();
    DspOsrVars& o = pub->osr;
    o.dshadowDirty = 1;
    diDShadowSave();
    ASSERT_NE(o.dshadowTex, 0u);
    const int w = o.dshadowWidth, h = o.dshadowHeight;
    std::vector<unsigned char> image(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) std::fill_n(&image[(static_cast<size_t>(y) * w + x) * 4], 3, 0);
    glBindTexture(GL_TEXTURE_2D, o.dshadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    const double fw = o.dshadowWidth * o.dshadowRatio / o.dshadowScaleX;
    ASSERT_GT(fw / 2, 40.0) << "the quad reaches past the window's sides";

    const i32 kind = pub->pass.passKind;
    pub->pass.passKind = kPassKindFacet;   // quads draw only in the facet passes
    QmGLDepthTest(0);
    QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    diDShadowDraw();
    pub->pass.passKind = kind;
    GLint prog = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &prog);
    EXPECT_EQ(prog, 0) << "the shadow shader is off again";
    EXPECT_EQ(PkDi::shdrEntityCache().count(static_cast<int>(PkDi::LeShaderType::ShadowDrop)), 1u);
    const disptest::Rgba ground = disptest::readPixels(250, 300, 1, 1)[0];
    const disptest::Rgba shadow = disptest::readPixels(750, 300, 1, 1)[0];
    EXPECT_TRUE(disptest::near(ground, disptest::rgba(255, 255, 255, ground.a), 2)) << ground;
    // 60 % black over white, whatever colour the earlier drawing left current.
    EXPECT_TRUE(disptest::near(shadow, disptest::rgba(102, 102, 102, shadow.a), 3)) << shadow;
}

class ViewDepth : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(64, 48, 32);
        osrtest::scene().push_back({-4, -2, 4, 2, 100, 100, 100});
    }
};

TEST_F(ViewDepth, SquareBoxClearDepthTargetReusedAndTheViewPutBack) {
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->lim.stored = {-4, 4, -2, 2, -1, 3};
    const DviewRec before = *pub->curVu;
    _Dmatrix3 m = LgIdentMat;
    EXPECT_EQ(diOSRViewDepth(0, m), 0);
    const DspOsrVars& o = pub->osr;
    EXPECT_EQ(std::memcmp(&before, pub->curVu, sizeof before), 0) << "the active view as it was";
    if (!diFBOAvail()) {
        EXPECT_EQ(o.depthTex, 0u);
        return;
    }
    ASSERT_NE(o.depthTex, 0u);
    EXPECT_EQ(o.depthBox[0], -o.depthBox[1]);
    EXPECT_EQ(o.depthBox[1], o.depthBox[3]) << "square in x and y";
    EXPECT_GT(o.depthBox[1], 0.0f);
    std::vector<float> texel(1024 * 1024);
    glBindTexture(GL_TEXTURE_2D, o.depthTex);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, texel.data());
    // The view-frame z of the box's minimum corner, through the recorded model-view.
    const float* mv = o.mat[1];
    const float z = mv[2] * -4 + mv[6] * -2 + mv[10] * -1 + mv[14];
    EXPECT_NEAR(texel[512 * 1024 + 512], z, 1e-4);
    EXPECT_EQ(texel[0], texel[1024 * 1024 - 1]);
    // The height kind was built and switched on at the levels that have shaders.
    EXPECT_EQ(PkDi::shdrEntityCache().count(static_cast<int>(PkDi::LeShaderType::ZHeight)),
              LgDisplayLevel >= 20 ? 1u : 0u);
    const u32 tex = o.depthTex;
    EXPECT_EQ(diOSRViewDepth(0, m), 0);
    EXPECT_EQ(o.depthTex, tex) << "the same target again";
    GLint prog = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &prog);
    EXPECT_EQ(prog, 0) << "no shader left on";
}

}  // namespace

namespace {

class HiddenLine : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(64, 48, 32);
        osrtest::scene().push_back({-4, -2, 4, 2, 100, 100, 100});
    }
};

TEST_F(HiddenLine, DepthPassesKeepTheirCapturesPerSizeAndLeaveTheWindowAsItWas) {
    const _Dmatrix3 m = LgIdentMat;
    if (!diFBOAvail()) {
        EXPECT_EQ(diOSRHLViewFaceDepth(32, 32, &m), 1);
        return;
    }
    diDrawWorld();
    const osrtest::StateSnapshot before = osrtest::StateSnapshot::take();
    DspOsrVars& o = QmDispPubVars::get()->osr;
    ASSERT_EQ(diOSRHLViewFaceDepth(32, 32, &m), 0);
    const u32 depth = o.hlViewDepth;
    EXPECT_NE(depth, 0u);
    EXPECT_EQ(diOSRHLViewFaceDepth(32, 32, &m), 0);
    EXPECT_EQ(o.hlViewDepth, depth) << "the same size keeps the capture";
    diOSRHLModFaceDepth();
    o.hlModelDepth = 77;
    diOSRHLTestObj();
    EXPECT_EQ(o.hlModelDepth, 77u) << "put back after the test pass";
    EXPECT_EQ(o.hlQuadPass, 0);
    EXPECT_EQ(o.depthPassFlag, 0);
    EXPECT_EQ(LgPrintNoBackground, 0);
    ASSERT_EQ(diOSRHLViewFaceDepth(16, 8, &m), 0);
    EXPECT_NE(o.hlViewDepth, 0u);
    osrtest::StateSnapshot::take().expectSame(before);
    diFBOStatusFailNext(1);
    EXPECT_EQ(diOSRHLViewFaceDepth(8, 8, &m), 1) << "an incomplete capture is caught";
    osrtest::StateSnapshot::take().expectSame(before);
}

// The maps the quad passes read, drawn into the image buffer as a small scene would leave them:
// a green face over the left half at depth 0.25, a blue clear and the far depth elsewhere.
void drawPassMaps(int size) {
    ASSERT_EQ(diImageBufferInit(size, size), 0);
    DspOsrVars& o = QmDispPubVars::get()->osr;
    ASSERT_EQ(o.imgBufWidth, size);
    GLint prev = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
    glBindFramebuffer(GL_FRAMEBUFFER, o.imgBufFbo);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 1, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor3ub(0, 200, 0);
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, -0.5f);
    glVertex3f(0, -1, -0.5f);
    glVertex3f(0, 1, -0.5f);
    glVertex3f(-1, 1, -0.5f);
    glEnd();
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glBindFramebuffer(GL_FRAMEBUFFER, prev);
    DspShdrVars& s = QmDispPubVars::get()->shdr;
    s.hlDepthTex = static_cast<i32>(o.imgBufDepthTex);
    s.depthMapTex = static_cast<i32>(o.imgBufDepthTex);
    s.colorMapTex = static_cast<i32>(o.imgBufColorTex);
}

// Each quad pass draws its screen quad through its own shader kind: the quad's work where the
// depth map holds the face, the white clear where it holds nothing.
TEST_F(HiddenLine, TheQuadPassesMarkWhereTheDepthMapHoldsFaces) {
    if (!diFBOAvail() || LgDisplayLevel < 20) GTEST_SKIP() << "no frame buffers or shaders on this GL";
    constexpr int kSize = 64;
    drawPassMaps(kSize);
    diDrawWorld();  // leaves the scene's grey as the current GL colour
    const _Dmatrix3 m = LgIdentMat;
    ASSERT_EQ(diOSRHLViewFaceDepth(kSize, kSize, &m), 0);
    diOSRHLModFaceDepth();
    diOSRHLTestObj();
    auto capture = [&](i32 which) {
        std::vector<unsigned char> px(kSize * kSize * 4 + 1, 7);
        QM::OSR::RTCapture* c = diOSRHLCapture(which);
        if (c) {
            unsigned char* p = px.data();
            c->pixels(&p, GL_RGBA);
        }
        return px;
    };
    const auto model = capture(1), test = capture(2);
    ASSERT_NE(diOSRHLCapture(1), nullptr);
    ASSERT_NE(diOSRHLCapture(2), nullptr);
    auto at = [&](const std::vector<unsigned char>& px, int x, int y) { return OsrGl::at(px.data(), kSize, x, y); };
    for (int y : {4, 32, 60})
        for (int x : {4, 28, 36, 60}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool face = x < kSize / 2;
            // The model pass: the quad's own colour (black, its record is zeroed), whatever
            // colour earlier drawing left current.
            EXPECT_EQ(at(model, x, y), face ? disptest::rgba(0, 0, 0, 255) : disptest::rgba(255, 255, 255, 255));
            // The test pass: the colour map's face; its blue clear is not copied.
            EXPECT_EQ(at(test, x, y), face ? disptest::rgba(0, 200, 0, 255) : disptest::rgba(255, 255, 255, 255));
        }
    EXPECT_EQ(QmDispPubVars::get()->osr.hlQuadPass, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    diOSRCachesDel();
    diImageBufferDel();
}

}  // namespace
