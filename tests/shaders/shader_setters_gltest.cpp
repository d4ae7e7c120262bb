/*
 * Checks on a live GL context that the diShdrSet calls and the shader kinds bring the display
 * state into the uniforms of the program in use. A typical test switches a kind on, calls a setter
 * and reads the uniform back; one draws a quad and reads a pixel instead. Setters serves the
 * single calls, and Catalogue builds on it: it fills the state with known values, then each row
 * switches one kind on and compares one uniform. State written directly has to be in place before
 * the switch or before a call that sends it, since the write alone does not touch the program.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "disp/config.h"
#include "entity_fixture.h"
#include "white_light.h"

namespace {

using shadertest::EntityGlTest;

class Setters : public EntityGlTest {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        if (IsSkipped()) return;
        applyView();
    }
    void faceOn() { diShaderOn(static_cast<i32>(PkDi::LeShaderType::Face)); }
};

TEST_F(Setters, ColoursAndFaceValuesReachTheUniforms) {
    faceOn();
    diShdrSetColor(_Dcolor{255, 128, 0});
    const std::vector<float> c = uniformF("qmuColor", 3);
    EXPECT_FLOAT_EQ(c[0], 1.0f);
    // Byte colours are divided by 255: 128 / 255 = 0.50196.
    EXPECT_NEAR(c[1], 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(c[2], 0.0f);
    diShdrSetAt_FaceTransparency(30);
    // The setter takes a percentage of transparency, the uniform holds opacity: 1 - 30 / 100 =
    // 0.7.
    EXPECT_NEAR(uniformF("qmuAlpha", 1)[0], 0.7f, 1e-6);
    diShdrSetAt_FaceShininess(64);
    EXPECT_FLOAT_EQ(uniformF("qmuShininess", 1)[0], 64.0f);
    diShdrSetAt_FaceColorFront(50, _Dcolor{255, 0, 255});
    // The first argument is a percentage that scales the colour: 255 / 255 * 50 / 100 = 0.5 in
    // blue.
    EXPECT_NEAR(uniformF("qmuColor", 3)[2], 0.5f, 1e-6);
    diShdrSetAt_FaceEmission(20);
    EXPECT_NEAR(uniformF("qmuEmission", 1)[0], 0.2f, 1e-6);
    diShdrSetColor(_Dcolorf{0.25f, 0.5f, 0.75f});
    // The overload for float colours passes the components on without dividing by 255.
    EXPECT_FLOAT_EQ(uniformF("qmuColor", 3)[2], 0.75f);
}

TEST_F(Setters, StoreFirstSettersUpdateTheStateWithNoShaderOn) {
    diShdrSetAt_FaceTransparency(30);
    diShdrSetAt_FaceShininess(64);
    diShdrSetAt_FaceColorBack(_Dcolor{0, 255, 0});
    // The percentage is stored apart from the colour, as specular = 0.5; the two are multiplied
    // only when the kind sends them, which gives the 0.5 read at the end.
    diShdrSetAt_FaceColorSpecular(50, _Dcolor{255, 255, 255});
    EXPECT_NEAR(pub()->face.transparency, 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(pub()->face.shininess, 64.0f);
    EXPECT_FLOAT_EQ(pub()->face.back.g, 1.0f);
    EXPECT_FLOAT_EQ(pub()->face.specular, 0.5f);
    EXPECT_EQ(programInUse(), 0u);
    faceOn();
    EXPECT_NEAR(uniformF("qmuAlpha", 1)[0], 0.7f, 1e-6) << "the kind sends the stored values";
    EXPECT_FLOAT_EQ(uniformF("qmuBackColor", 3)[1], 1.0f);
    EXPECT_NEAR(uniformF("qmuSpecularColor", 3)[0], 0.5f, 1e-6);
}

// A face seen from its back shows the back colour the host set, both through the back-colour
// setter and through the whole face material.
TEST_F(Setters, TheBackOfAFaceShowsTheBackColour) {
    pub()->lights[0] = disptest::whiteLight(0, 0, -1);
    DspFaceVars& f = pub()->face;
    // Both sides start red, so a draw that ignores the new back colour or shows the front one
    // fails the checks at the end.
    f.front = {1, 0, 0};
    f.back = {1, 0, 0};
    f.diffuse = 1.0f;
    f.specular = 0.0f;
    f.emission = 0.0f;
    f.transparency = 0.0f;
    // Only the colour buffer is cleared between the two draws, so a depth test could reject the
    // second quad, which lies at the same depth as the first. Culling could drop a quad seen from
    // its back.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Wound clockwise on the screen, its normal away from the viewer: the back faces the eye.
    const auto backQuad = [] {
        glBegin(GL_QUADS);
        vertex(-1, -1, 0, 0, 0, -1);
        vertex(-1, 1, 0, 0, 0, -1);
        vertex(1, 1, 0, 0, 0, -1);
        vertex(1, -1, 0, 0, 0, -1);
        glEnd();
    };
    faceOn();
    diShdrSetAt_FaceColorBack(_Dcolor{0, 255, 0});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    backQuad();
    const disptest::Rgba bySetter = pixel(32, 32);
    f.back = {0, 0, 1};
    // The shader is still on and f.back was written directly, so it takes this call to bring the
    // new colour to the program.
    diShdrSetAt_Face();
    glClear(GL_COLOR_BUFFER_BIT);
    backQuad();
    const disptest::Rgba byMaterial = pixel(32, 32);
    diShdrOff();
    EXPECT_TRUE(bySetter.g > 150 && bySetter.r < 40 && bySetter.b < 40) << bySetter;
    EXPECT_TRUE(byMaterial.b > 150 && byMaterial.r < 40 && byMaterial.g < 40) << byMaterial;
}

TEST_F(Setters, MatrixModesOutsideTheTableDoNothing) {
    faceOn();
    const std::vector<float> mv = uniformF("qmuModelViewMat", 16);
    const std::vector<float> pmv = uniformF("qmuProjModelViewMat", 16);
    // Stored by rows, with the translation in the fourth column: a scale of 2 and a shift of 1
    // along each axis. It differs from the matrix in place, so a mode that wrongly took effect
    // would show.
    _Dmatrix3 m = {0, {0, 0, 0}, {{2, 0, 0, 1}, {0, 2, 0, 1}, {0, 0, 2, 1}}};
    for (int mode : {3, -1}) {
        diShdrSetMat(m, mode);
        EXPECT_EQ(uniformF("qmuModelViewMat", 16), mv) << mode;
        EXPECT_EQ(uniformF("qmuProjModelViewMat", 16), pmv) << mode;
    }
    diShdrSetMat(m, 0);
    EXPECT_FLOAT_EQ(uniformF("qmuModelViewMat", 16)[0], 2.0f) << "mode 0 composes with the view";
    // The uniform is stored by columns, so the x shift, m[0][3] here, is read back at index 12.
    EXPECT_FLOAT_EQ(uniformF("qmuModelViewMat", 16)[12], 1.0f) << "translation in the fourth column";
    diShdrSetMat(m, 1);
    EXPECT_NE(uniformF("qmuProjModelViewMat", 16), pmv);
}

TEST_F(Setters, TheModelViewHasTheEyeAtTheOrigin) {
    faceOn();
    const std::vector<float> mv = uniformF("qmuModelViewMat", 16);
    // Index 14 is the z translation: the ordinary matrix moves the scene back by the eye distance,
    // while the second form, checked below, has no such shift.
    EXPECT_FLOAT_EQ(mv[14], -pub()->curVu->eye);
    diShdrSetMat_ModelView2();
    EXPECT_FLOAT_EQ(uniformF("qmuModelViewMat", 16)[14], 0.0f);
}

TEST_F(Setters, WithTheEchoOffOnlyTheEchoFlagIsSent) {
    faceOn();
    // A uniform starts at 0, so it is set to 5 first; the 0 read later then proves that the call
    // wrote it.
    DspShdrActive->setUniform("qmuRTEcho", 5);
    ASSERT_EQ(uniformI("qmuRTEcho"), 5);
    // Serves as a marker: binding textures to other units would move the active unit away from 2.
    glActiveTexture(GL_TEXTURE2);
    QmGLResetStates();
    diShdrSetRTEcho();
    EXPECT_EQ(uniformI("qmuRTEcho"), 0);
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE2) << "no echo samplers bound";
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(Setters, NothingReachesTheGPUWithNoShaderOnOrBelowLevel20) {
    faceOn();
    const std::vector<float> before = uniformF("qmuColor", 3);
    // Uniform values live in the program object and outlast diShdrOff. Keeping the name lets the
    // test put the program back with plain GL and read what it holds.
    const GLuint p = programInUse();
    diShdrOff();
    diShdrSetColor(_Dcolor{1, 2, 3});
    diShdrSetUniform("qmuShininess", 3.0f);
    glUseProgram(p);
    EXPECT_EQ(uniformF("qmuColor", 3), before);
    glUseProgram(0);
    faceOn();
    const i32 level = LgDisplayLevel;
    // The shader stays on here, so only the level can stop the call. The level goes back before
    // the uniform is read.
    LgDisplayLevel = 15;
    diShdrSetColor(_Dcolor{1, 2, 3});
    LgDisplayLevel = level;
    EXPECT_EQ(uniformF("qmuColor", 3), before);
}

// Catalogue rows: known display-state values, switch on, read the row's uniforms back.
struct RowCase {
    const char* what;
    PkDi::LeShaderType kind;
    const char* uniform;
    // Its length also sets how many components are read back, so it must match the uniform's size.
    std::vector<float> want;
    // Rows that leave this out run from level 20; a row with 32 is skipped on a lower context.
    int minLevel = 20;
};

class Catalogue : public Setters, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        Setters::SetUp();
        if (IsSkipped()) return;
        DspFaceVars& f = pub()->face;
        f.front = {1.0f, 0.5f, 0.25f};
        f.back = {0.0f, 1.0f, 0.0f};
        f.specColor = {1.0f, 1.0f, 1.0f};
        f.diffuse = 0.5f;
        f.specular = 0.25f;
        f.shininess = 30.0f;
        f.transparency = 0.2f;
        f.emission = 0.4f;
        pub()->wireColorF[0] = 0.1f;
        pub()->wireColorF[1] = 0.2f;
        pub()->wireColorF[2] = 0.3f;
        // An identity with a shift of (7, 8, 9), which face_model expects at indices 12 to 14 of
        // the uniform.
        pub()->mat.obj = {0, {0, 0, 0}, {{1, 0, 0, 7}, {0, 1, 0, 8}, {0, 0, 1, 9}}};
        pub()->shdr.hiddenFade = 1;
        pub()->shdr.pointSize = 6;
        // A fade of 40 per cent gives the alpha of 0.6 that silhouette_faded and points_faded
        // expect.
        LgDispHiddenFade = 40;
        LgCutHighLight = 1;
        LgCutHiLightColor = {255, 0, 51};
        pub()->screen.sectClipMode = 2;
    }
    // Also runs when SetUp has skipped the test. The Lg globals are not part of the fixture
    // object, so they would carry over into later tests.
    void TearDown() override {
        LgDispHiddenFade = 0;
        LgCutHighLight = 0;
        LgCutHiLightColor = {0, 0, 0};
        Setters::TearDown();
    }
};

TEST_P(Catalogue, SendsTheRowsValues) {
    const RowCase& c = GetParam();
    if (LgDisplayLevel < c.minLevel) GTEST_SKIP() << "needs GL level " << c.minLevel;
    diShdrOn(c.kind);
    ASSERT_NE(programInUse(), 0u);
    // A single value whose uniform name contains "Mode" is read as an integer. The size check
    // matters: qmuModelMat contains "Mode" too, but has 16 values and must be read as floats. A
    // new row with one float and such a name would be read wrongly.
    if (c.want.size() == 1 && std::string(c.uniform).find("Mode") != std::string::npos) {
        EXPECT_EQ(uniformI(c.uniform), static_cast<int>(c.want[0]));
        return;
    }
    const std::vector<float> got = uniformF(c.uniform, c.want.size());
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-5) << c.uniform << "[" << i << "]";
}

using K = PkDi::LeShaderType;
// The expected values follow from Catalogue's SetUp. Face colour is front times diffuse, 0.5 * {1,
// 0.5, 0.25}; alpha is 1 - 0.2 = 0.8; the STL emission is half of 0.4; the cut colour's blue is 51
// / 255 = 0.2. Arrow gives a black back although the state holds green, and Marker leaves the
// colour at the zeros a uniform starts with.
INSTANTIATE_TEST_SUITE_P(
    Rows, Catalogue,
    ::testing::Values(RowCase{"face_colour", K::Face, "qmuColor", {0.5f, 0.25f, 0.125f}},
                      RowCase{"face_back", K::Face, "qmuBackColor", {0, 1, 0}},
                      RowCase{"face_specular", K::Face, "qmuSpecularColor", {0.25f, 0.25f, 0.25f}},
                      RowCase{"face_shininess", K::Face, "qmuShininess", {30}},
                      RowCase{"face_alpha", K::Face, "qmuAlpha", {0.8f}},
                      RowCase{"face_emission", K::Face, "qmuEmission", {0.4f}},
                      RowCase{"face_model", K::Face, "qmuModelMat", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1}},
                      RowCase{"stl_half_emission", K::STL, "qmuEmission", {0.2f}, 32},
                      RowCase{"quad2_unscaled", K::Quad2, "qmuColor", {1.0f, 0.5f, 0.25f}},
                      RowCase{"quad3_scaled", K::Quad3, "qmuColor", {0.5f, 0.25f, 0.125f}},
                      RowCase{"silhouette_faded", K::Silhouette, "qmuAlpha", {0.6f}, 32},
                      RowCase{"points_faded", K::Points, "qmuAlpha", {0.6f}},
                      // point size 6 on a view of size 4: (6 x 0.5 + 1) x (4 x 0.005)
                      RowCase{"points_scale", K::Points, "qmuScale", {0.08f}},
                      RowCase{"edge_wire_colour", K::Edge, "qmuColor", {0.1f, 0.2f, 0.3f}},
                      RowCase{"edge_clipped_mode", K::Edge, "qmuDspSectClpdMode", {2}},
                      RowCase{"cut_colour", K::Cut, "qmuCutHiLightColor", {1.0f, 0.0f, 0.2f}},
                      RowCase{"hilight_scale", K::FaceHilight, "qmuScale", {10.0f}},
                      RowCase{"hilight_noise_scale", K::FaceHilight, "qmuNoiseScale", {0.25f}},
                      RowCase{"zheight_range", K::ZHeight, "qmuFront", {4.0f}},
                      RowCase{"arrow_without_back", K::Arrow, "qmuBackColor", {0, 0, 0}},
                      RowCase{"marker_sends_nothing", K::Marker, "qmuColor", {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Setters, TheHighlightNoiseSitsOnUnit12) {
    diShdrOn(PkDi::LeShaderType::FaceHilight);
    ASSERT_NE(LgNoiseId, 0u);
    // The sampler uniform holds the unit's number, not the texture's name, so the texture bound to
    // that unit is checked separately below.
    EXPECT_EQ(uniformI("qmuNoiseMap"), 12);
    glActiveTexture(GL_TEXTURE12);
    GLint bound = 0;
    // This query answers for the active unit only, hence the switch to unit 12 before it and back
    // to 0 after.
    glGetIntegerv(GL_TEXTURE_BINDING_3D, &bound);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(static_cast<u32>(bound), LgNoiseId);
}

}  // namespace
