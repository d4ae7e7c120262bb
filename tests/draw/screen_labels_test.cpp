#include <string>
#include <vector>

#include "disp/fonts.h"
#include "label_fixture.h"

namespace {
using labeltest::got;
using labeltest::Got;

class Labels : public labeltest::LabelTest {};

TEST_F(Labels, APmiTextLeftOfAndBelowItsLeaderStartGrowsLeftAndDown) {
    QmDispPubVars::get()->pass.passKind = 2;
    const _Dpt3f start{10, 10, 0}, anchor{0, 0, 0};   // the anchor is pixel (200, 200)
    ASSERT_EQ(diDrawScreenPMILeaderText(&start, &anchor, "PMI", DISP_SYSTEM_PIX_FONT, 12), 0);
    ASSERT_EQ(got.quads.size(), 1u);
    const DtexQuadRec& q = got.quads[0];
    EXPECT_GT(q.width, 10);
    EXPECT_FLOAT_EQ(q.x + q.width, 200);    // its right edge at the anchor
    EXPECT_FLOAT_EQ(q.y + q.height, 200);   // its top edge at the anchor
    ASSERT_EQ(got.plines.size(), 1u);
    EXPECT_EQ(got.plines[0].size(), 10u);
}

TEST_F(Labels, AnEmptyPmiTextDrawsNothing) {
    QmDispPubVars::get()->pass.passKind = 2;
    const _Dpt3f a{0, 0, 0};
    EXPECT_EQ(diDrawScreenPMILeaderText(&a, &a, "", DISP_SYSTEM_PIX_FONT, 12), 0);
    EXPECT_TRUE(got.quads.empty());
}

TEST_F(Labels, TextBackgroundsDrawOnlyInTheWireAndFacePassesOrWhenPicked) {
    const _Dpt3f c{0, 0, 0};
    QmDispPubVars::get()->pass.passKind = 1;
    EXPECT_EQ(diDrawScreenTextBackground(&c, "abc", DISP_SYSTEM_PIX_FONT, 12), 0);
    EXPECT_TRUE(got.quads.empty());
    QmDispPubVars::get()->pass.passKind = 3;
    diDrawScreenTextBackground(&c, "abc", DISP_SYSTEM_PIX_FONT, 12);
    ASSERT_EQ(got.quads.size(), 1u);
    // Centred on the anchor, 3 pixels beyond the text on every side.
    EXPECT_NEAR(got.quads[0].x + got.quads[0].width / 2, 200, 1e-3);
    EXPECT_NEAR(got.quads[0].y + got.quads[0].height / 2, 200, 1e-3);
    EXPECT_EQ(got.plines.size(), 1u);
}

TEST_F(Labels, OnThePickDeviceASymbolTextIsARectangleOverIt) {
    device(1);
    hook();
    const _Dpt3f a{5, 6, 0};
    diDrawScreenSymbText(&a, 0, "sym", DISP_SYSTEM_PIX_FONT, 10, 0);
    ASSERT_EQ(got.polys.size(), 1u);
    const std::vector<float>& p = got.polys[0];
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(p[1], 6);
    EXPECT_GT(p[2], 5);        // as wide as the text
    EXPECT_EQ(p[5], 6 + 10);   // as high as the font size
    got = Got{};
    const _Dpt3f b{0, 0, 0};
    QmDispPubVars::get()->pass.passKind = 2;
    diDrawScreenPMILeaderText(&b, &b, "PMI", DISP_SYSTEM_PIX_FONT, 12);
    EXPECT_EQ(got.quads.size(), 2u);   // the background rectangle, then the box of the wire pass
}

}  // namespace
