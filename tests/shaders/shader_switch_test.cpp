#include <gtest/gtest.h>

#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

namespace {

// No context is current in the CPU tests: switching a kind on must leave GL alone.
TEST(ShaderSwitchWithoutContext, MakesNothingAndStaysOff) {
    const i32 level = LgDisplayLevel;
    LgDisplayLevel = 21;
    diShdrOn(PkDi::LeShaderType::Face);
    _Dmatrix3 m{};
    diShdrOn(PkDi::LeShaderType::Quad3, m, 1);
    EXPECT_EQ(LgDspShdrActiveId, 0u);
    diShaderOff();
    LgDisplayLevel = level;
}

}  // namespace
