/*
 * Tests the drawing of a box as line segments and the bounds of points and facets. The drawing
 * tests run on a fixture that resets the globals and the recorder before and after; they put a
 * recording slot into the device's entity table, draw, and read the logged calls back. The bounds
 * tests call plain functions on local arrays and need no device.
 */
#include <gtest/gtest.h>

#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/events.h"
#include "recorder.h"
#include "reset_globals.h"

namespace {

class Boxes : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        rec::reset();
        pub = QmDispPubVars::get();
    }
    void TearDown() override {
        rec::reset();
        disptest::resetGlobals();
    }
    QmDispPubVars* pub = nullptr;
};

TEST_F(Boxes, BoxDrawSendsTheTwelveEdgesInOrderOnTheScreenOnly) {
    pub->dev.dev.kind = 0;
    rec::installEnt<0>(pub->dev.ent, {"entLine3"});
    const float lo[3] = {1, 2, 3}, hi[3] = {4, 5, 6};
    EXPECT_EQ(diBoxDraw(lo, hi), 0);
    // Rows hold start and end point. The first three leave lo along x, y and z, the next two leave
    // (1, 2, 6), then three leave hi, and the last four join the remaining corners.
    const std::vector<std::vector<float>> edges = {
        {1, 2, 3, 4, 2, 3}, {1, 2, 3, 1, 5, 3}, {1, 2, 3, 1, 2, 6}, {1, 2, 6, 4, 2, 6},
        {1, 2, 6, 1, 5, 6}, {4, 5, 6, 1, 5, 6}, {4, 5, 6, 4, 2, 6}, {4, 5, 6, 4, 5, 3},
        {4, 5, 3, 1, 5, 3}, {4, 5, 3, 4, 2, 3}, {4, 2, 3, 4, 2, 6}, {1, 5, 3, 1, 5, 6}};
    ASSERT_EQ(rec::calls().size(), edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(rec::calls()[i].pts, edges[i]) << "edge " << i;
        EXPECT_EQ(rec::calls()[i].a, 0) << "immediate mode";
        EXPECT_EQ(rec::calls()[i].wire.flags, kAtApplied) << "the current attributes";
    }
    rec::result() = 1;
    rec::calls().clear();
    EXPECT_EQ(diBoxDraw(lo, hi), 0);
    EXPECT_EQ(rec::calls().size(), 12u) << "the slot's answers are ignored";
}

TEST_F(Boxes, BoxDrawDrawsNothingAfterTheExtentsDevice) {
    ASSERT_EQ(diSetDspDev(kDspDevExtent), 0);
    // The slot goes in after the device is set, so an empty log means that diBoxDraw sent nothing.
    rec::installEnt<0>(pub->dev.ent, {"entLine3"});
    const float lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    EXPECT_EQ(diBoxDraw(lo, hi), 0);
    EXPECT_TRUE(rec::calls().empty());
}

TEST(Bbox, NoPointsKeepTheEmptyBox) {
    float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    const float pts[3] = {5, 5, 5};
    for (i32 n : {0, -3}) {
        EXPECT_EQ(diGetBbox(n, pts, lo, hi), 0);
        for (int k = 0; k < 3; ++k) {
            // The empty box is inverted, so a first point would replace both bounds.
            EXPECT_EQ(lo[k], 1e12f);
            EXPECT_EQ(hi[k], -1e12f);
        }
        float lo2[2], hi2[2];
        EXPECT_EQ(diGetBbox2(n, pts, lo2, hi2), 0);
        EXPECT_EQ(lo2[0], 1e12f);
        EXPECT_EQ(hi2[1], -1e12f);
        EXPECT_EQ(diGetFctBbox(n, pts, lo, hi), 0);
        EXPECT_EQ(lo[2], 1e12f);
    }
}

TEST(Bbox, PointsAndTheirXYBounds) {
    const float pts[] = {1, -2, 3, -4, 5, -6, 0, 0, 9};
    float lo[3], hi[3];
    diGetBbox(3, pts, lo, hi);
    EXPECT_EQ(std::vector<float>(lo, lo + 3), (std::vector<float>{-4, -2, -6}));
    EXPECT_EQ(std::vector<float>(hi, hi + 3), (std::vector<float>{1, 5, 9}));
    float lo2[2], hi2[2];
    // Read with a stride of 2, the same array would be (1, -2), (3, -4), (5, -6) and the lowest y
    // would be -6.
    diGetBbox2(3, pts, lo2, hi2);
    EXPECT_EQ(std::vector<float>(lo2, lo2 + 2), (std::vector<float>{-4, -2})) << "z is not read, the stride stays 3";
    EXPECT_EQ(std::vector<float>(hi2, hi2 + 2), (std::vector<float>{1, 5}));
}

TEST(Bbox, FacetNormalsDoNotWidenTheBox) {
    // Two facets, each three vertices of position and a normal far larger than any position.
    const float f[] = {0, 0, 0, 100, 100, 100,  1, 0, 0, -100, -100, -100,  0, 1, 0, 50, 50, 50,
                       2, 2, 2, 100, 100, 100,  3, 2, 2, -100, -100, -100,  2, 3, 1, 50, 50, 50};
    float lo[3], hi[3];
    // The count is in facets: two facets are six vertices of six floats. A normal taken for a
    // position would push the bounds out to -100 and 100.
    EXPECT_EQ(diGetFctBbox(2, f, lo, hi), 0);
    EXPECT_EQ(std::vector<float>(lo, lo + 3), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(std::vector<float>(hi, hi + 3), (std::vector<float>{3, 3, 2}));
}

}  // namespace
