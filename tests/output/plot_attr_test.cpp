// The plot helpers every vector device shares: dash definitions, escapes, colour lookups
// and the attribute rule of a wire record.
#include <gtest/gtest.h>

#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "output/plot_attr.h"
#include "reset_globals.h"

namespace {

// A definition is one total followed by its dash lengths, split at commas, blanks and tabs, with
// empty pieces skipped: " 4, 2\t2 ,," gives total 4 and dashes 2 and 2. A text whose first piece
// is no number is refused, but a later bad piece becomes 0, as in "3,x,2". Parsing and drawing are
// separate answers: "8," parses yet has no dash to draw.
TEST(PlotDashes, Definitions) {
    struct Case {
        const char* def;
        bool ok;
        double total;
        std::vector<double> dashes;
        bool drawable;
    } cases[] = {
        {"12.000,6.000,3.000,3.000", true, 12, {6, 3, 3}, true},
        {" 4, 2\t2 ,,", true, 4, {2, 2}, true},
        {"dash", false, 0, {}, false},
        {"", false, 0, {}, false},
        {"8,", true, 8, {}, false},
        {"0,0,0", true, 0, {0, 0}, false},
        {"3,1,-1", true, 3, {1, -1}, false},
        {"3,x,2", true, 3, {0, 2}, true},
        {"3,inf,nan,1e999", true, 3, {0, 0, 0}, false},
        {"1,2.5abc", true, 1, {2.5}, true},
    };
    for (const auto& c : cases) {
        // The zeroed buffer stands for a fixed field of 128 bytes; the parser is given the field's
        // size, not the text's length.
        char def[128] = {};
        std::strcpy(def, c.def);
        PlotDashes d;
        EXPECT_EQ(plotParseDashes(def, sizeof def, &d), c.ok) << c.def;
        // Nothing is promised about the contents of d after a refusal, so the fields are compared
        // for accepted definitions alone.
        if (!c.ok) continue;
        EXPECT_EQ(d.total, c.total) << c.def;
        EXPECT_EQ(d.dashes, c.dashes) << c.def;
        EXPECT_EQ(d.drawable(), c.drawable) << c.def;
    }
    // A definition that fills its 128 bytes is read no further.
    char full[128];
    // No terminating zero anywhere: the bytes are a 5, a comma and 126 more fives, so the size
    // argument alone ends the scan. The total takes the first 5 and the long run of digits makes
    // one dash.
    std::memset(full, '5', sizeof full);
    full[1] = ',';
    PlotDashes d;
    EXPECT_TRUE(plotParseDashes(full, sizeof full, &d));
    ASSERT_EQ(d.dashes.size(), 1u);
}

TEST(PlotEscapes, EveryEscInAnyCase) {
    // The literal is split because \x takes as many hex digits as follow, and the E would
    // otherwise join the escape.
    EXPECT_EQ(plotExpandEsc("ESCE", 256), "\x1b" "E");
    EXPECT_EQ(plotExpandEsc("a eSc b EsC", 256), "a \x1b b \x1b");
    EXPECT_EQ(plotExpandEsc("ES", 256), "ES");
    // The limit counts bytes of the input: three bytes of "ESCAPE" are just "ESC", which shrinks
    // to the single escape byte.
    EXPECT_EQ(plotExpandEsc("ESCAPE", 3), "\x1b");
    EXPECT_EQ(plotExpandEsc("", 256), "");
}

// The fixture sets up a three-colour table in the global colour environment, with index 1 as the
// first colour. Globals are reset before and after, since the lookups read them directly.
class PlotColors : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        LgColorEnv.paletteCount = 3;
        LgColorEnv.colors[1] = {0, 255, 0};
        LgColorEnv.colors[2] = {255, 0, 0};
        // The same red as index 2, so that a tie shows which index wins.
        LgColorEnv.colors[3] = {255, 0, 0};
        // The two backgrounds are different greys, which lets a test tell which of them a lookup
        // compared with.
        LgColorEnv.colors[kClrBackground] = {50, 50, 50};
        LgColorEnv.colors[kClrSheetBg] = {200, 200, 200};
        LgPlotParam = DplotParam{};
    }
    void TearDown() override { disptest::resetGlobals(); }
};

TEST_F(PlotColors, NearestByDistanceFirstOfEquals) {
    // Indexes 2 and 3 are equally far from this colour, and the lower one is returned.
    EXPECT_EQ(plotNearestColor(250, 10, 10), 2);
    EXPECT_EQ(plotNearestColor(10, 200, 10), 1);
    LgColorEnv.paletteCount = 0;
    EXPECT_EQ(plotNearestColor(250, 10, 10), 15) << "an empty table";
    LgColorEnv.paletteCount = 1000;
    EXPECT_GE(plotNearestColor(0, 0, 0), 1) << "a count past the table reads only the table";
}

