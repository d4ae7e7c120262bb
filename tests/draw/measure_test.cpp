/*
 * Tests the drawing of measures and icons, and the box-crossing and palette helpers beneath them.
 * The Composite fixture replaces four entity slots with recorders that copy each record into the
 * shared got, which SetUp empties; a test picks a pass or device, calls drMeasure or drCns2 and
 * inspects what arrived. Tests that draw twice either clear got in between or count on both calls
 * together. Switching the device calls for setting the quad recorder again before its output is
 * checked.
 */
#include <cmath>
#include <string>
#include <vector>

#include "copious_fixture.h"
#include "disp/config.h"
#include "draw/measure_geom.h"

namespace {
using coptest::CopTest;

namespace {
struct Quad {
    float x, y, z;
    double w, h;
    std::string image;
    i32 mode;
    float opacity;
};
}  // namespace
namespace {
struct Got {
    std::vector<Quad> quads;
    std::vector<std::vector<float>> plines;
    std::vector<std::vector<float>> lines;
    std::vector<std::vector<float>> polys;
    std::vector<i32> hiliteDuringLines;   // what slot 10 answered while each line was drawn
};
}  // namespace
// The recorders are lambdas without captures, so they can reach their results only through an
// object at file scope.
Got got;

class Composite : public CopTest {
protected:
    void SetUp() override {
        CopTest::SetUp();
        got = Got{};
        viewRect400();
        DspEntTable& e = QmDispPubVars::get()->dev.ent;
        e.entTextureQuad2 = [](const DtexQuadRec* q) {
            // A null image becomes an empty string here, since building a std::string from a null
            // pointer is undefined.
            got.quads.push_back({q->x, q->y, q->z, q->width, q->height, q->image ? q->image : "", q->quadMode, q->opacity});
            return 0;
        };
        e.entPline2 = [](const Dpline2Rec* r) {
            const float* p = static_cast<const float*>(r->pts);
            got.plines.push_back(std::vector<float>(p, p + 2 * r->count));
            return 0;
        };
        e.entLine2 = [](i32, const Dline2Rec* r) {
            got.lines.push_back({r->x1, r->y1, r->x2, r->y2});
            // Asked once per line, so entry i belongs to lines[i] and shows slot 10's answer at
            // that very moment.
            got.hiliteDuringLines.push_back(LgDspPtrs.dspHiliteQuery());
            return 0;
        };
        e.entPoly2 = [](const Dpoly2Rec* r) {
            got.polys.push_back(std::vector<float>(r->pts, r->pts + 2 * r->counts[0]));
            return 0;
        };
        LgDspPtrs.dspHiliteQuery = [] { return 1; };
    }
    void TearDown() override {
        LgDspPtrs = DspPtrs{};
        CopTest::TearDown();
    }
    static void pass(i32 kind) { QmDispPubVars::get()->pass.passKind = kind; }
};

// With the identity pipe, object (x, y) is (200 + x, 200 + y) in pixels from the lower left.
DmeasureRec measure(float ax, float ay, u8 small = 0) {
    DmeasureRec r{};
    r.image = "label.png";
    r.anchor[0] = ax, r.anchor[1] = ay;
    // boxY counts from the top, so the lower edge is at 400 - 300 = 100 and the box covers 100 to
    // 140 in x and 100 to 120 in y.
    r.boxX = 100, r.boxY = 300;   // lower-left corner (100, 100) from the bottom
    r.boxWidth = 40, r.boxHeight = 20;
    r.at = DwireAt{0, 1, 2, 3, 0, 1};
    r.depth = -0.5f;
    r.smallBox = small;
    return r;
}

TEST(BoxCrossing, InsideGivesNoneAndACornerCountsOnce) {
    float q[2];
    i32 side = -1;
    const float inside[2] = {5, 5};
    EXPECT_EQ(dspBoxCrossing(0, 0, 10, 10, inside, q, &side), 0);
    // From (2, -10) towards the centre (5, 5) the line meets y = 0 at x = 4, short of the edge's
    // middle at 5, hence side 0.
    const float below[2] = {2, -10};
    EXPECT_EQ(dspBoxCrossing(0, 0, 10, 10, below, q, &side), 1);
    EXPECT_EQ(side, 0);   // bottom edge, first half
    EXPECT_NEAR(q[1], 0, 1e-6);
    const float diagonal[2] = {-5, -5};   // through the corner (0, 0)
    EXPECT_EQ(dspBoxCrossing(0, 0, 10, 10, diagonal, q, &side), 1);
    EXPECT_NEAR(q[0], 0, 1e-6);
    EXPECT_NEAR(q[1], 0, 1e-6);
}

TEST_F(Composite, AnAnchorInsideTheBoxGivesThePlainFrame) {
    pass(2);
    const DmeasureRec r = measure(-80, -90);   // (120, 110): inside
    EXPECT_EQ(drMeasure(&r), 0);
    ASSERT_EQ(got.plines.size(), 1u);
    EXPECT_EQ(got.plines[0], (std::vector<float>{100, 100, 140, 100, 140, 120, 100, 120, 100, 100}));
    EXPECT_TRUE(got.lines.empty());
    ASSERT_EQ(got.quads.size(), 1u);   // the content
    EXPECT_EQ(got.quads[0].image, "label.png");
    EXPECT_EQ(got.quads[0].mode, 4);
    // The content lies 0.0001 nearer than the record's depth of -0.5.
    EXPECT_FLOAT_EQ(got.quads[0].z, -0.5001f);
}

TEST_F(Composite, AnAnchorBelowTheBoxGetsAWedgeFromTheBottomEdge) {
    pass(3);
    // The line from (105, 50) to the centre (120, 110) meets y = 100 at x = 117.5, left of the
    // middle at 120. The wedge base therefore runs from 107.64 to 117.64.
    const DmeasureRec r = measure(-95, -150);   // (105, 50): the way to the centre crosses the first half
    drMeasure(&r);
    ASSERT_EQ(got.polys.size(), 1u);
    // Wedge base at 0.191 and 0.191 + 1/4 of the 40-pixel edge from its start corner.
    const std::vector<float>& w = got.polys[0];
    EXPECT_NEAR(w[0], 100 + 0.191f * 40, 1e-4);
    EXPECT_EQ(w[2], 105);
    EXPECT_EQ(w[3], 50);
    EXPECT_NEAR(w[4], 100 + 0.191f * 40 + 10, 1e-4);
    pass(2);
    // Drops what pass 3 recorded, so the counts below belong to pass 2 alone.
    got = Got{};
    drMeasure(&r);
    ASSERT_EQ(got.plines.size(), 1u);
    // Sixteen floats are eight points. The outline starts at the right end of the bottom edge, and
    // floats 10 and 11 are its sixth point, the wedge's tip at the anchor.
    EXPECT_EQ(got.plines[0].size(), 16u);
    EXPECT_EQ((std::vector<float>(got.plines[0].begin(), got.plines[0].begin() + 2)), (std::vector<float>{140, 100}));
    EXPECT_EQ((std::vector<float>(got.plines[0].begin() + 10, got.plines[0].begin() + 12)), (std::vector<float>{105, 50}));
}

TEST_F(Composite, TheSmallBoxHasALeaderAndACrossDrawnWhileSlotTenSaysNo) {
    pass(2);
    const DmeasureRec r = measure(0, 0, 1);   // box (200, 205) 24 x 24 above the anchor
    drMeasure(&r);
    ASSERT_EQ(got.lines.size(), 3u);
    EXPECT_EQ(got.lines[0][2], 200);   // the leader ends at the anchor
    EXPECT_EQ(got.lines[0][3], 200);
    // The box centre is (200 + 12, 205 + 12) = (212, 217), and each arm of the cross reaches 8
    // pixels from it, leaving 4 to the box's edge.
    EXPECT_EQ(got.lines[1], (std::vector<float>{204, 217, 220, 217}));
    EXPECT_EQ(got.lines[2], (std::vector<float>{212, 209, 212, 225}));
    EXPECT_EQ(got.hiliteDuringLines, (std::vector<i32>{1, 0, 0}));
    EXPECT_EQ(LgDspPtrs.dspHiliteQuery(), 1);   // restored
}

TEST_F(Composite, OnThePickDeviceAMeasureIsItsBoxOnly) {
    device(1);
    // Set after device(1) so that it lands in the table then in force. It answers 1 where the
    // fixture's recorder answers 0, and drMeasure must hand that 1 back.
    QmDispPubVars::get()->dev.ent.entTextureQuad2 = [](const DtexQuadRec* q) {
        got.quads.push_back({q->x, q->y, q->z, q->width, q->height, "", q->quadMode, q->opacity});
        return 1;
    };
    const DmeasureRec r = measure(0, 0);
    EXPECT_EQ(drMeasure(&r), 1);
    ASSERT_EQ(got.quads.size(), 1u);
    EXPECT_EQ(got.quads[0].x, 100);
    EXPECT_EQ(got.quads[0].w, 40);
    EXPECT_TRUE(got.plines.empty());
}

TEST(NearestPalette, WhiteAndBlackAreFixedOthersTheClosestEntry) {
    const DcolorEnv saved = LgColorEnv;
    // With white in every entry set here but 7 and 9, the results 15 and 16 cannot come from a
    // search: entry 0 is just as white, and none of these is black.
    for (int k = 0; k < 20; ++k) LgColorEnv.colors[k] = _Dcolor{255, 255, 255};
    LgColorEnv.colors[7] = _Dcolor{200, 10, 10};
    LgColorEnv.colors[9] = _Dcolor{200, 10, 10};
    EXPECT_EQ(dspNearestPaletteColor(255, 255, 255), 15);
    EXPECT_EQ(dspNearestPaletteColor(0, 0, 0), 16);
    EXPECT_EQ(dspNearestPaletteColor(190, 0, 0), 7);   // the first of two as near
    LgColorEnv = saved;
}

// Icon corners by placement, an icon of 10 x 10 at angle 0 and offset factor 1 (u = 14).
struct PlaceCase {
    i32 placement;
    float x, y;
};
class Placements : public Composite, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placements, PutTheIconBesideThePoint) {
    const PlaceCase& c = GetParam();
    pass(3);
    DcnsRec r{};
    r.icon = "cns.png";
    r.pos[0] = 0, r.pos[1] = 0;   // (200, 200)
    r.offFactor = 1;
    r.placement = c.placement;
    r.iconWidth = r.iconHeight = 10;
    ASSERT_EQ(drCns2(&r), 0);
    ASSERT_EQ(got.quads.size(), 1u);
    EXPECT_NEAR(got.quads[0].x, c.x, 1e-4);
    EXPECT_NEAR(got.quads[0].y, c.y, 1e-4);
    EXPECT_EQ(got.quads[0].image, "cns.png");
}

