#include <gtest/gtest.h>

#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "entity_fixture.h"
#include "shaders/shader_layer.h"
#include "white_light.h"

namespace {

using PkDi::LeShaderType;
using shadertest::EntityGlTest;

class Switching : public EntityGlTest {};

TEST_F(Switching, KindSixBuildsOnceAndReappliesItsProgram) {
    diShaderOn(6);
    ASSERT_NE(LgDspShdrActiveId, 0u);
    PkDi::Shader* face = PkDi::shdrEntityCache().at(6);
    EXPECT_EQ(face->Name(), "Face");
    EXPECT_TRUE(face->Program()->linked()) << shadertest::shaderLog(static_cast<GLuint>(face->Program()->id()));
    EXPECT_EQ(programInUse(), static_cast<GLuint>(face->Program()->id()));
    diShdrOff();
    EXPECT_EQ(LgDspShdrActiveId, 0u);
    EXPECT_EQ(programInUse(), 0u);
    diShdrOn(LeShaderType::Face);
    EXPECT_EQ(PkDi::shdrEntityCache().at(6), face) << "one object per kind";
    EXPECT_EQ(programInUse(), static_cast<GLuint>(face->Program()->id()));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Switching, UnknownKindsChangeNothing) {
    diShaderOn(6);
    const u32 id = LgDspShdrActiveId;
    for (int k : {34, -1, 1000}) {
        diShaderOn(k);
        EXPECT_EQ(LgDspShdrActiveId, id) << k;
        EXPECT_EQ(PkDi::shdrEntityCache().count(k), 0u) << k;
    }
}

TEST_F(Switching, AfterDelAllANewObjectTakesTheCachedProgram) {
    diShaderOn(6);
    PkDi::Shader* first = PkDi::shdrEntityCache().at(6);
    PkDi::GLSLProgram* program = first->Program();
    const size_t programs = PkDi::shdrProgramCache().size();
    diShdrDelAll();
    EXPECT_TRUE(PkDi::shdrEntityCache().empty());
    diShaderOn(6);
    EXPECT_EQ(PkDi::shdrEntityCache().at(6)->Program(), program) << "nothing compiled";
    EXPECT_EQ(PkDi::shdrProgramCache().size(), programs);
}

TEST_F(Switching, AfterDelAllTheNewObjectSendsEveryValueAgain) {
    diShaderOn(6);
    const std::vector<float> colour = uniformF("qmuColor", 3);
    // A host wrote the uniform itself; the program's record of what it was sent is stale.
    glUniform3f(glGetUniformLocation(programInUse(), "qmuColor"), 0.125f, 0.25f, 0.5f);
    diShaderOn(6);
    ASSERT_FLOAT_EQ(uniformF("qmuColor", 3)[2], 0.5f) << "an unchanged value is not sent again";
    diShdrDelAll();
    diShaderOn(6);
    EXPECT_EQ(uniformF("qmuColor", 3), colour);
}

TEST_F(Switching, ShaderOffSelectsUnitZeroOnlyWhenAShaderIsOn) {
    glActiveTexture(GL_TEXTURE3);
    QmGLResetStates();
    diShaderOff();
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE3) << "no shader on: nothing happens";
    diShaderOn(6);
    glActiveTexture(GL_TEXTURE3);
    QmGLResetStates();
    diShaderOff();
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE0);
    EXPECT_EQ(LgDspShdrActiveId, 0u);
    EXPECT_EQ(programInUse(), 0u);
}

TEST_F(Switching, BelowLevel20NothingIsTouched) {
    LgDisplayLevel = 15;
    diShaderOn(6);
    EXPECT_EQ(LgDspShdrActiveId, 0u);
    EXPECT_EQ(programInUse(), 0u);
    EXPECT_TRUE(PkDi::shdrEntityCache().empty());
    LgDspShdrActiveId = 5;   // a record left over
    diShaderOff();
    EXPECT_EQ(LgDspShdrActiveId, 5u) << "diShaderOff does nothing below 20";
    diShdrOff();
    EXPECT_EQ(LgDspShdrActiveId, 0u) << "diShdrOff clears the record at any level";
    LgDisplayLevel = shadertest::contextLevel();
}

