/*
 * Checks how LuDispCfgInit, LuDispBgInit, LuDispBgGet, LuDispBgSet and diGetInqRetTol move values
 * between configuration lines or records and the display globals. A test on configuration lines
 * writes them through a ConfigFile, makes the call and then compares the globals. These settings
 * are shared by the whole process, so the Config fixture assigns them before each of its tests,
 * and an "unchanged" expectation usually means the value from SetUp. Cases with one setting to
 * check sit in a table run by a single parameterised test, while cases about files, order or
 * repeated calls have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/config/disp_config.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/stdviews.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/pick.h"
#include "disp/views.h"
#include "norx_core.h"
#include "test_env.h"
#include "text_env.h"

namespace {
using texttest::ConfigFile;
using texttest::TempDir;

// Puts every setting the configuration writes back to its value at load, and serves the
// support files from a folder of the test's own that holds a sheet-size file.
class Config : public ::testing::Test {
protected:
    // The sheet file has to exist before LuDispCfgInit runs, because a failed sheet load makes
    // that call return 1 and skip later keys. Several start values differ from what an unset key
    // yields, such as edge thickness 0 against 1, so a test can tell a written default from an
    // untouched global.
    void SetUp() override {
        supp_.write("DEF_SHEET", "A4,210,297,0,0,0,0,0,0,0,0;\n");
        LuPathSetSupp(supp_.path().c_str());
        LgDispHiddenFade = LgDispHiddenStyle = LgAntiAliasLevel = 0;
        gDispAspectRatio = 0.76f;
        LgInqRetTol = 1e-5;
        // Has to be 0 for the DisplayLevel rows: a value already set here is left alone by
        // LuDispCfgInit.
        LgDisplayLevelConfig = 0;
        LgDynSensitivity = 0;
        LgAltClipMethod = 0;
        LgShadeEdgeDisp = LgCdOutOfScopeDisp = LgSmoothZoom = 1;
        LgCdOutOfTargetScope = LgCdOutOfTargetScopeTrans = 1;
        // Switches 1, 2, 3 and 14 start as 1, 0, 1 and 0, the opposite of what the Vis rows of the
        // table expect, so a key that is not read makes its row fail.
        LgVisualEnv = DvisualEnv{{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0}, 1};
        LgZoomAtCursor = 0;
        LgWireImgQuality = 10;
        LuStrCpy(gDispSheetFile, "DEF_SHEET", sizeof gDispSheetFile);
        gDispWindowRepair = 3;
        LgHilightMode = 0;
        LgShEdgColor = 0;
        LgDspAnimateView = 0;
        LgEdgeThickness = 0;
        LgDispTransIcon = LgDispSketchGrey = 1;
        LgDmotionTimeout = 200;
        LgVCurveNum = LgUCurveNum = 1;
        LgDispDegradeEnable = 2;
        LgDispDegradeTime = 0.2;
        LgToggleTransVal = 80;
        LgPickAperature = 0.075f;
        // Both tables start with all colours zero, which is why a red of 0 in entry 32 later
        // proves that no background key was read.
        LgEnvDsp = DcolorEnv{0, 16, {}};
        LgColorEnv = DcolorEnv{0, 16, {}};
        LgBkgdImage = DbkgdImage{"", 0, 1, 0.0};
    }
    // Runs before supp_ is destroyed, so the support path no longer names this test's folder when
    // the folder object goes.
    void TearDown() override { LuPathSetSupp(nullptr); }
    TempDir supp_;
    // Built anew with each test's fixture, so the counts by error number concern one test alone.
    disptest::ErrorLog log_;
};

// One configuration file and what a setting holds after LuDispCfgInit (1).
struct KeyCase {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // May hold several keys separated by newlines; an empty string stands for a file in which no
    // key is set.
    const char* lines;
    // A function and not a value, because the global has to be read after the call. Returning
    // double lets integer, float and double settings share one table.
    std::function<double()> read;
    // For a setting stored as float, write the literal with an f suffix: 0.01f widened to double
    // is not the double 0.01, and the comparison allows only a few units in the last place.
    double want;
};
// Lets GoogleTest print the row's name in a failure message instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.name; }

// Joining the fixture with the parameter interface makes Config::SetUp run before every row, so
// rows do not depend on each other or on their order.
class ConfigKeys : public Config, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ConfigKeys, StoreTheirValue) {
    const KeyCase& c = GetParam();
    ConfigFile file(c.lines);
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_DOUBLE_EQ(c.read(), c.want);
}

// The rows show different treatments of a value. Some are clamped: sensitivity 10 becomes 4.0 and
// 0.01 becomes 0.1, and timeout 5 becomes 10. Edge thickness 0 or 7 falls back to 1 instead of the
// nearest bound, while 4 is kept. Fractions are dropped, as 40.9 gives 40. An edge colour counts
// only when UseEdgeColor is yes. Unset keys differ too: the timeout keeps its 200 from SetUp, but
// the zoom point goes from 0 to 1 and the pick aperture from 0.075 to 0.0215.
const KeyCase kKeyCases[] = {
    {"DisplayLevel1", "Lu.DisplayLevel = 1", [] { return LgDisplayLevelConfig; }, 15},
    {"DisplayLevel2", "Lu.DisplayLevel = 2", [] { return LgDisplayLevelConfig; }, 20},
    {"DisplayLevel3Point7", "Lu.DisplayLevel = 3.7", [] { return LgDisplayLevelConfig; }, 32},
    {"DisplayLevel4", "Lu.DisplayLevel = 4", [] { return LgDisplayLevelConfig; }, 0},
    {"DynSensitivityHigh", "Lu.DynSensitivity = 10", [] { return LgDynSensitivity; }, 4.0},
    {"DynSensitivityLow", "Lu.DynSensitivity = 0.01", [] { return LgDynSensitivity; }, 0.1},
    {"DynSensitivityInside", "Lu.DynSensitivity = 2.5", [] { return LgDynSensitivity; }, 2.5},
    {"WireImgQualityNegative", "Lu.WireImgQuality = -3", [] { return LgWireImgQuality; }, 0},
    {"WireImgQualityHigh", "Lu.WireImgQuality = 25", [] { return LgWireImgQuality; }, 10},
    {"WireImgQualityInside", "Lu.WireImgQuality = 4", [] { return LgWireImgQuality; }, 4},
    {"TimeoutLow", "Lu.Timeout = 5", [] { return LgDmotionTimeout; }, 10},
    {"TimeoutHigh", "Lu.Timeout = 5000", [] { return LgDmotionTimeout; }, 2000},
    {"TimeoutUnset", "", [] { return LgDmotionTimeout; }, 200},
    {"EdgeThicknessUnset", "", [] { return LgEdgeThickness; }, 1},
    {"EdgeThicknessZero", "Lu.EdgeThickness = 0", [] { return LgEdgeThickness; }, 1},
    {"EdgeThicknessSeven", "Lu.EdgeThickness = 7", [] { return LgEdgeThickness; }, 1},
    {"EdgeThicknessFour", "Lu.EdgeThickness = 4", [] { return LgEdgeThickness; }, 4},
    {"ZoomPointUnset", "", [] { return LgZoomAtCursor; }, 1},
    {"ZoomPointCenter", "Lu.ZoomPoint = center", [] { return LgZoomAtCursor; }, 0},
    {"ZoomPointCursor", "Lu.ZoomPoint = cursor", [] { return LgZoomAtCursor; }, 1},
    {"HilightModeEdge", "Lu.HilightMode = edge", [] { return LgHilightMode; }, 2},
    {"HilightModeTexture", "Lu.HilightMode = texture", [] { return LgHilightMode; }, 1},
    {"EdgeColorWithoutUse", "Lu.UseEdgeColor = no\nLu.EdgeColor = 5", [] { return LgShEdgColor; }, 0},
    {"EdgeColorUsed", "Lu.UseEdgeColor = yes\nLu.EdgeColor = 5", [] { return LgShEdgColor; }, 5},
    {"AperSizeSmall", "Lu.AperSize = small", [] { return LgPickAperature; }, 0.0025f},
    {"AperSizeMedium", "Lu.AperSize = medium", [] { return LgPickAperature; }, 0.01f},
    {"AperSizeUnset", "", [] { return LgPickAperature; }, 0.0215f},
    {"HiddLineStyle", "Lu.HiddLineStyle = 3", [] { return LgDispHiddenStyle; }, 2},
    {"HiddLineFade", "Lu.HiddLineFade = 40.9", [] { return LgDispHiddenFade; }, 40},
    {"AntiAliasLevel", "Lu.AntiAliasLevel = 2", [] { return LgAntiAliasLevel; }, 1},
    {"AspectRatio", "Lu.AspectRatio = 1.25", [] { return gDispAspectRatio; }, 1.25},
    {"InqRetTol", "Lu.InqRetTol = 0.001", [] { return LgInqRetTol; }, 0.001},
    {"AltClipMethod", "Lu.AltClipMethod = yes", [] { return LgAltClipMethod; }, 1},
    {"ShadeEdgeDisp", "Lu.ShadeEdgeDisp = no", [] { return LgShadeEdgeDisp; }, 0},
    {"ShadeFaceGhosting", "Lu.ShadeFaceGhosting = no", [] { return LgCdOutOfScopeDisp; }, 0},
    {"MarkOutOfTargetScope", "Lu.MarkOutOfTargetScope = no", [] { return LgCdOutOfTargetScope; }, 0},
    {"MarkOutOfTargetScopeTrans", "Lu.MarkOutOfTargetScopeTrans = no",
     [] { return LgCdOutOfTargetScopeTrans; }, 0},
    {"SmoothZoom", "Lu.SmoothZoom = no", [] { return LgSmoothZoom; }, 0},
    {"VisDropShadowDisp", "Lu.VisDropShadowDisp = yes", [] { return LgVisualEnv.sw[14]; }, 1},
    {"VisDecalDisp", "Lu.VisDecalDisp = no", [] { return LgVisualEnv.sw[3]; }, 0},
    {"VisMaterialDisp", "Lu.VisMaterialDisp = no", [] { return LgVisualEnv.sw[1]; }, 0},
    {"VisPixelLighting", "Lu.VisPixelLighting = 2", [] { return LgVisualEnv.sw[2]; }, 1},
    {"WindowRepair", "Lu.WindowRepair = dblBuffer", [] { return gDispWindowRepair; }, 4},
    {"WindowRepairUnset", "", [] { return gDispWindowRepair; }, 3},
    {"AnimateView", "Lu.AnimateView = yes", [] { return LgDspAnimateView; }, 1},
    {"CnsTransIcon", "Lu.CnsTransIcon = no", [] { return LgDispTransIcon; }, 0},
    {"PrfDispGrey", "Lu.PrfDispGrey = no", [] { return LgDispSketchGrey; }, 0},
    {"VCurveNum", "Lu.VCurveNum = 7", [] { return LgVCurveNum; }, 7},
    {"UCurveNum", "Lu.UCurveNum = 8", [] { return LgUCurveNum; }, 8},
    {"DegradeEnable", "Lu.DegradeEnable = 0", [] { return LgDispDegradeEnable; }, 0},
    {"DegradeTime", "Lu.DegradeTime = 0.5", [] { return LgDispDegradeTime; }, 0.5},
    {"TransDefVal", "Lu.TransDefVal = 55", [] { return LgToggleTransVal; }, 55},
};
// The generator names each case after its row, such as
// Table/ConfigKeys.StoreTheirValue/TimeoutLow; without it the cases would carry only an index.
INSTANTIATE_TEST_SUITE_P(Table, ConfigKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same line yields 15 when the setting is 0, as the table shows. Any 15 here would mean the
// configuration had overruled the 11 set beforehand.
TEST_F(Config, DisplayLevelSetByTheHostIsNotOverwritten) {
    ConfigFile file("Lu.DisplayLevel = 1");
    LgDisplayLevelConfig = 11;
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_EQ(LgDisplayLevelConfig, 11);
}

TEST_F(Config, LaterCallsRewriteOnlyWhatIsSet) {
    {
        // The inner block ends this file's life before the next one is made, so the second call
        // sees an empty configuration and not these two lines.
        ConfigFile file("Lu.HiddLineFade = 30\nLu.EdgeThickness = 3");
        ASSERT_EQ(LuDispCfgInit(1), 0);
    }
    ConfigFile file("");
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_EQ(LgDispHiddenFade, 30);   // unset: kept
    EXPECT_EQ(LgEdgeThickness, 1);     // unset: the table's value for an unset key
}

TEST_F(Config, SheetFileNamedByPaperSizesIsFoundInSupp) {
    const std::string path = supp_.write("sheets.txt", "A3,297,420,0,0,0,0,0,0,0,0;\n");
    ConfigFile file("Lu.PaperSizes = sheets.txt");
    ASSERT_EQ(LuDispCfgInit(1), 0);
    // Both sides are compared as paths, and the expected one is canonical, because the stored name
    // is the resolved location: a temporary folder reached through a symbolic link would otherwise
    // not match.
    EXPECT_EQ(std::filesystem::path(gDispSheetFile), std::filesystem::canonical(path));
    EXPECT_FALSE(log_.has(178));
}

// A sheet name that cannot be found is not fatal. The call logs the error once, goes on with the
// DEF_SHEET from SetUp, which exists, and still returns 0.
TEST_F(Config, MissingSheetFileLogs178AndKeepsTheName) {
    ConfigFile file("Lu.PaperSizes = nowhere.txt");
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_EQ(log_.count(178), 1);
    EXPECT_STREQ(gDispSheetFile, "DEF_SHEET");
}

TEST_F(Config, LongFoundSheetPathIsKeptWhole) {
    // One folder name of 150 characters makes the full path longer than that whatever the
    // temporary folder is called, so a shorter buffer on the way would cut it.
    const std::string deep = supp_.path() + "/" + std::string(150, 'd');
    std::filesystem::create_directories(deep);
    LuPathSetSupp(deep.c_str());
    // The support path has just moved to this folder, so the default sheet file has to be present
    // here as well as the one being looked for.
    std::ofstream(deep + "/DEF_SHEET") << "A4,210,297,0,0,0,0,0,0,0,0;\n";
    std::ofstream(deep + "/sheets.txt") << "A3,297,420,0,0,0,0,0,0,0,0;\n";
    ConfigFile file("Lu.PaperSizes = sheets.txt");
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_GT(std::strlen(gDispSheetFile), 150u);
    EXPECT_EQ(std::filesystem::path(gDispSheetFile), std::filesystem::canonical(deep + "/sheets.txt"));
}

TEST_F(Config, FailedSheetLoadEndsBeforeTheLaterKeys) {
    // Takes away the default sheet file that SetUp wrote. No PaperSizes key is given, so the load
    // has nothing else to fall back on.
    std::filesystem::remove(supp_.path() + "/DEF_SHEET");
    ConfigFile file(
        "Lu.WireImgQuality = 3\nLu.WindowRepair = dblBuffer\nLu.GfxBkgdColor = 1,2,3\n"
        "Lu.HilightMode = edge\nLu.Timeout = 500\nLu.TransDefVal = 10");
    // The return value 1 marks the point where reading stops. Of the six keys only WireImgQuality
    // comes earlier; the expectations after it are the start values from SetUp, so moving a key
    // across the sheet load changes this test.
    EXPECT_EQ(LuDispCfgInit(1), 1);
    EXPECT_EQ(LgWireImgQuality, 3);   // read before the sheet file
    EXPECT_EQ(gDispWindowRepair, 3);
    EXPECT_EQ(LgEnvDsp.colors[32].r, 0);
    EXPECT_EQ(LgHilightMode, 0);
    EXPECT_EQ(LgDmotionTimeout, 200);
    EXPECT_EQ(LgToggleTransVal, 80);
    EXPECT_TRUE(log_.has(178));
}

TEST_F(Config, BackgroundKeysOnlyWithTheArgument) {
    ConfigFile file("Lu.GfxBkgdColor = 10,20,30\nLu.GradientBkgd = yes");
    // With 0 the call succeeds but leaves the background keys unread; the same file read again
    // with 1 fills the colour entry and the gradient switch.
    ASSERT_EQ(LuDispCfgInit(0), 0);
    EXPECT_EQ(LgEnvDsp.colors[32].r, 0);
    ASSERT_EQ(LuDispCfgInit(1), 0);
    EXPECT_EQ(LgEnvDsp.colors[32].r, 10);
    EXPECT_EQ(LgEnvDsp.colors[32].b, 30);
    EXPECT_EQ(LgEnvDsp.gradient, 1);
    EXPECT_EQ(LgColorEnv.colors[32].g, 20);   // the active table is a copy
}

TEST_F(Config, BackgroundColoursGoToTheirEntries) {
    ConfigFile file(
        "Lu.GfxShtBkgdColor = 1,1,1\nLu.GradientColorSW = 2,2,2\nLu.GradientColorSE = 3,3,3\n"
        "Lu.GradientColorNE = 4,4,4\nLu.GradientColorNW = 5,5,5");
    // Calls the background part directly, so the sheet file plays no role in the image and colour
    // tests.
    LuDispBgInit(1);
    EXPECT_EQ(LgEnvDsp.colors[33].r, 1);
    // The four corner colours sit next to each other from entry 43 in the order SW, SE, NE, NW.
    // For i = 2 this is entry 45, which took 4 from the NE key.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LgEnvDsp.colors[43 + i].g, 2 + i);
}

// The name decides: with no BkgdImageName the image goes off even though BkgdImageOn says yes, and
// the mode goes back from 3 to 1.
TEST_F(Config, ImageNameUnsetTurnsTheImageOff) {
    LgBkgdImage.on = 1;
    LgBkgdImage.mode = 3;
    ConfigFile file("Lu.BkgdImageOn = yes");
    LuDispBgInit(1);
    EXPECT_EQ(LgBkgdImage.on, 0);
    EXPECT_EQ(LgBkgdImage.mode, 1);
}

TEST_F(Config, ExistingImageIsKeptAndItsKeysRead) {
    const std::string img = supp_.write("back.png", "x");
    ConfigFile file("Lu.BkgdImageName = " + img + "\nLu.BkgdImageMode = fixed-y\nLu.BkgdImageSize = 2.5");
    LuDispBgInit(1);
    // The file has no BkgdImageOn key, so naming an existing image is enough to turn it on from
    // the 0 of SetUp.
    EXPECT_EQ(LgBkgdImage.on, 1);
    EXPECT_EQ(std::string(LgBkgdImage.path), img);
    EXPECT_EQ(LgBkgdImage.mode, 5);
    EXPECT_EQ(LgBkgdImage.size, 2.5);
    // This second file is made while the first still exists, so the test relies on the newer one
    // being the configuration that is read.
    ConfigFile off("Lu.BkgdImageName = " + img + "\nLu.BkgdImageOn = no");
    LuDispBgInit(1);
    EXPECT_EQ(LgBkgdImage.on, 0);
}

TEST_F(Config, MovedImageIsFoundByItsFileName) {
    const std::string found = supp_.write("moved.png", "x");
    // The folder does not exist, so only the last part, moved.png, can lead to the file in the
    // support folder. The full path found there replaces the configured one, and no error is
    // logged.
    ConfigFile file("Lu.BkgdImageName = /no/such/folder/moved.png");
    LuDispBgInit(1);
    EXPECT_EQ(std::filesystem::path(LgBkgdImage.path), std::filesystem::canonical(found));
    EXPECT_FALSE(log_.has(202));
}

TEST_F(Config, LostImageLogs202AndEmptiesThePath) {
    ConfigFile file("Lu.BkgdImageName = /no/such/folder/lost.png");
    LuDispBgInit(1);
    ASSERT_EQ(log_.count(202), 1);
    // The log carries the name as configured, which is the only place it survives, since the
    // stored path is emptied.
    EXPECT_EQ(log_.entries()[0].detail, "/no/such/folder/lost.png");
    EXPECT_EQ(LgBkgdImage.path[0], 0);
    // The switch stays on with an empty path, so code that draws the image cannot go by this flag
    // alone.
    EXPECT_EQ(LgBkgdImage.on, 1);
}

TEST_F(Config, BackgroundRecordRoundTrip) {
    LgEnvDsp.gradient = 1;
    LgEnvDsp.colors[32] = {9, 8, 7};
    LgEnvDsp.colors[46] = {1, 2, 3};
    LgBkgdImage = DbkgdImage{"pic.png", 1, 4, 1.5};
    DbkgdRec r{};
    EXPECT_EQ(LuDispBgGet(&r), 4);
    EXPECT_EQ(r.valid, 1);
    // Each switch that is on adds its own bit, so gradient and image together give both. Entry 32
    // arrives as the window colour and entry 46 as the north-west corner.
    EXPECT_EQ(r.flags, kBkgdGradient | kBkgdImage);
    EXPECT_EQ(r.window.r, 9);
    EXPECT_EQ(r.nw.b, 3);
    EXPECT_EQ(r.mode, 4);
    EXPECT_EQ(r.size, 1.5);
    EXPECT_STREQ(r.path, "pic.png");
}

TEST_F(Config, BackgroundSetWithValidZeroChangesNothing) {
    LgEnvDsp.gradient = 1;
    DbkgdRec r{};
    // Had the record been taken, the gradient would go off, as its bit is missing, and the image
    // would go on; the two expectations catch either.
    r.flags = kBkgdImage;
    LuDispBgSet(&r);
    EXPECT_EQ(LgEnvDsp.gradient, 1);
    EXPECT_EQ(LgBkgdImage.on, 0);
}

// The flags replace both switches, so a missing gradient bit clears the gradient. The active
// colour table is overwritten from the record too: entry 32 goes from 200 to 4. Mode -1 is stored
// as given.
TEST_F(Config, BackgroundSetStoresTheRecordAndResetsTheActiveTable) {
    LgEnvDsp.gradient = 1;
    LgColorEnv.colors[32] = {200, 200, 200};   // a colour set through the setters
    DbkgdRec r{};
    r.valid = 1;
    r.flags = kBkgdImage;
    r.window = {4, 5, 6};
    r.mode = -1;
    r.size = 3.0;
    // Fills the array to its last byte, so LuDispBgSet has to limit its copy by the size of the
    // field and cannot rely on a terminator.
    std::memset(r.path, 'p', sizeof r.path);   // no terminating zero
    LuDispBgSet(&r);
    EXPECT_EQ(LgEnvDsp.gradient, 0);
    EXPECT_EQ(LgBkgdImage.on, 1);
    EXPECT_EQ(LgBkgdImage.mode, -1);
    EXPECT_EQ(LgBkgdImage.size, 3.0);
    EXPECT_EQ(LgColorEnv.colors[32].r, 4);
    // The unterminated path does not exist, is not found and is emptied.
    EXPECT_TRUE(log_.has(202));
    EXPECT_EQ(LgBkgdImage.path[0], 0);
}

struct TolCase {
    double tol;
    i32 places;
};
// Does not use the Config fixture, so the test saves and restores the one global it changes.
class InqRetTol : public ::testing::TestWithParam<TolCase> {};
TEST_P(InqRetTol, CountsDecimalPlaces) {
    const double saved = LgInqRetTol;
    LgInqRetTol = GetParam().tol;
    // Starts at -1 so that an expected 0 shows the count was really written.
    i32 places = -1;
    // The tolerance comes back unchanged, sign included: -0.01 returns -0.01 while its places are
    // counted as 2.
    EXPECT_EQ(diGetInqRetTol(&places), GetParam().tol);
    EXPECT_EQ(places, GetParam().places);
    // The count is optional: a null pointer still returns the tolerance.
    EXPECT_EQ(diGetInqRetTol(nullptr), GetParam().tol);
    // Reached even when a check fails, because EXPECT macros do not leave the function; an ASSERT
    // above would skip it.
    LgInqRetTol = saved;
}
// 0.001 gives 3 places. Values of 1 or more have none, and 0.0, which has no leading decimal
// digit, also gives 0.
INSTANTIATE_TEST_SUITE_P(Table, InqRetTol,
                         ::testing::Values(TolCase{1e-5, 5}, TolCase{0.001, 3}, TolCase{-0.01, 2}, TolCase{5.0, 0},
                                           TolCase{1.0, 0}, TolCase{0.0, 0}));

}  // namespace