// Placement 0 centres the icon on (214, 214), so its corner is 214 - 5 = 209 both ways. Placement
// 3 goes left from 186 by the icon's width of 10 and 0.8 * 14 = 11.2 more, to 164.8.
INSTANTIATE_TEST_SUITE_P(Table, Placements,
                         ::testing::Values(PlaceCase{0, 214 - 5, 200 + 14 - 5}, PlaceCase{1, 214 - 5, 200 - 14 - 5},
                                           PlaceCase{2, 214 + 0.8f * 14, 195}, PlaceCase{3, 186 - 10 - 0.8f * 14, 195},
                                           PlaceCase{4, 200 + 0.7f * 14, 200 + 14 - 5}, PlaceCase{5, 214 - 5, 210},
                                           PlaceCase{6, 214 - 5, 180}));

TEST_F(Composite, AnIconOutsideTheViewIsSkippedExceptOnDeviceEight) {
    DcnsRec r{};
    r.pos[0] = 1000, r.pos[1] = 1000;
    r.screenPos = 1;
    r.placement = 4;
    r.iconWidth = r.iconHeight = 10;
    device(1);
    drCns2(&r);
    EXPECT_TRUE(got.quads.empty());
    device(8);
    QmDispPubVars::get()->dev.ent.entTextureQuad2 = [](const DtexQuadRec* q) {
        got.quads.push_back({q->x, q->y, q->z, q->width, q->height, "", q->quadMode, q->opacity});
        return 0;
    };
    drCns2(&r);
    // The first call recorded nothing and got was not cleared, so this one quad comes from device
    // 8.
    EXPECT_EQ(got.quads.size(), 1u);
}

TEST_F(Composite, PlainIconsAreOpaqueTranslucentOnesNot) {
    pass(3);
    const i32 saved = LgDispTransIcon;
    LgDispTransIcon = 1;
    DcnsRec r{};
    r.placement = 4;
    r.iconWidth = r.iconHeight = 10;
    drCns2(&r);
    r.plain = 1;
    drCns2(&r);
    // Restored before the ASSERT below, which returns from the test on failure and would leave the
    // global changed for later tests.
    LgDispTransIcon = saved;
    ASSERT_EQ(got.quads.size(), 2u);
    EXPECT_FLOAT_EQ(got.quads[0].opacity, 0.99f);
    EXPECT_EQ(got.quads[0].mode, 4);
    EXPECT_FLOAT_EQ(got.quads[1].opacity, 1.0f);
    EXPECT_EQ(got.quads[1].mode, 1);
}

}  // namespace
