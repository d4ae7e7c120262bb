#include <gtest/gtest.h>

#include <cmath>

#include "disp/util.h"
#include "host_table.h"

namespace {
using screentest::DispState;

const float kRect[4] = {0, 10, 0, 10};  // xmin, xmax, ymin, ymax

struct ClipCase {
    const char* name;
    float p0[2], p1[2];
    i32 result;
    float q0[2], q1[2];  // checked when result is not 0
};

class LineClip : public DispState, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(LineClip, GivesTheVisiblePiece) {
    const ClipCase& c = GetParam();
    const float unset = -777;
    float q0[2] = {unset, unset}, q1[2] = {unset, unset};
    ASSERT_EQ(diLineClip(c.p0, c.p1, kRect, q0, q1), c.result);
    if (c.result == 0) return;
    EXPECT_NEAR(q0[0], c.q0[0], 1e-4);
    EXPECT_NEAR(q0[1], c.q0[1], 1e-4);
    EXPECT_NEAR(q1[0], c.q1[0], 1e-4);
    EXPECT_NEAR(q1[1], c.q1[1], 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LineClip,
    ::testing::Values(
        ClipCase{"InsideWithinTolerance", {10.005f, 5}, {5, 5}, 1, {10.005f, 5}, {5, 5}},
        ClipCase{"HorizontalRightToLeft", {15, 5}, {-5, 5}, 4, {0, 5}, {10, 5}},
        ClipCase{"HorizontalStartOutside", {-5, 5}, {5, 5}, 2, {0, 5}, {5, 5}},
        ClipCase{"VerticalEndOutside", {5, 5}, {5, 20}, 3, {5, 5}, {5, 10}},
        ClipCase{"DiagonalEndBeyondRight", {5, 5}, {15, 10}, 3, {5, 5}, {10, 7.5f}},
        ClipCase{"DiagonalStartBeyondBottom", {5, -5}, {7, 5}, 2, {6, 0}, {7, 5}},
        ClipCase{"LeftAndRight", {-5, 2}, {15, 6}, 4, {0, 3}, {10, 5}},
        ClipCase{"TopAndBottomFixedOrder", {4, -5}, {6, 15}, 4, {5.5f, 10}, {4.5f, 0}},
        ClipCase{"SameSide", {11, 1}, {12, 5}, 0, {}, {}},
        ClipCase{"PassesOutside", {-2, 9}, {2, 13}, 0, {}, {}},
        // Through two opposite corners: the diagonal is visible.
        ClipCase{"ThroughBothCorners", {-5, -5}, {15, 15}, 4, {0, 0}, {10, 10}},
        // From inside out through a corner: only the outside end moves.
        ClipCase{"InsideOutThroughCorner", {5, 5}, {15, 15}, 3, {5, 5}, {10, 10}},
        // Both ends outside, touching a corner where only one crossing survives rounding:
        // both outputs are the touch point.
        ClipCase{"TouchesCorner", {4.5f, 21.5251331f}, {12.75f, 4.23743343f}, 4, {10, 10}, {10, 10}}),
    [](const ::testing::TestParamInfo<ClipCase>& i) { return std::string(i.param.name); });

TEST_F(DispState, LineClipOffCopiesTheSegment) {
    pub->trans.segClip = 0;
    const float p0[2] = {-100, 300}, p1[2] = {500, -20};
    float q0[2], q1[2];
    EXPECT_EQ(diLineClip(p0, p1, kRect, q0, q1), 1);
    EXPECT_EQ(q0[0], -100);
    EXPECT_EQ(q0[1], 300);
    EXPECT_EQ(q1[0], 500);
    EXPECT_EQ(q1[1], -20);
}

}  // namespace
