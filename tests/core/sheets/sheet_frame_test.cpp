/*
 * Checks where a plot sheet lies around a centre point and what is drawn for it. The tests set the
 * global plot parameters, call the sheet functions and compare the limits returned or the device
 * calls that the recorder kept. plainSheet() has to come first, since without it diInqSheetLim
 * returns 1 and diSheet draws nothing; margins, offset and rotation are then changed on top of it.
 * The plain sheet covers 200 x 100 pixels around kCentre.
 */
#include "disp/sheets.h"
#include "sheet_recorder.h"

namespace {
using sheettest::Call;
using sheettest::calls;
using sheettest::callsOf;
using sheettest::msg;
using sheettest::SheetTest;

const float kCentre[2] = {200, 150};

TEST_F(SheetTest, NoScaleGivesNoSheet) {
    float p[4], i[4], po[4], io[4];
    EXPECT_EQ(diInqSheetLim(kCentre, p, i, po, io), 1);
    diSheet(kCentre);
    EXPECT_TRUE(callsOf("polyline2").empty());
    EXPECT_TRUE(callsOf("text2").empty());
}

TEST_F(SheetTest, LimitsWithMarginsAndRotationLandOnWholePixels) {
    plainSheet();
    LgPlotParam.marginOn2 = 1;   // any margin switch turns the margins on
    LgPlotParam.marginTop = 10, LgPlotParam.marginBottom = 5;
    LgPlotParam.marginLeft = 20, LgPlotParam.marginRight = 15;
    LgPlotParam.offsetX = 3, LgPlotParam.offsetY = -4;
    float p[4], i[4], po[4], io[4];
    ASSERT_EQ(diInqSheetLim(kCentre, p, i, po, io), 0);
    // Limits run xmin, xmax, ymin, ymax, and ymin is the larger since device y grows down. The
    // margins move the edges inwards: 100 + 20, 300 - 15, 200 - 5, 100 + 10. The offset is taken
    // off in the plane, so the paper moves 3 left and 4 up, to 97 and 196.
    EXPECT_EQ(std::vector<float>(p, p + 4), (std::vector<float>{100, 300, 200, 100}));
    EXPECT_EQ(std::vector<float>(i, i + 4), (std::vector<float>{120, 285, 195, 110}));
    EXPECT_EQ(std::vector<float>(po, po + 4), (std::vector<float>{97, 297, 196, 96}));
    // Turned by 90 degrees about the centre: (x, y) becomes (y, -x) in the plane.
    LgPlotParam.plotRotation = 90;
    ASSERT_EQ(diInqSheetLim(kCentre, p, i, po, io), 0);
    // The low corner (100, 200) is (-100, -50) from the centre, turns into (-50, 100) and lands on
    // (150, 50). Limits are not sorted again, so ymin is now the smaller device value.
    EXPECT_EQ(std::vector<float>(p, p + 4), (std::vector<float>{150, 250, 50, 250}));
    EXPECT_EQ(std::vector<float>(i, i + 4), (std::vector<float>{155, 240, 70, 235}));
}

TEST_F(SheetTest, PlainSheetDrawsOneOutlineFourLabelsAndThePaperLabel) {
    plainSheet();
    diSheet(kCentre);
    ASSERT_EQ(callsOf("polyline2").size(), 1u);
    EXPECT_EQ(callsOf("polyline2")[0].v, (std::vector<float>{100, 200, 300, 200, 300, 100, 100, 100, 100, 200}));
    EXPECT_TRUE(callsOf("line2").empty());
    const std::vector<Call> t = callsOf("text2");
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].text, msg(10));   // lower edge (device y grows down: ymin is 200)
    // Edge labels stand 2 pixels from their edge: 198 for 200, 302 for 300 and 102 for 100.
    EXPECT_EQ(t[0].v, (std::vector<float>{200, 198}));
    EXPECT_EQ(t[1].text, msg(9));
    EXPECT_EQ(t[1].v, (std::vector<float>{302, 150}));
    EXPECT_EQ(t[2].text, msg(7));
    EXPECT_EQ(t[3].text, msg(8));
    EXPECT_EQ(t[3].v, (std::vector<float>{102, 150}));
    EXPECT_EQ(t[4].text, msg(11));
    // The paper label goes 12 pixels below the lower edge, 200 + 12.
    EXPECT_EQ(t[4].v, (std::vector<float>{102, 212}));
    // If the message text were missing, the comparison of t[4] would still pass with two empty
    // strings.
    EXPECT_STRNE(msg(11), "");
}

TEST_F(SheetTest, MarginsAndOffsetDrawTheInnerEdgesAndTheOffsetFrame) {
    plainSheet();
    LgPlotParam.marginOn = 1;
    // Only this margin is set, so only one inner edge is drawn for each of the two frames.
    LgPlotParam.marginLeft = 20;
    LgPlotParam.offsetX = 10;
    diSheet(kCentre);
    // The printable area's left edge, on the paper and on the offset paper.
    EXPECT_EQ(callsOf("line2").size(), 2u);
    EXPECT_EQ(callsOf("polyline2").size(), 2u);
    std::vector<std::string> texts;
    for (const Call& c : callsOf("text2")) texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{msg(10), msg(9), msg(7), msg(8), msg(11), msg(12), msg(13), msg(14)}));
}

TEST_F(SheetTest, ShowSheetLocUsesTheGivenAttributesAndRestoresTheEchoOnes) {
    plainSheet();
    DwireAt before{0, 1, 2, 3, 0, 1};
    diEchoSetAttrib(&before);
    DwireAt mine{0, 9, 9, 9, 0, 2};
    std::vector<DwireAt> seen;
    // The stub reads the echo attributes while the sheet is being drawn, which shows that the
    // given ones are already installed when the device is called.
    QmDispPubVars::get()->dev.dev.devSetAttrib = [](const DwireAt* a) {
        DwireAt cur;
        diEchoGetAttrib(&cur);
        EXPECT_EQ(cur.red, a->red);
        calls().push_back({"attrib", {float(a->red)}, ""});
        return 0;
    };
    EXPECT_EQ(diShowSheetLoc(&mine), 0);
    ASSERT_FALSE(callsOf("attrib").empty());
    EXPECT_EQ(callsOf("attrib")[0].v[0], 9);
    DwireAt after;
    diEchoGetAttrib(&after);
    EXPECT_EQ(after.red, 1);
    double s = 0;
    EXPECT_EQ(diGetDwgScale(&s), 0);
    EXPECT_EQ(s, 1.0);
}

}  // namespace
