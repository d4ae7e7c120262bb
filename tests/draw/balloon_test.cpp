#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "disp/fonts.h"
#include "draw/balloon_geom.h"
#include "label_fixture.h"

namespace {
using labeltest::got;
using labeltest::Got;

class Balloons : public labeltest::LabelTest {
protected:
    // An image balloon of 30 x 20 pixels at object (0, 0), which is pixel (200, 200).
    static DballoonRec balloon(u8 dir, u8 leader = 1) {
        DballoonRec b{};
        b.text = "img.png";
        b.direction = dir;
        b.leader = leader;
        b.offX = 10, b.offY = 20;
        b.fill = b.frame = 1;
        b.imageFlags = 1;
        b.imageWidth = 30, b.imageHeight = 20;
        b.frameAt = DwireAt{0, 1, 2, 3, 0, 1};
        return b;
    }
};

// The outline's extent about the anchor by direction code, in points of the margin and offsets.
struct BoxCase {
    u8 dir;
    int sx, sy;   // side of the box: +1 right or up, -1 left or down, 0 centred
};
class BalloonBoxes : public Balloons, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BalloonBoxes, LieOnTheSideTheirCodeNames) {
    const BoxCase& c = GetParam();
    QmDispPubVars::get()->pass.passKind = 2;
    const DballoonRec b = balloon(c.dir);
    ASSERT_EQ(drBalloon(&b), 0);
    ASSERT_EQ(got.plines.size(), 1u);
    std::vector<float> xs, ys;
    const std::vector<float>& p = got.plines[0];
    // The box's corners: points 1 to 4 of the outline with a tail (whose base may reach past a
    // narrow box), 0 to 3 of the plain one.
    const size_t first = p.size() == 16 ? 1 : 0;
    for (size_t i = first; i < first + 4; ++i) xs.push_back(p[2 * i]), ys.push_back(p[2 * i + 1]);
    const float pt = glFontDPIGet() / 72.0f, m = 5 * pt;
    const float bw = 30 + 2 * m, bh = 20 + 2 * m;
    const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
    const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
    if (c.sx == 0) {
        EXPECT_NEAR(*x0, 200 - bw / 2, 1e-3);
        EXPECT_NEAR(*y0, 200 - bh / 2, 1e-3);
        EXPECT_EQ(p.size(), 10u);
    } else {
        EXPECT_NEAR(c.sx > 0 ? *x0 : *x1, 200 + c.sx * 10 * pt, 1e-3);
        EXPECT_NEAR(*x1 - *x0, bw, 1e-3);
        EXPECT_NEAR(c.sy > 0 ? *y0 : *y1, 200 + c.sy * 20 * pt, 1e-3);
        EXPECT_NEAR(*y1 - *y0, bh, 1e-3);
        EXPECT_EQ(p.size(), 16u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BalloonBoxes,
                         ::testing::Values(BoxCase{1, 1, 1}, BoxCase{2, -1, 1}, BoxCase{3, 1, -1}, BoxCase{4, -1, -1},
                                           BoxCase{9, -1, -1}, BoxCase{5, 0, 0}));

TEST(BalloonBox, CodeTwoHasItsTailTenPointsFromTheRightEdge) {
    const BalloonBox b = dspBalloonBox(2, true, 4, 6, 100, 100, 30, 20, 5, 25, 10);
    EXPECT_EQ(b.xB, 96);            // the box ends at the offset point, left of the anchor
    EXPECT_EQ(b.xA, 96 - 40);
    EXPECT_EQ(b.yA, 106);           // above it
    EXPECT_EQ(b.nearX, 96 - 10);
    EXPECT_EQ(b.xL, 96 - 35);
}

TEST(BalloonBox, CodeFiveIsCentredWhateverTheOffsets) {
    for (float o : {-7.0f, 0.0f, 7.0f}) {
        const BalloonBox b = dspBalloonBox(5, true, o, -o, 100, 100, 30, 20, 5, 25, 10);
        EXPECT_EQ(b.minX, 80);
        EXPECT_EQ(b.minY, 85);
    }
}

TEST_F(Balloons, OnThePickDeviceOnlyTheFillAndALeaderLineAreTested) {
    device(1);
    hook();
    DballoonRec b = balloon(1, 1);
    drBalloon(&b);
    EXPECT_EQ(got.slots, (std::vector<std::string>{"quad"}));
    got = Got{};
    b.leader = 2;
    drBalloon(&b);
    EXPECT_EQ(got.slots, (std::vector<std::string>{"quad", "line3"}));
    // The leader is tested between object points: its end is the anchor, object (0, 0).
    ASSERT_EQ(got.lines3.size(), 1u);
    EXPECT_NEAR(got.lines3[0].x2, 0, 1e-4);
    EXPECT_NEAR(got.lines3[0].y2, 0, 1e-4);
    got = Got{};
    got.answer = 1;
    EXPECT_EQ(drBalloon(&b), 1);
    EXPECT_EQ(got.slots, (std::vector<std::string>{"quad"}));
}

TEST_F(Balloons, OnTheExtentsDeviceTheLeaderIsMeasuredAfterTheFill) {
    device(5);
    hook();
    got.answer = 1;   // the extents device's quads always answer 1
    DballoonRec b = balloon(1, 2);
    EXPECT_EQ(drBalloon(&b), 0);
    EXPECT_EQ(got.slots, (std::vector<std::string>{"quad", "pline", "line2"}));
}

TEST_F(Balloons, TheFacePassFillsAndDrawsTheTail) {
    QmDispPubVars::get()->pass.passKind = 3;
    const DballoonRec b = balloon(3, 1);
    drBalloon(&b);
    EXPECT_EQ(got.slots, (std::vector<std::string>{"quad", "poly"}));
    EXPECT_EQ(got.quads[0].at.red, 0);   // the fill colour
    EXPECT_EQ(got.quads[0].at.width, 1);
}

TEST_F(Balloons, ALongFontNameAndAnEmptyTextAreSafe) {
    QmDispPubVars::get()->pass.passKind = 2;
    const std::string font(300, 'F');
    DballoonRec b = balloon(1, 0);
    b.imageFlags = 0;
    b.font = font.c_str();
    b.fontSize = 12;
    for (const char* t : {"", "\n"}) {
        b.text = t;
        EXPECT_EQ(drBalloon(&b), 0) << t;
    }
    EXPECT_TRUE(got.plines.empty());   // an empty text is no box
    b.text = "text";
    EXPECT_EQ(drBalloon(&b), 0);
}

}  // namespace
