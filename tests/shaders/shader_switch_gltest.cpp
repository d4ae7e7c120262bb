#include <gtest/gtest.h>

#include "entity_fixture.h"
#include "shaders/shader_layer.h"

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

}  // namespace
