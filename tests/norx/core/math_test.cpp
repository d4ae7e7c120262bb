/*
 * Checks the trigonometric tables, the tolerance comparisons, the perpendicular of a vector, the
 * matrix product and the splitting of a rigid motion into equal steps. The motion test builds its
 * input with rigid(), applies the increments with mul() and compares the end with the motion done
 * in one go, so these two helpers are the independent reference. Two layouts occur: 4x4 arrays in
 * column order and _Dmatrix3 with three rows and the translation in column 3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "norx_core.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

TEST(Trig, TablesHoldWholeDegreesExactlyAtQuarterTurns) {
    EXPECT_EQ(Cos.size(), 361u);
    EXPECT_EQ(Cos[0], 1.0);
    // Exact equality is meant here: std::cos of a rounded quarter turn gives about 6e-17, not
    // zero.
    EXPECT_EQ(Cos[90], 0.0);
    EXPECT_EQ(Cos[180], -1.0);
    EXPECT_EQ(Cos[270], 0.0);
    EXPECT_EQ(Cos[360], 1.0);
    EXPECT_EQ(Sin[0], 0.0);
    EXPECT_EQ(Sin[90], 1.0);
    EXPECT_EQ(Sin[180], 0.0);
    EXPECT_EQ(Sin[270], -1.0);
    EXPECT_EQ(Sin[30], 0.5);
    EXPECT_EQ(Cos[60], 0.5);
    for (int d = 0; d <= 360; ++d) {
        EXPECT_NEAR(Cos[d], std::cos(d * kPi / 180), 1e-15) << d;
        EXPECT_NEAR(Sin[d], std::sin(d * kPi / 180), 1e-15) << d;
    }
}

TEST(Tolerance, Comparisons) {
    EXPECT_TRUE(LuDoubleEqTol(1.0, 1.009, 0.01));
    EXPECT_FALSE(LuDoubleEqTol(1.0, 1.02, 0.01));
    // The tolerance widens the comparison: 0.995 passes as it is at least 1.0 - 0.01 = 0.99, while
    // 0.98 does not.
    EXPECT_TRUE(LuDoubleGreaterThanEqTol(0.995, 1.0, 0.01));
    EXPECT_FALSE(LuDoubleGreaterThanEqTol(0.98, 1.0, 0.01));
    EXPECT_TRUE(LuDoubleLessThanEqTol(1.005, 1.0, 0.01));
    EXPECT_FALSE(LuDoubleLessThanEqTol(1.02, 1.0, 0.01));
}

TEST(NormalTo, GivesAUnitPerpendicularThatDependsOnlyOnTheDirection) {
    // Includes the z axis both ways and a vector almost on it, where a cross product with z would
    // be zero or nearly so.
    const _Dpt3d dirs[] = {{1, 0, 0}, {0, 0, 1}, {0, 0, -3}, {1, 1, 1}, {0.2, -5, 0.1}, {1e-9, 1e-9, 1}};
    for (const _Dpt3d& d : dirs) {
        _Dpt3d p, q;
        ASSERT_EQ(NormalToV3(&d, &p), 0);
        EXPECT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1.0, 1e-12);
        double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Dividing by the length makes the tolerance mean the same for long and short vectors.
        EXPECT_NEAR((p.x * d.x + p.y * d.y + p.z * d.z) / l, 0.0, 1e-12);
        NormalToV3(&d, &q);
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z);
    }
    _Dpt3d zero{0, 0, 0}, out;
    EXPECT_NE(NormalToV3(&zero, &out), 0);
    _Dpt3f df{0, 1, 0}, pf;
    ASSERT_EQ(NormalToV3(&df, &pf), 0);
    EXPECT_NEAR(pf.y, 0.0f, 1e-7f);
}

TEST(MatMult, MultipliesColumnOrderMatricesInPlace) {
    // a: translation by (1, 2, 3); b: scale by 2. a * b maps p to 2p + t.
    double a[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    double b[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    double out[16];
    ASSERT_EQ(LuMatMult(a, b, out), 0);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[12], 1);
    EXPECT_EQ(out[13], 2);
    // The result is 2(p + t), so the translation (1, 2, 3) becomes (2, 4, 6). Writing straight
    // into b would spoil values still needed for later elements.
    ASSERT_EQ(LuMatMult(b, a, b), 0) << "out may be an operand";
    EXPECT_EQ(b[12], 2);
    EXPECT_EQ(b[14], 6);
    EXPECT_NE(LuMatMult(a, nullptr, out), 0);
}

// A rigid transform: rotation about a unit axis by an angle, then a translation.
_Dmatrix3 rigid(_Dpt3d u, double angle, _Dpt3d t) {
    // The axis may have any length except zero, as it is divided by its length here.
    double l = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    u = {u.x / l, u.y / l, u.z / l};
    double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    _Dmatrix3 m{};
    double r[3][3] = {{k * u.x * u.x + c, k * u.x * u.y - s * u.z, k * u.x * u.z + s * u.y},
                      {k * u.x * u.y + s * u.z, k * u.y * u.y + c, k * u.y * u.z - s * u.x},
                      {k * u.x * u.z - s * u.y, k * u.y * u.z + s * u.x, k * u.z * u.z + c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = r[i][j];
    m.m[0][3] = t.x;
    m.m[1][3] = t.y;
    m.m[2][3] = t.z;
    return m;
}

_Dmatrix3 mul(const _Dmatrix3& a, const _Dmatrix3& b) {
    _Dmatrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            // The missing fourth row counts as 0 0 0 1, so a's translation is added to column 3
            // alone.
            double s = j == 3 ? a.m[i][3] : 0;
            for (int k = 0; k < 3; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

struct Motion {
    _Dpt3d axis;
    double angle;
    _Dpt3d move;
    int steps;
};

class ScrewMotion : public ::testing::TestWithParam<Motion> {};

TEST_P(ScrewMotion, AngleAxisAndIncrementsReachTheTarget) {
    const Motion& mo = GetParam();
    _Dmatrix3 d = rigid(mo.axis, mo.angle, mo.move);
    double angle;
    _Dpt3d axis;
    ASSERT_EQ(LuMatAngAxis(&d, &angle, &axis), 0);
    EXPECT_NEAR(angle, mo.angle, 1e-9);
    EXPECT_GE(angle, 0);
    EXPECT_LE(angle, kPi);
    // Without a rotation no axis is defined, so it is checked only above a tiny angle.
    if (mo.angle > 1e-6) {
        double l = std::sqrt(mo.axis.x * mo.axis.x + mo.axis.y * mo.axis.y + mo.axis.z * mo.axis.z);
        double dot = (axis.x * mo.axis.x + axis.y * mo.axis.y + axis.z * mo.axis.z) / l;
        // Either sign is accepted because a half turn about an axis equals one about its opposite.
        EXPECT_NEAR(std::fabs(dot), 1.0, 1e-9);
    }
    // The animation: frame = inc * frame, then inc's translation turns by inc's rotation.
    _Dmatrix3 inc;
    ASSERT_EQ(LuMatGetIncr(&d, mo.steps, &inc), 0);
    // Starting from a turned and shifted frame shows mistakes in the order of the products, which
    // a start at identity could hide.
    _Dmatrix3 from = rigid({0.3, 1, -0.2}, 0.7, {5, -1, 2});
    _Dmatrix3 frame = from;
    for (int k = 0; k < mo.steps; ++k) {
        frame = mul(inc, frame);
        // The old translation is copied first, since the loop overwrites it row by row while later
        // rows still need all three values.
        double t[3] = {inc.m[0][3], inc.m[1][3], inc.m[2][3]};
        for (int i = 0; i < 3; ++i) inc.m[i][3] = inc.m[i][0] * t[0] + inc.m[i][1] * t[1] + inc.m[i][2] * t[2];
    }
    _Dmatrix3 to = mul(d, from);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(frame.m[i][j], to.m[i][j], 1e-9) << i << "," << j;
}

// The cases cover a plain rotation, a general screw, a half turn, an angle just below it, a pure
// translation and a single step. At a half turn the sine is zero, so the axis cannot be taken from
// the differences of opposite elements.
INSTANTIATE_TEST_SUITE_P(Cases, ScrewMotion,
                         ::testing::Values(Motion{{0, 0, 1}, kPi / 2, {0, 0, 0}, 8},
                                           Motion{{1, 2, 3}, 1.0, {4, -2, 7}, 5},
                                           Motion{{0, 1, 0}, kPi, {1, 0, 0}, 15},
                                           Motion{{1, 1, 0}, kPi - 1e-7, {0, 3, 0}, 4},
                                           Motion{{0, 0, 1}, 0, {10, 20, 30}, 3},
                                           Motion{{0, 0, 1}, 0.3, {1, 1, 1}, 1}));

TEST(ScrewMotionArgs, Refused) {
    _Dmatrix3 d{}, inc;
    EXPECT_NE(LuMatGetIncr(&d, 0, &inc), 0);
    double a;
    EXPECT_NE(LuMatAngAxis(nullptr, &a, nullptr), 0);
}
}  // namespace
