/*
 * Loads short text files of line-style records with diLoadLstyle and checks the result, the logged
 * errors, the stipple patterns and the dash texts. A record is a name, an index and values, ended
 * by a semicolon; a name that begins with P_ fills a dash text, other names define a stipple. A
 * load first resets the earlier styles and texts, then stops at the first faulty record and keeps
 * what it stored before that.
 */
#include <string>

#include "disp/attrib.h"
#include "disp/glscreen.h"
#include "gl/state/line_styles_gl.h"
#include "supp_fixture.h"

namespace {
using supptest::SuppTest;

// Points into the published variables, so the text behind it changes with the next load.
const char* dash(int i) { return QmDispPubVars::get()->face.plotDash[i]; }

// One file of line-style records: what loading it answers, the error it logs and what the
// last record that loaded left behind.
struct StyleFileCase {
    const char* name;
    const char* text;
    i32 result;
    i32 error;   // 0: none
    int style;   // a style to check, -1 none
    uint16_t pattern;
    int dashIndex;   // a dash text to check, -1 none
    const char* dashText;
};
void PrintTo(const StyleFileCase& c, std::ostream* os) { *os << c.name; }

class StyleFiles : public SuppTest, public ::testing::WithParamInterface<StyleFileCase> {};

TEST_P(StyleFiles, LoadOrStopAtTheFirstError) {
    const StyleFileCase& c = GetParam();
    // A good record goes first: style 3 with factor 1 and runs of 4 on and 4 off, which repeat to
    // 0x0F0F.
    write("styles", std::string("keep,3,1,4,4;") + c.text);
    EXPECT_EQ(diLoadLstyle("styles"), c.result);
    if (c.error) {
        // The whole list is compared, so a second error logged after the first would fail the
        // test.
        EXPECT_EQ(log_.numbers(), std::vector<int32_t>{c.error});
    } else {
        EXPECT_TRUE(log_.empty());
    }
    EXPECT_EQ(dspStipplePattern(3), 0x0F0F);   // the record before an error keeps its effect
    if (c.style >= 0) {
        EXPECT_EQ(dspStipplePattern(c.style), c.pattern) << std::hex << dspStipplePattern(c.style);
    }
    if (c.dashIndex >= 0) {
        EXPECT_STREQ(dash(c.dashIndex), c.dashText);
    }
}

// Runs must be positive and their sum must divide 16. The cases 20, -4 and 264, 8 slip past a
// check of the sum alone: 20 - 4 is 16, and 264 cut to a byte is 8. Fifteen values are few enough,
// but a factor and fourteen runs of 1 add up to 14. A dash text starts with its total: 10 = 6 + 4
// loads, 10 against 6 + 3 gives 193. 1e40 written with three decimals already takes 45 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleFiles,
    ::testing::Values(
        StyleFileCase{"Continuous", "solid, 0, 1, 1;", 0, 0, 0, 0xFFFF, -1, ""},
        StyleFileCase{"RunsSum8", "dash, 1, 2, 4, 4;", 0, 0, 1, 0x0F0F, -1, ""},
        StyleFileCase{"RunsSum6", "bad, 2, 1, 3;", 1, 191, 2, 0xFFFF, -1, ""},
        StyleFileCase{"ZeroRun", "bad, 2, 1, 0, 8, 8;", 1, 191, -1, 0, -1, ""},
        StyleFileCase{"NegativeRun", "bad, 2, 1, 20, -4;", 1, 191, -1, 0, -1, ""},
        StyleFileCase{"RunAboveASignedByte", "bad, 2, 1, 264, 8;", 1, 191, -1, 0, -1, ""},
        StyleFileCase{"FactorZero", "bad, 2, 0, 8, 8;", 1, 124, -1, 0, -1, ""},
        StyleFileCase{"Factor128", "bad, 2, 128, 8, 8;", 1, 124, -1, 0, -1, ""},
        StyleFileCase{"Index16", "x, 16, 1, 1;", 1, 142, -1, 0, -1, ""},
        StyleFileCase{"IndexNegative", "x, -1, 1, 1;", 1, 142, -1, 0, -1, ""},
        StyleFileCase{"SixteenValues", "x, 4, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1;", 1, 143, -1, 0, -1, ""},
        StyleFileCase{"FifteenValues", "x, 4, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1; ", 1, 191, -1, 0, -1, ""},
        StyleFileCase{"NoSecondComma", "x, 4;", 1, 124, -1, 0, -1, ""},
        StyleFileCase{"NotANumber", "x, 4, 1, a;", 1, 124, -1, 0, -1, ""},
        StyleFileCase{"Dash", "P_d1, 1, 10, 6, 4;", 0, 0, -1, 0, 1, "10.000,6.000,4.000"},
        StyleFileCase{"DashOff", "P_d2, 2, 10, 6, 3;", 1, 193, -1, 0, 2, ""},
        StyleFileCase{"DashIndex16", "P_d, 16, 10, 10;", 1, 142, -1, 0, -1, ""},
        StyleFileCase{"DashNotANumber", "P_d, 1, ten, 10;", 1, 124, -1, 0, 1, ""},
        StyleFileCase{"DashNoComma", "P_d;", 1, 124, -1, 0, -1, ""},
        StyleFileCase{"DashTextTooLong", "P_d, 1, 1e40, 5e39, 5e39;", 1, 192, -1, 0, 1, ""}),
    [](const ::testing::TestParamInfo<StyleFileCase>& i) { return std::string(i.param.name); });

