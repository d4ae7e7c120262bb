/*
 * Feeds face attribute records to diSetAt_Face and checks both results: the published face
 * variables and the material and light-model state that GL reports back. The fixture installs
 * ddSetAt_Face as the face handler before a test starts, so the GL side follows from the same
 * call. The outcome also depends on shared state, namely pass code, face display mode, hidden
 * fade, back-face switch and option query, which tests set before the call.
 */
#include <cstring>

#include "attrib_gl_fixture.h"
#include "disp/attrib.h"
#include "disp/config.h"
#include "disp/passes.h"
#include "disp/vbo.h"

namespace {
using attribtest::AttribGlTest;

// Coefficients and transparency are whole percentages, so diffuse 50 is expected back as 0.5,
// while shininess 30 passes through unscaled. The memset gives members not assigned below a
// defined zero.
DfaceDspAt face(u8 transparency, u8 diffuse, u8 twoSided) {
    DfaceDspAt r;
    std::memset(&r, 0, sizeof r);
    r.twoSided = twoSided;
    r.shininess = 30;
    r.transparency = transparency;
    r.diffuse = diffuse;
    r.specular = 80;
    r.emission = 10;
    r.front = {200, 100, 50};
    r.back = {0, 255, 0};
    r.specColor = {255, 255, 255};
    return r;
}

bool twoSidedLighting() {
    GLint v;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &v);
    return v != 0;
}

// Answers yes to option 6 alone. As the option query it keeps a two-sided face with transparency
// 40 from turning two-sided lighting on.
i32 optionSix(i32 option) { return option == 6; }

class FaceAttrib : public AttribGlTest {
protected:
    void SetUp() override {
        AttribGlTest::SetUp();
        LgDspUtil.setAtFace = ddSetAt_Face;
    }
    void TearDown() override {
        // This global is raised to 70 by one test and would otherwise carry over into the next.
        LgDispHiddenFade = 0;
        AttribGlTest::TearDown();
    }
    const DspFaceVars& F() const { return pub()->face; }
};

TEST_F(FaceAttrib, OpaqueFaceTakesItsOwnBackColour) {
    const DfaceDspAt r = face(0, 50, 0);
    EXPECT_EQ(diSetAt_Face(&r), 0);
    EXPECT_FLOAT_EQ(F().diffuse, 0.5f);
    EXPECT_FLOAT_EQ(F().specular, 0.8f);
    EXPECT_FLOAT_EQ(F().emission, 0.1f);
    EXPECT_FLOAT_EQ(F().shininess, 30.0f);
    EXPECT_FLOAT_EQ(F().front.r, 200 / 255.0f);
    EXPECT_FLOAT_EQ(F().back.g, 1.0f);
    EXPECT_FLOAT_EQ(F().back.r, 0.0f);
    EXPECT_EQ(F().curTransparent, 0);
    EXPECT_FALSE(twoSidedLighting());

    float m[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, m);
    // GL receives coefficient times colour: 0.5 * 200 / 255 is about 0.392.
    EXPECT_FLOAT_EQ(m[0], 0.5f * 200 / 255.0f);
    EXPECT_FLOAT_EQ(m[3], 1.0f);
    glGetMaterialfv(GL_BACK, GL_DIFFUSE, m);
    EXPECT_FLOAT_EQ(m[1], 0.5f);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, m);
    EXPECT_FLOAT_EQ(m[0], 30.0f);
}

TEST_F(FaceAttrib, TransparentFaceIsTwoSidedWithAShadedBack) {
    const DfaceDspAt r = face(40, 50, 0);
    diSetAt_Face(&r);
    EXPECT_FLOAT_EQ(F().transparency, 0.4f);
    EXPECT_EQ(F().curTransparent, 1);
    // The record's own back colour {0, 255, 0} is ignored here; the back gets 100 / 255 red and 50
    // / 255 green.
    EXPECT_FLOAT_EQ(F().back.r, F().front.r * 0.5f) << "half the front colour";
    EXPECT_FLOAT_EQ(F().back.g, F().front.g * 0.5f);
    EXPECT_TRUE(twoSidedLighting());
    float m[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, m);
    // Alpha is one minus the transparency: 1 - 0.4.
    EXPECT_FLOAT_EQ(m[3], 0.6f);
}

TEST_F(FaceAttrib, PassAndDisplayModeDecideTheTransparency) {
    const DfaceDspAt r = face(40, 50, 0);
    LgDispHiddenFade = 70;
    pub()->pass.passCode = kPassFacetsThruFace;
    diSetAt_Face(&r);
    EXPECT_FLOAT_EQ(F().transparency, 0.7f) << "facets seen through faces";
    pub()->pass.passCode = kPassGuiFacetsThruFace;
    // Even a record with transparency 0 gets 0.7 in this pass, so the fade replaces the record's
    // value and does not scale it.
    const DfaceDspAt opaque = face(0, 50, 0);
    diSetAt_Face(&opaque);
    EXPECT_FLOAT_EQ(F().transparency, 0.7f);
    // The fade is still 70 and the record still says 40, yet this pass and mode give an opaque
    // face.
    pub()->pass.passCode = kPassFaceOpaque;
    pub()->faceDispMode = kFaceModeEdges;
    diSetAt_Face(&r);
    EXPECT_FLOAT_EQ(F().transparency, 0.0f);
    EXPECT_EQ(F().curTransparent, 0);
}

TEST_F(FaceAttrib, TwoSidedLightingRule) {
    struct Case {
        u8 backFaces;
        bool hostSaysNo;
        u8 twoSided;
        u8 transparency;
        bool want;
    };
    // The back-face switch wins even over the host's refusal. Without it, a two-sided record or a
    // transparent one is enough, unless the host says no.
    const Case cases[] = {
        {0, false, 0, 0, false}, {1, false, 0, 0, true},  {1, true, 0, 0, true},
        {0, true, 1, 40, false}, {0, false, 1, 0, true}, {0, false, 0, 40, true},
    };
    for (const Case& c : cases) {
        diBackFacesSet(c.backFaces);
        LgDspPtrs.dspOptionQuery = c.hostSaysNo ? optionSix : nullptr;
        const DfaceDspAt r = face(c.transparency, 50, c.twoSided);
        diSetAt_Face(&r);
        EXPECT_EQ(twoSidedLighting(), c.want)
            << int(c.backFaces) << c.hostSaysNo << int(c.twoSided) << int(c.transparency);
    }
    diBackFacesSet(0);
}

}  // namespace
