/*
 * Checks the arc and unit circle vertex generators without a GL context by collecting the points
 * they hand to a callback. Steps of a degree or more walk the Cos and Sin tables in whole degrees;
 * finer steps rotate from the start. Inner points are therefore compared as rounded degrees, while
 * an arc's two ends must match cos and sin of the given angles exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gl/screen/gl_dev_circle.h"

namespace {

constexpr double kDeg = 0.017453292519943295;

struct Pt {
    double x, y;
};

std::vector<Pt> arc(double r, double startDeg, double endDeg, double step) {
    std::vector<Pt> v;
    diGLArcVerts(r, startDeg * kDeg, endDeg * kDeg, step, [&](double x, double y) { v.push_back({x, y}); });
    return v;
}

// Degrees (0 .. 360) of the inner points of an arc, rounded to a millidegree.
std::vector<double> innerDegrees(const std::vector<Pt>& v) {
    std::vector<double> out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        double a = std::atan2(v[i].y, v[i].x) / kDeg;
        // The small margin keeps a point at zero that rounding left slightly negative from turning
        // into 360.
        if (a < -1e-9) a += 360;
        out.push_back(std::round(a * 1000) / 1000);
    }
    return out;
}

struct ArcCase {
    const char* what;
    double start, end, step;
    std::vector<double> inner;   // degrees; 0 stands for 360 as well
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.what; }

class ArcWalk : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcWalk, InnerPointsAndExactEnds) {
    const ArcCase& c = GetParam();
    const auto v = arc(2.0, c.start, c.end, c.step);
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v.front().x, 2.0 * std::cos(c.start * kDeg));
    EXPECT_EQ(v.front().y, 2.0 * std::sin(c.start * kDeg));
    EXPECT_EQ(v.back().x, 2.0 * std::cos(c.end * kDeg));
    EXPECT_EQ(v.back().y, 2.0 * std::sin(c.end * kDeg));
    auto got = innerDegrees(v);
    for (double& a : got)
        if (a == 360) a = 0;
    EXPECT_EQ(got, c.inner);
    for (size_t i = 1; i + 1 < v.size(); ++i) EXPECT_NEAR(std::hypot(v[i].x, v[i].y), 2.0, 1e-12);
}

// Starting at 355 with step 10, the first step is 365, which becomes 5; then comes 15, and 25 is
// past the end at 20. In the fine step case from 10 to 11, the last rotated point lands on the
// end, so 11 shows up among the inner points before the exact end.
INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcWalk,
    ::testing::Values(
        ArcCase{"table steps from one after the start", 3, 40, 10, {13, 23, 33}},
        ArcCase{"a step with a fraction walks whole degrees", 0, 30, 7.5, {7, 14, 21, 28}},
        ArcCase{"past zero on the same spacing", 340, 30, 10, {350, 0, 10, 20}},
        ArcCase{"first step already beyond a turn", 355, 20, 10, {5, 15}},
        ArcCase{"negative angles count from a turn below", -30, -5, 10, {340, 350}},
        ArcCase{"start and end together", 45, 45, 5, {}},
        ArcCase{"fine step rotates from the start", 10, 11, 0.25, {10.25, 10.5, 10.75, 11}},
        ArcCase{"fine step past zero", 359.5, 0.6, 0.25, {359.75, 0, 0.25, 0.5}}),
    [](const ::testing::TestParamInfo<ArcCase>& i) { return "case" + std::to_string(i.index); });

TEST(UnitCircle, TableStepsAndTheClosingPoint) {
    for (const double step : {7.5, 10.0, 120.0, 400.0}) {
        std::vector<Pt> v;
        diGLUnitCircleVerts(step, [&](double x, double y) { v.push_back({x, y}); });
        const int k = step >= 360 ? 360 : static_cast<int>(step);
        // Step 7.5 gives k = 7 and 359 / 7 + 2 = 53 points. Step 400 is capped to 360, which
        // leaves the start and the closing point.
        ASSERT_EQ(v.size(), static_cast<size_t>((359 / k) + 2)) << "step " << step;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            EXPECT_EQ(v[i].x, Cos[i * k]);
            EXPECT_EQ(v[i].y, Sin[i * k]);
        }
        EXPECT_EQ(v.back().x, 1.0);
        EXPECT_EQ(v.back().y, 0.0);
    }
}

TEST(UnitCircle, StepThatIsNoNumberGivesOnlyTheClosedStart) {
    // A step that can't advance must end the walk at once: the start and the closing point
    // coincide at (1, 0).
    for (const double step : {0.0, -1.0, double(NAN)}) {
        std::vector<Pt> v;
        diGLUnitCircleVerts(step, [&](double x, double y) { v.push_back({x, y}); });
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[0].x, 1.0);
        EXPECT_EQ(v[1].x, 1.0);
    }
}

TEST(ArcDegrees, ReducedByWholeTurns) {
    EXPECT_NEAR(gldevcircle::arcDegrees(-M_PI / 2), 270.0, 1e-9);
    // 5 pi is 900 degrees, less two turns 180.
    EXPECT_NEAR(gldevcircle::arcDegrees(5 * M_PI), 180.0, 1e-9);
    EXPECT_NEAR(gldevcircle::arcDegrees(0.0), 0.0, 0.0);
}

}  // namespace