TEST_F(SuppTest, TooLongStyleRecordEndsTheLoadWith123AndOne) {
    write("styles", "keep,3,1,4,4;long," + std::string(1100, '1') + ";solid,5,1,2,2;");
    EXPECT_EQ(diLoadLstyle("styles"), 1);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{123});
    EXPECT_EQ(dspStipplePattern(3), 0x0F0F);
    // The record after the overlong one is not read, so style 5 keeps the solid pattern of the
    // reset.
    EXPECT_EQ(dspStipplePattern(5), 0xFFFF);
}

TEST_F(SuppTest, ReloadResetsEveryStyleAndDashText) {
    // Index 7 appears twice without a clash, because stipples and dash texts are separate tables.
    write("a", "d,7,1,4,4;P_x,7,2,1,1;");
    write("b", "d,8,1,2,2;");
    ASSERT_EQ(diLoadLstyle("a"), 0);
    EXPECT_EQ(dspStipplePattern(7), 0x0F0F);
    EXPECT_STREQ(dash(7), "2.000,1.000,1.000");
    ASSERT_EQ(diLoadLstyle("b"), 0);
    // File b does not mention 7, so both values can come only from the reset.
    EXPECT_EQ(dspStipplePattern(7), 0xFFFF);
    EXPECT_STREQ(dash(7), "");
}

TEST_F(SuppTest, MissingStyleFileGives140) {
    EXPECT_EQ(diLoadLstyle("nowhere"), 1);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{140});
    EXPECT_EQ(diLoadLstyle(nullptr), 1);
}

TEST_F(SuppTest, ShippedStyleFileLoads) {
    // Leaves the fixture's folder, so that the shipped file is found and not one written by a
    // test.
    LuPathSetSupp(nullptr);
    ASSERT_EQ(diLoadLstyle("DEF_STYLE"), 0);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(dspStipplePattern(0), 0xFFFF);
    // Style 0 is the solid one; the other fifteen need a broken pattern and a dash text.
    for (int i = 1; i < 16; ++i) {
        EXPECT_NE(dspStipplePattern(i), 0xFFFF) << i;
        EXPECT_NE(dash(i)[0], '\0') << i;
    }
    EXPECT_STREQ(dash(0), "0.000");
}

}  // namespace