TEST_F(Switching, EveryKindSwitchesOnWhereItLinks) {
    for (int k = 0; k < PkDi::kShaderKinds; ++k) {
        if (LgDisplayLevel < 32 && (k == 12 || k == 13 || k == 14 || k == 24 || k == 26)) continue;
        diShaderOn(k);
        ASSERT_EQ(PkDi::shdrEntityCache().count(k), 1u) << k;
        PkDi::Shader* s = PkDi::shdrEntityCache().at(k);
        EXPECT_TRUE(s->Program()->linked()) << s->Name() << shadertest::shaderLog(static_cast<GLuint>(s->Program()->id()));
        EXPECT_EQ(programInUse(), static_cast<GLuint>(s->Program()->id())) << s->Name();
        diShaderOff();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A host material in one flat colour, on the test material sources (positions as given).
class FlatMaterial : public PkDi::Material {
public:
    explicit FlatMaterial(_Dcolorf c) : colour_(c) { Init(0, "TestMaterial"); }
    void AddUniValues() override {
        AddUniValue("qmuMatColor", colour_);
        AddUniValue("qmuMatIndex", Idx());
    }
    std::vector<int> GetUtilModules() const override { return {}; }
    int GetLightModel() const override { return -1; }
    PkDi::Material* Clone() const override { return new FlatMaterial(*this); }

private:
    _Dcolorf colour_;
};

// Faces drawn one after another as bands 8 pixels wide, each switching its shader on: two
// host materials on one program and two entity kinds with programs of their own.
class Alternation : public EntityGlTest {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        if (IsSkipped()) return;
        diModExit();
        ASSERT_TRUE(diModInit());
        pub()->shdr.sharedMaterial = 0;
        PkDi::diMaterialRegister("Red", new FlatMaterial({1, 0, 0}));
        PkDi::diMaterialRegister("Green", new FlatMaterial({0, 1, 0}));
        disptest::soleWhiteLight(pub(), 0.0f, 0.0f, -1.0f);
        pub()->face.specular = 0.0f;
        pub()->face.emission = 0.0f;
        pub()->face.transparency = 0.0f;
        applyView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    void TearDown() override {
        if (LgDisplayLevel >= 20) {
            diShdrDelAllShaders();
            diModExit();
        }
        EntityGlTest::TearDown();
    }
    // Band b (0 to 7) in the coordinates each shader maps: normalised for the materials,
    // pixels for the screen quad, world units (4 across the window) for the face kind.
    static void band(int b, float x0, float width) {
        const float a = x0 + b * width, c = a + width;
        glBegin(GL_QUADS);
        vertex(a, x0, 0, 0, 0, 1);
        vertex(c, x0, 0, 0, 0, 1);
        vertex(c, x0 + 8 * width, 0, 0, 0, 1);
        vertex(a, x0 + 8 * width, 0, 0, 0, 1);
        glEnd();
    }
    static void material(int b, int id, const char* name) {
        diShdrMaterialOn(id, name);
        band(b, -1.0f, 0.25f);
    }
    // Kind 6 with the front colour given through the face setter, or as the display state holds it.
    static void face(int b, const _Dcolor* front) {
        diShaderOn(6);
        if (front) diShdrSetAt_FaceColorFront(100, *front);
        band(b, -2.0f, 0.5f);
    }
    static void screenQuad(int b, const _Dcolor* front) {
        diShdrOn(LeShaderType::Quad2, LgIdentMat, 2);
        if (front) diShdrSetAt_FaceColorFront(100, *front);
        band(b, 0.0f, 8.0f);
    }
    disptest::Rgba bandColour(int b) { return pixel(b * 8 + 4, 32); }
};

TEST_F(Alternation, EachFaceShowsItsOwnColours) {
    const _Dcolor blue{0, 0, 255}, yellow{255, 255, 0}, cyan{0, 255, 255}, white{255, 255, 255};
    material(0, 1, "Red");
    face(1, &blue);
    material(2, 2, "Green");      // the program the red copy used, with other values
    screenQuad(3, &yellow);
    material(4, 1, "Red");        // back to the values that program held two faces ago
    face(5, nullptr);             // the face kind takes the yellow the screen quad left in the state
    material(6, 2, "Green");
    screenQuad(7, &white);
    diShdrOff();
    const disptest::Rgba want[8] = {disptest::rgba(255, 0, 0),   disptest::rgba(0, 0, 255),
                                    disptest::rgba(0, 255, 0),   disptest::rgba(255, 255, 0),
                                    disptest::rgba(255, 0, 0),   disptest::rgba(255, 255, 0),
                                    disptest::rgba(0, 255, 0),   disptest::rgba(255, 255, 255)};
    for (int b = 0; b < 8; ++b) EXPECT_TRUE(disptest::near(bandColour(b), want[b], 2)) << b << " " << bandColour(b);
    // Once more over the same bands, each face now following a different one than before.
    glClear(GL_COLOR_BUFFER_BIT);
    screenQuad(0, &cyan);
    material(1, 2, "Green");
    face(2, &white);
    material(3, 1, "Red");
    face(4, &blue);
    screenQuad(5, &white);        // the state back at what the face kind took before its setter
    material(6, 1, "Red");
    face(7, nullptr);             // white again, while the face program holds the blue sent last
    diShdrOff();
    const disptest::Rgba again[8] = {disptest::rgba(0, 255, 255), disptest::rgba(0, 255, 0),
                                     disptest::rgba(255, 255, 255), disptest::rgba(255, 0, 0),
                                     disptest::rgba(0, 0, 255),   disptest::rgba(255, 255, 255),
                                     disptest::rgba(255, 0, 0),   disptest::rgba(255, 255, 255)};
    for (int b = 0; b < 8; ++b) EXPECT_TRUE(disptest::near(bandColour(b), again[b], 2)) << b << " " << bandColour(b);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
