/*
 * Runs diClassifyPolygon2 over a table of plane outlines: 3 stands for convex and
 * counter-clockwise, 4 for convex and clockwise, 2 for points that coincide or lie on one line,
 * and 0 for the other shapes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "disp/util.h"

namespace {

struct PolyCase {
    const char* name;
    // Holds x and y in turn, so the point count passed on is half the size.
    std::vector<float> pts;
    i32 cls;
};

class ClassifyPolygon : public ::testing::TestWithParam<PolyCase> {};

TEST_P(ClassifyPolygon, GivesTheClass) {
    const PolyCase& c = GetParam();
    EXPECT_EQ(diClassifyPolygon2(static_cast<i32>(c.pts.size() / 2), c.pts.data()), c.cls);
}

// Repeated vertices must not disturb the class. The bow tie and the concave outline get 0 because
// they turn both ways; the concave one does so at (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClassifyPolygon,
    ::testing::Values(PolyCase{"TriangleCcw", {0, 0, 1, 0, 0, 1}, 3}, PolyCase{"TriangleCw", {0, 0, 0, 1, 1, 0}, 4},
                      PolyCase{"Collinear", {0, 0, 1, 1, 2, 2}, 2}, PolyCase{"TwoPoints", {0, 0, 1, 1}, 2},
                      PolyCase{"AllSame", {3, 3, 3, 3, 3, 3}, 2},
                      PolyCase{"SquareRepeatedVertex", {0, 0, 1, 0, 1, 0, 1, 1, 0, 1}, 3},
                      PolyCase{"SquareRepeatedFirst", {0, 0, 0, 0, 0, 1, 1, 1, 1, 0}, 4},
                      PolyCase{"BowTie", {0, 0, 1, 1, 1, 0, 0, 1}, 0},
                      PolyCase{"Concave", {0, 0, 4, 0, 4, 4, 2, 1, 0, 4}, 0},
                      PolyCase{"Hexagon", {2, 0, 4, 1, 4, 3, 2, 4, 0, 3, 0, 1}, 3},
                      // Winds twice around: convex turns, too many direction changes.
                      PolyCase{"Pentagram", {0, 3, 2, -3, -3, 1, 3, 1, -2, -3}, 0}),
    [](const ::testing::TestParamInfo<PolyCase>& i) { return std::string(i.param.name); });

}  // namespace