TEST_F(PlotColors, NearWithinFiveElseBackgroundElseFifteen) {
    // The limit holds per channel and includes 5: 255 against 250, and 0 against 5 twice, still
    // match red. With 249 the difference is 6 and the lookup falls through to 15.
    EXPECT_EQ(plotNearColor(250, 5, 5), 2);
    EXPECT_EQ(plotNearColor(249, 0, 0), 15);
    // No table colour is near, but each channel is within 5 of the background's 50, which gives
    // 16.
    EXPECT_EQ(plotNearColor(55, 45, 50), 16);
    EXPECT_EQ(plotNearColor(200, 200, 200), 15);
    // The flag swaps the background that is compared: the sheet's 200 now gives 16, and the 50
    // that matched before falls to 15.
    QmDispPubVars::get()->plot.bgAltFlag = 1;
    EXPECT_EQ(plotNearColor(200, 200, 205), 16);
    EXPECT_EQ(plotNearColor(50, 50, 50), 15);
}

TEST_F(PlotColors, ExactMatchOrNone) {
    EXPECT_EQ(plotExactColor(255, 0, 0), 2);
    // No match is 0 here, not the 15 that the near lookup falls back to.
    EXPECT_EQ(plotExactColor(254, 0, 0), 0);
}

// Style 17 becomes 0 and width 9 becomes 1, while 16 and 6 pass. The last two cases show that
// values coming out of the attribute maps are limited too, so a map entry cannot bring in a style,
// width or colour beyond the range.
TEST_F(PlotColors, WireAttributesAreLimitedBeforeAndAfterTheMapping) {
    struct Case {
        DwireAt at;
        void (*change)(DplotParam&, DspPlotVars&);
        PlotAttr out;
    } cases[] = {
        {{0, 255, 0, 0, 17, 9}, nullptr, {2, 0, 1}},
        {{0, 255, 0, 0, 16, 6}, nullptr, {2, 16, 6}},
        {{0, 255, 0, 0, 3, 5}, [](DplotParam&, DspPlotVars& v) { v.thinLineMode = 1; }, {2, 3, 1}},
        {{0, 255, 0, 0, 3, 5}, [](DplotParam&, DspPlotVars& v) { v.thinLineMode = 1, v.thinLineKeep = 1; }, {2, 3, 5}},
        {{0, 255, 0, 0, 3, 5},
         [](DplotParam& p, DspPlotVars&) {
             // Colour is looked up first: red is index 2, its entries give style 40 and width 12,
             // and both are then limited, to 0 and 1.
             p.plotMapOrder = 123;
             p.mapColorStyle[2] = 40;
             p.mapColorWidth[2] = 12;
         },
         {2, 0, 1}},
        {{0, 255, 0, 0, 3, 5},
         [](DplotParam& p, DspPlotVars&) {
             p.plotMapOrder = 213;
             // The tables count styles from 1, so wire style 3 reads entry 4. The colour 300 found
             // there ends as 15.
             p.mapStyleColor[4] = 300;
         },
         {15, 3, 5}},
    };
    for (const auto& c : cases) {
        // Both records start fresh for each case; otherwise the changes of one case would leak
        // into the next.
        LgPlotParam = DplotParam{};
        QmDispPubVars::get()->plot = DspPlotVars{};
        if (c.change) c.change(LgPlotParam, QmDispPubVars::get()->plot);
        PlotAttr a{};
        ASSERT_EQ(plotWireAttr(c.at, plotNearestColor, &a), 0);
        EXPECT_EQ(a.color, c.out.color);
        EXPECT_EQ(a.style, c.out.style);
        EXPECT_EQ(a.width, c.out.width);
    }
    LgPlotParam = DplotParam{};
}

// The map runs backwards, so pen 0 becomes 31. A pen outside the 32 entries comes back as it is,
// while a mapped value that is no table colour, such as 100 or -1, becomes 15.
TEST_F(PlotColors, PenMapsAndConversions) {
    i32 map[32];
    for (int i = 0; i < 32; ++i) map[i] = 31 - i;
    map[4] = 100;
    map[5] = -1;
    EXPECT_EQ(plotMapPen(map, 0), 31);
    EXPECT_EQ(plotMapPen(map, 32), 32) << "outside the map: unmapped";
    EXPECT_EQ(plotMapPen(map, -3), -3);
    EXPECT_EQ(plotMapPen(map, 4), 15) << "a mapped colour past the table";
    EXPECT_EQ(plotMapPen(map, 5), 15);
    const _Dcolor c{100, 200, 50};
    EXPECT_EQ(plotConvertColor(c, 0).g, 200);
    // Mode 1 brings red 100 and blue 50 to one common level, 155; mode 0 leaves the colour alone.
    const _Dcolor g = plotConvertColor(c, 1);
    EXPECT_EQ(g.r, 155);
    EXPECT_EQ(g.b, 155);
    EXPECT_EQ(plotConvertColor(c, 2).r, 0);
}

}  // namespace
