/*
 * Checks which shader source and stage the PkDi lookups choose. The clip cases put a vendor, a
 * level and the clip setting into display globals before asking shdrUtilSource for module 10, and
 * their fixture resets those globals afterwards. The other tests pass a module id or light model
 * straight in, with a level, and compare the stage numbers and parts of the paths that come back.
 */
#include <gtest/gtest.h>

#include <string>

#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

namespace {

struct ClipCase {
    const char* vendor;
    int level;
    int enable;
    const char* stem;
};

class ClipChoice : public ::testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override {
        savedVendor_ = LgGLVendor;
        savedLevel_ = LgDisplayLevel;
    }
    void TearDown() override {
        LgGLVendor = savedVendor_;
        LgDisplayLevel = savedLevel_;
        // The setting goes back to 1 rather than to a saved value, so a case that ran with 0
        // leaves 1 for the next test.
        LgShdrClipEnable = 1;
    }
    char* savedVendor_ = nullptr;
    i32 savedLevel_ = 0;
};

TEST_P(ClipChoice, FollowsVendorLevelAndSetting) {
    const ClipCase& c = GetParam();
    std::string vendor = c.vendor;
    // The global points into this local string, so it holds only until the body ends; TearDown
    // then puts the old pointer back.
    LgGLVendor = vendor.data();
    LgDisplayLevel = c.level;
    LgShdrClipEnable = c.enable;
    // The level argument stays 32 and goes with the GL32 folder expected below, while the cases
    // vary LgDisplayLevel.
    const PkDi::StageSource s = PkDi::shdrUtilSource(10, 32);
    EXPECT_EQ(s.stage, 1);
    const std::string tail = std::string("/GL32/utilities/") + c.stem;
    // Without this check the unsigned subtraction below would wrap for a short path and substr
    // would throw.
    ASSERT_GE(s.path.size(), tail.size());
    EXPECT_EQ(s.path.substr(s.path.size() - tail.size()), tail);
}

// Vendor case does not matter, and with the setting at 0 both Mesa and Intel get the Ati file.
INSTANTIATE_TEST_SUITE_P(Table, ClipChoice,
                         ::testing::Values(ClipCase{"ATI Technologies", 21, 1, "QmClipAti"},
                                           ClipCase{"ati", 20, 1, "QmClipAti"},
                                           ClipCase{"ATI Technologies", 32, 1, "QmClip"},
                                           ClipCase{"Intel", 21, 1, "QmClipIntel"},
                                           ClipCase{"INTEL Open Source", 32, 1, "QmClipIntel"},
                                           ClipCase{"Mesa", 32, 1, "QmClip"},
                                           ClipCase{"Mesa", 32, 0, "QmClipAti"},
                                           ClipCase{"Intel", 32, 0, "QmClipAti"}));

TEST(UtilSources, NameEachModulesFileAndStage) {
    const int stages[15] = {1, 1, 0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 3, 4, 2};
    for (int id = 0; id < 15; ++id) EXPECT_EQ(PkDi::shdrUtilSource(id, 21).stage, stages[id]) << id;
    EXPECT_NE(PkDi::shdrUtilSource(11, 21).path.find("/QmRTEchoNull"), std::string::npos)
        << "no render-texture echo here";
    EXPECT_EQ(PkDi::shdrUtilSource(15, 21).stage, -1);
    EXPECT_EQ(PkDi::shdrUtilSource(-1, 21).stage, -1);
}

TEST(LightStages, FollowTheModelAndPixelLighting) {
    EXPECT_TRUE(PkDi::shdrLightStages(-1, 32).empty());
    EXPECT_TRUE(PkDi::shdrLightStages(6, 32).empty());
    EXPECT_TRUE(PkDi::shdrLightStages(7, 32).empty());
    ASSERT_EQ(PkDi::shdrLightStages(0, 32).size(), 2u);
    const auto std3 = PkDi::shdrLightStages(3, 32);
    ASSERT_EQ(std3.size(), 4u);
    EXPECT_EQ(std3[0].stage, 1);
    // Model 3 yields one source of stage 1 first, then three of stage 2.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(std3[static_cast<size_t>(i)].stage, 2);
    EXPECT_TRUE(std3[2].fromText());
    const auto cook = PkDi::shdrLightStages(4, 21);
    ASSERT_EQ(cook.size(), 5u);
    EXPECT_NE(cook[2].path.find("QmLtMdlCookTorrance.glsl"), std::string::npos);
}

}  // namespace
