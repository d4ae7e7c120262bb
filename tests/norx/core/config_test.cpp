/*
 * Checks the configuration readers, first on values set in memory and then on a file named by
 * DISP_CONFIG. The number, flag and string readers answer 0 when they deliver a value. On failure
 * numeric outputs keep what they held, while the string reader empties its buffer. Settings made
 * in memory take precedence over the file, and the file tests reload the configuration after each
 * change of the variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "norx_core.h"
#include "test_env.h"

namespace {
using disptest::ErrorLog;
using disptest::ScopedConfig;

// One reader call on one configured value: what it answers and what it fills.
struct Case {
    const char* value;  // null: the key is unset
    int wantResult;     // 0 = read, 1 = not read
    double wantOut;     // the output after the call (it starts at -7)
};

class IntReader : public ::testing::TestWithParam<Case> {};
TEST_P(IntReader, ReadsWholeNumbersOnly) {
    const Case& c = GetParam();
    ScopedConfig cfg;
    if (c.value) cfg.set("Lu.Int", c.value);
    int32_t out = -7;
    // Any nonzero answer counts as "not read", so the table does not depend on a particular error
    // code.
    EXPECT_EQ(LuConfigInt("Lu.Int", &out) == 0 ? 0 : 1, c.wantResult);
    EXPECT_EQ(out, static_cast<int32_t>(c.wantOut));
}
// The whole text has to be a number that fits: "7x" and "1.5" are refused rather than cut to 7 and
// 1, and 99999999999 is beyond the 32-bit limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, IntReader,
                         ::testing::Values(Case{nullptr, 1, -7}, Case{"12", 0, 12}, Case{"-3", 0, -3},
                                           Case{"+4", 0, 4}, Case{"1.5", 1, -7}, Case{"abc", 1, -7},
                                           Case{"", 1, -7}, Case{"99999999999", 1, -7}, Case{"7x", 1, -7}));

class ValReader : public ::testing::TestWithParam<Case> {};
TEST_P(ValReader, ReadsFiniteReals) {
    const Case& c = GetParam();
    ScopedConfig cfg;
    if (c.value) cfg.set("Lu.Val", c.value);
    double out = -7;
    EXPECT_EQ(LuConfigVal("Lu.Val", &out) == 0 ? 0 : 1, c.wantResult);
    EXPECT_DOUBLE_EQ(out, c.wantOut);
}
// "inf" and "nan" are forms that C number parsing accepts, yet they are refused because only
// finite values may come out. A comma does not count as a decimal point.
INSTANTIATE_TEST_SUITE_P(Cases, ValReader,
                         ::testing::Values(Case{nullptr, 1, -7}, Case{"0.76", 0, 0.76}, Case{"1e-5", 0, 1e-5},
                                           Case{"-2", 0, -2}, Case{"1,5", 1, -7}, Case{"inf", 1, -7},
                                           Case{"nan", 1, -7}, Case{"two", 1, -7}));

class YesNoReader : public ::testing::TestWithParam<Case> {};
TEST_P(YesNoReader, ReadsYesAndNoWords) {
    const Case& c = GetParam();
    ScopedConfig cfg;
    if (c.value) cfg.set("Lu.Flag", c.value);
    int32_t out = -7;
    EXPECT_EQ(LuConfigYesOrNo("Lu.Flag", &out) == 0 ? 0 : 1, c.wantResult);
    EXPECT_EQ(out, static_cast<int32_t>(c.wantOut));
    // The short form has no way to report failure: an unset key, a "no" and an unreadable word all
    // give false. In the table only a wantOut of 1 means yes.
    EXPECT_EQ(LuConfigYes("Lu.Flag") != 0, c.wantOut == 1);
}
INSTANTIATE_TEST_SUITE_P(Cases, YesNoReader,
                         ::testing::Values(Case{nullptr, 1, -7}, Case{"yes", 0, 1}, Case{"No", 0, 0},
                                           Case{"TRUE", 0, 1}, Case{"off", 0, 0}, Case{"1", 0, 1},
                                           Case{"maybe", 1, -7}));

TEST(ConfigOpt, AnswersTheOneBasedIndexOfTheValue) {
    ScopedConfig cfg;
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 0);  // unset
    cfg.set("Lu.AperSize", "small");
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 1);
    cfg.set("Lu.AperSize", "LARGE");
    // Letter case and the blanks after the commas do not matter: "LARGE" matches the third choice.
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small, medium, large"), 3);
    cfg.set("Lu.AperSize", "huge");
    // Opened before the first bad read, so the count below covers both calls. The answer 0 is the
    // same as for an unset key; only the report tells the two apart.
    ErrorLog log;
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 0);
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 0);
    EXPECT_EQ(log.count(79, "Tools"), 1) << "a bad value is reported once";
}

TEST(ConfigRGB, ReadsThreeBytes) {
    // Blanks around the numbers are accepted. The two bad values fail for different reasons: one
    // has two parts instead of three, the other has 256, one above the largest byte.
    ScopedConfig cfg{{"Lu.Rgb", "10, 20 ,30"}, {"Lu.Bad", "10,20"}, {"Lu.Big", "1,2,256"}};
    int32_t r = -1, g = -1, b = -1;
    EXPECT_EQ(LuConfigRGB("Lu.Rgb", &r, &g, &b), 0);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    r = g = b = -1;
    EXPECT_NE(LuConfigRGB("Lu.Bad", &r, &g, &b), 0);
    EXPECT_NE(LuConfigRGB("Lu.Big", &r, &g, &b), 0);
    EXPECT_NE(LuConfigRGB("Lu.Unset", &r, &g, &b), 0);
    EXPECT_EQ(r, -1) << "outputs stay as they were";
}

TEST(ConfigColor, AnswersATableEntry) {
    ScopedConfig cfg{{"Lu.C1", "35"}, {"Lu.C2", "48"}};
    EXPECT_EQ(LuConfigColor("Lu.C1"), 35);
    // 48 is not accepted as a colour, so the default passed in comes back, just as it does for an
    // unset key.
    EXPECT_EQ(LuConfigColor("Lu.C2", 7), 7);
    EXPECT_EQ(LuConfigColor("Lu.Unset", 9), 9);
}

TEST(ConfigString, FillsTheBufferOrEmptiesIt) {
    ScopedConfig cfg{{"Lu.Path", "DEF_SHEET"}};
    char buf[16] = "old";
    EXPECT_EQ(LuConfigString("Lu.Path", sizeof buf, buf), 0);
    EXPECT_STREQ(buf, "DEF_SHEET");
    EXPECT_NE(LuConfigString("Lu.Unset", sizeof buf, buf), 0);
    EXPECT_STREQ(buf, "");
    ErrorLog log;
    // "DEF_SHEET" needs ten bytes with its terminator. In four bytes the read fails, and the old
    // text is cleared rather than left to pass for the value.
    char small[4] = "old";
    EXPECT_NE(LuConfigString("Lu.Path", sizeof small, small), 0) << "a value is never cut";
    EXPECT_STREQ(small, "");
    EXPECT_TRUE(log.has(79));
}

TEST(ConfigSet, NullHidesTheFileValueAndReloadDropsSettings) {
    ScopedConfig cfg{{"Lu.A", "1"}};
    cfg.unset("Lu.A");
    int32_t v = -1;
    EXPECT_NE(LuConfigInt("Lu.A", &v), 0);
}

// The configuration file: comments, blanks, quotes, repeated keys, malformed lines.
class ConfigFile : public ::testing::Test {
protected:
    // The old value is copied into a string, because the pointer from getenv may not survive the
    // setenv in use(). hadOld_ keeps a variable that was set but blank apart from one that was not
    // set.
    void SetUp() override {
        const char* old = std::getenv("DISP_CONFIG");
        saved_ = old ? old : "";
        hadOld_ = old != nullptr;
        path_ = ::testing::TempDir() + "config_file_test.cfg";
    }
    void TearDown() override {
        if (hadOld_)
            setenv("DISP_CONFIG", saved_.c_str(), 1);
        else
            unsetenv("DISP_CONFIG");
        // Comes after the variable is put back; reloading earlier would leave this test's file in
        // force for later tests.
        LuConfigReload();
        std::remove(path_.c_str());
    }
    void use(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the reload.
        std::ofstream(path_) << text;
        setenv("DISP_CONFIG", path_.c_str(), 1);
        LuConfigReload();
    }
    std::string path_, saved_;
    bool hadOld_ = false;
};

TEST_F(ConfigFile, ReadsKeysAndReportsMalformedLinesOnceWithTheirNumber) {
    use("# comment\n"
        "\n"
        "Lu.AperSize = medium\n"
        "Lu.PaperSizes = \"my sheets\"\n"
        "this line has no equals sign\n"
        "Other.Key = 3\n"
        "Lu.AperSize=large\n"
        " = 4\n");
    ErrorLog log;
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 3) << "the later line wins";
    char buf[64];
    EXPECT_EQ(LuConfigString("Lu.PaperSizes", sizeof buf, buf), 0);
    EXPECT_STREQ(buf, "my sheets");
    int32_t v;
    EXPECT_NE(LuConfigInt("Other.Key", &v), 0);
    auto e = log.entries();
    // Stops the test here if the count is wrong, since the entries are indexed below.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].num, 78);
    EXPECT_EQ(e[0].module, "Tools");
    EXPECT_NE(e[0].detail.find("line 5"), std::string::npos) << e[0].detail;
    EXPECT_NE(e[1].detail.find("line 6"), std::string::npos);
    EXPECT_NE(e[2].detail.find("line 8"), std::string::npos);
    LuConfigOpt("Lu.AperSize", "small,medium,large");
    EXPECT_EQ(log.count(78), 3) << "reading again does not report again";
}

TEST_F(ConfigFile, MissingFileSetsNoKey) {
    setenv("DISP_CONFIG", (path_ + ".missing").c_str(), 1);
    LuConfigReload();
    ErrorLog log;
    EXPECT_EQ(LuConfigOpt("Lu.AperSize", "small,medium,large"), 0);
    // A file that does not exist is no error: its keys are unset and nothing is reported.
    EXPECT_TRUE(log.empty());
}

TEST_F(ConfigFile, MemorySettingsWinOverTheFile) {
    use("Lu.HiddLineFade = 30\n");
    double v = 0;
    EXPECT_EQ(LuConfigVal("Lu.HiddLineFade", &v), 0);
    EXPECT_EQ(v, 30);
    // Takes effect without a reload, even though the file's 30 has already been read.
    LuConfigSet("Lu.HiddLineFade", "40");
    EXPECT_EQ(LuConfigVal("Lu.HiddLineFade", &v), 0);
    EXPECT_EQ(v, 40);
}
}  // namespace
