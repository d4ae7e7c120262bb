/*
 * Checks how the vendor, version and extension texts, together with a level bound, decide the
 * display level, the feature flags and the tables of draw functions. The tests make no GL context:
 * they store the texts through diGLStringsStore and then run the decision on them. The results are
 * process-wide globals, so a test first puts them in a known state and afterwards resets them and
 * frees the stored texts. Two tables of cases drive the level and the pixel-lighting default, and
 * a last test runs the level rule by itself.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "gl/context/fbo_avail.h"
#include "disp/globals.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl/context/context_strings.h"

namespace {

// Set-up and utility tables are separate choices because they do not switch at the same level:
// level 20 already has the shader utilities but still has the NULL vertex set-up.
enum Setup { kNull, kGL30 };
enum Util { k15, kShader };
// The values index the multi array in DecidesTheLevelFlagsAndTables, so both must keep the same
// order.
enum Multi { kNone, kAti, kGl };

// Cases are filled by position, and the ten expected numbers share one type, so two swapped values
// still compile. A bound of 0 means no bound.
struct LevelCase {
    const char* vendor;
    const char* version;
    const char* extensions;
    i32 bound;
    // expected
    i32 level, card, oldIntel, vbo, inst, fbo, geom, samples, rect, texType;
    Setup setup;
    Util util;
    Multi multi;
};

// GoogleTest prints the parameter with this operator, so a failing case shows its texts and bound.
std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << c.vendor << " " << c.version << " bound " << c.bound;
}

// The globals as they stand before any level is decided.
void resetLevelGlobals() {
    LgDisplayLevel = 0;
    LgGraphicCardType = 3;
    LgOldIntelCard = 0;
    // Starts at 1 on purpose: a case that expects 0, such as Intel 1.5, passes only if the
    // decision clears the flag itself.
    LgVBODisp = 1;
    LgInstArraysEnable = LgFrameBufferEnable = LgGeomShdrEnable = 0;
    LgAntiAliasSamples = 0;
    LgGLRectTexture = 0;
    LgGLTextureType = GL_TEXTURE_2D;
    LgDspSetup = {diVertexSetupFace_NULL, diVertexSetupFacets_NULL, diVertexSetupWire_NULL, diVertexAtVert_NULL,
                  diVertexAtNorm_NULL,    diVertexAtCurv_NULL,      diVertexAtText_NULL,     diVertexAtOff_NULL};
    LgDspUtil = {diLighting_NULL, nullptr};
    diMultiDrawArrays = nullptr;
    diFBOAvailForget();
}

class GlLevel : public ::testing::TestWithParam<LevelCase> {
protected:
    void TearDown() override {
        // resetLevelGlobals does not touch the bound, so it is cleared here; otherwise the last
        // case's bound would limit later tests.
        LgDisplayLevelConfig = 0;
        resetLevelGlobals();
        diGLStringsFree();
    }
};

TEST_P(GlLevel, DecidesTheLevelFlagsAndTables) {
    const LevelCase& c = GetParam();
    resetLevelGlobals();
    LgDisplayLevelConfig = c.bound;
    ASSERT_EQ(diGLStringsStore(0, DglStringsIn{c.vendor, "renderer", c.version, c.extensions, nullptr}), 0);
    diDispCardGLLevelInit();
    EXPECT_EQ(LgDisplayLevel, c.level);
    EXPECT_EQ(LgGraphicCardType, c.card);
    EXPECT_EQ(LgOldIntelCard, c.oldIntel);
    EXPECT_EQ(LgVBODisp, c.vbo);
    EXPECT_EQ(LgInstArraysEnable, c.inst);
    EXPECT_EQ(LgFrameBufferEnable, c.fbo);
    EXPECT_EQ(LgGeomShdrEnable, c.geom);
    EXPECT_EQ(LgAntiAliasSamples, c.samples);
    EXPECT_EQ(LgGLRectTexture, c.rect);
    EXPECT_EQ(LgGLTextureType, c.texType);
    // A few entries stand for the whole table; atText is compared only for the GL 3.0 set.
    if (c.setup == kNull) {
        EXPECT_EQ(LgDspSetup.setupFace, diVertexSetupFace_NULL);
        EXPECT_EQ(LgDspSetup.atOff, diVertexAtOff_NULL);
    } else {
        EXPECT_EQ(LgDspSetup.setupFace, diVertexSetupFace_GL_30);
        EXPECT_EQ(LgDspSetup.atText, diVertexAtText_GL_30);
        EXPECT_EQ(LgDspSetup.atOff, diVertexAtOff_GL_30);
    }
    if (c.util == k15) {
        EXPECT_EQ(LgDspUtil.lighting, diLighting_GL_15);
        EXPECT_EQ(LgDspUtil.setAtFace, ddSetAt_Face);
    } else {
        EXPECT_EQ(LgDspUtil.lighting, diLighting_NULL);
        EXPECT_EQ(LgDspUtil.setAtFace, diShdrSetAt_Face);
    }
    const DmultiDrawFn multi[] = {nullptr, diMultiDrawArrays_ATI, diMultiDrawArrays_GL};
    EXPECT_EQ(diMultiDrawArrays, multi[c.multi]);
    // Vertex buffers are on only with the set-up and the multi-range draw they need.
    if (LgVBODisp) {
        EXPECT_EQ(LgDspSetup.setupFace, diVertexSetupFace_GL_30);
        EXPECT_NE(diMultiDrawArrays, nullptr);
    }
}

const char* const kInstGeom = "GL_ARB_instanced_arrays GL_EXT_geometry_shader4";
constexpr i32 k2D = GL_TEXTURE_2D;
constexpr i32 kRect = GL_TEXTURE_RECTANGLE_ARB;

// The card numbers are 0 for Intel, 1 for ATI, 2 for NVIDIA and 3 for the rest. Letter case does
// not count, and "Atlas" gives 3 although it begins with "At". Version 2.1 gives NVIDIA level 21,
// but Intel falls to 20 with the old-card flag set; Intel 1.5 leaves that flag at 0. A bound can
// lower a level but not raise it: 4.6.0 with bound 20 gives 20, while 2.1 with bound 32 stays at
// 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlLevel,
    ::testing::Values(
        // Intel needs 3.1 for level 21; others 2.1.
        LevelCase{"Intel Open Source", "3.1 Mesa", "", 0, 21, 0, 0, 1, 0, 0, 0, 2, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"NVIDIA Corporation", "3.1.0", kInstGeom, 0, 21, 2, 0, 1, 1, 0, 1, 2, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"intel", "2.1", "", 0, 20, 0, 1, 0, 0, 0, 0, 2, 1, k2D, kNull, kShader, kNone},
        LevelCase{"NVIDIA", "2.1", "", 0, 21, 2, 0, 1, 0, 0, 0, 2, 1, k2D, kGL30, kShader, kGl},
        // Instanced arrays are core from 3.3; at 3.2 they need the extension.
        LevelCase{"INTEL", "3.2", "", 0, 32, 0, 0, 1, 0, 1, 1, 4, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"INTEL", "3.2", "GL_ARB_instanced_arrays", 0, 32, 0, 0, 1, 1, 1, 1, 4, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"Intel", "1.5", "", 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, k2D, kNull, k15, kNone},
        // ATI gets one draw call per range.
        LevelCase{"ATI Technologies Inc.", "3.3.0", "", 0, 32, 1, 0, 1, 1, 1, 1, 4, 1, k2D, kGL30, kShader, kAti},
        LevelCase{"ati", "2.1", "", 0, 21, 1, 0, 1, 0, 0, 0, 2, 1, k2D, kGL30, kShader, kAti},
        LevelCase{"Atlas", "4.5", "", 0, 32, 3, 0, 1, 1, 1, 1, 4, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"Mesa/X.org", "2.0 Mesa", "", 0, 20, 3, 0, 0, 0, 0, 0, 2, 1, k2D, kNull, kShader, kNone},
        // Below 20 the rectangle extension decides the texture target.
        LevelCase{"Mesa", "1.4", "", 0, 15, 3, 0, 0, 0, 0, 0, 0, 0, k2D, kNull, k15, kNone},
        LevelCase{"Mesa", "1.4", "GL_ARB_texture_rectangle", 0, 15, 3, 0, 0, 0, 0, 0, 0, 1, kRect, kNull, k15,
                  kNone},
        // A bound lowers the level.
        LevelCase{"Mesa", "4.6.0", "", 20, 20, 3, 0, 0, 0, 0, 0, 2, 1, k2D, kNull, kShader, kNone},
        LevelCase{"Mesa", "4.6.0", "", 32, 32, 3, 0, 1, 1, 1, 1, 4, 1, k2D, kGL30, kShader, kGl},
        LevelCase{"Mesa", "2.1", "", 32, 21, 3, 0, 1, 0, 0, 0, 2, 1, k2D, kGL30, kShader, kGl},
        // Off-list bounds take the row of the highest listed level below them.
        LevelCase{"Mesa", "4.6.0", "GL_ARB_texture_rectangle", 11, 11, 3, 0, 0, 0, 0, 0, 0, 0, k2D, kNull, k15,
                  kNone},
        LevelCase{"Mesa", "4.6.0", kInstGeom, 25, 25, 3, 0, 1, 1, 0, 1, 2, 1, k2D, kGL30, kShader, kGl}));

// The pixel-lighting byte: the level's default replaces "not decided" (-1).
struct LightingCase {
    const char* version;
    int8_t before;
    int8_t after;
};

class PixelLighting : public ::testing::TestWithParam<LightingCase> {
protected:
    void TearDown() override {
        // The visual environment is not among the globals that resetLevelGlobals covers, so it is
        // restored separately.
        LgVisualEnv = diVisualEnvDefaults();
        resetLevelGlobals();
        diGLStringsFree();
    }
};

TEST_P(PixelLighting, TakesTheLevelsDefaultWhenUndecided) {
    const LightingCase& c = GetParam();
    resetLevelGlobals();
    // Written and read back as a signed byte, so that -1 compares as -1 whatever the signedness of
    // the array's element type.
    reinterpret_cast<int8_t&>(LgVisualEnv.sw[kVisPixelLighting]) = c.before;
    diGLStringsStore(0, DglStringsIn{"Mesa", "r", c.version, "", nullptr});
    diDispCardGLLevelInit();
    EXPECT_EQ(static_cast<int8_t>(LgVisualEnv.sw[kVisPixelLighting]), c.after);
}

// An undecided byte becomes 1 for version 4.5 and 0 for 2.1 and 2.0. A decided value stays, as 0
// does at 4.5 and 2 does at 2.0. Version 1.5 is the exception: a decided 2 is still replaced by 0.
INSTANTIATE_TEST_SUITE_P(Cases, PixelLighting,
                         ::testing::Values(LightingCase{"4.5", -1, 1}, LightingCase{"4.5", 0, 0},
                                           LightingCase{"2.1", -1, 0}, LightingCase{"2.0", 2, 2},
                                           LightingCase{"2.0", -1, 0}, LightingCase{"1.5", 2, 0}));

// Version 4.6 would turn instanced arrays on and pick a draw function in the full set-up. Finding
// 0 and null here shows that diDispCardGLLevel leaves those to diDispCardGLLevelInit.
TEST(GlLevelRule, AloneSetsOnlyTheLevelAndTheCard) {
    resetLevelGlobals();
    diGLStringsStore(0, DglStringsIn{"NVIDIA", "r", "4.6", "", nullptr});
    diDispCardGLLevel();
    EXPECT_EQ(LgDisplayLevel, 32);
    EXPECT_EQ(LgGraphicCardType, 2);
    EXPECT_EQ(LgInstArraysEnable, 0);
    EXPECT_EQ(diMultiDrawArrays, nullptr);
    // A plain TEST has no tear-down, so it has to clean the globals and texts itself.
    resetLevelGlobals();
    diGLStringsFree();
}

}  // namespace
