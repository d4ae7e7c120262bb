// Vector geometry: lengths and their degenerate cases, distances, feet of perpendiculars,
// rotation about a point and the horizontal-ray crossing test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "disp/matrix.h"
#include "view_fixture.h"

namespace {

class Vectors : public viewtest::ViewTest {};

TEST_F(Vectors, NormalizeRefusesShortVectors) {
    double v[3] = {3, 0, 4};
    EXPECT_EQ(diV3Normalize(v), 0);
    EXPECT_DOUBLE_EQ(v[0], 0.6);
    EXPECT_DOUBLE_EQ(v[2], 0.8);
    double tiny[3] = {1e-13, 0, 0};
    EXPECT_EQ(diV3Normalize(tiny), 1);
    EXPECT_EQ(tiny[0], 1e-13);
    float f[3] = {0, 0, -2};
    EXPECT_EQ(diV3NormalizeF(f), 0);
    EXPECT_EQ(f[2], -1.0f);
    float zf[3] = {0, 0, 0};
    EXPECT_EQ(diV3NormalizeF(zf), 1);
    EXPECT_TRUE(log_.empty()) << "the normalisers log nothing";
}

TEST_F(Vectors, MagnitudesAndTheZeroSegment) {
    const float a[3] = {1, 1, 1}, b[3] = {1, 4, 5};
    float len = 0, dir[3];
    EXPECT_EQ(diMag3(a, b, &len, dir), 0);
    EXPECT_EQ(len, 5.0f);
    EXPECT_EQ(dir[1], 0.6f);
    EXPECT_EQ(dir[2], 0.8f);

    const float c[3] = {1, 1, 1.0000001f};
    EXPECT_EQ(diMag3(a, c, &len, dir), 1);
    EXPECT_EQ(log_.count(152, "Disp"), 1);
    EXPECT_FLOAT_EQ(len, dir[2] * dir[2]) << "the squared length stays in len";

    const double ad[3] = {0, 0, 0}, bd[3] = {0, 0, 1e-7};
    double lend = 0, dird[3];
    EXPECT_EQ(diMag3d(ad, bd, &lend, dird), 1);
    EXPECT_EQ(log_.count(152), 2);
    const double cd[3] = {0, 2, 0};
    EXPECT_EQ(diMag3d(ad, cd, &lend, dird), 0);
    EXPECT_EQ(lend, 2);

    const float p[2] = {0, 0}, q[2] = {0, 1e-7f};
    float l2 = 0, d2[2];
    EXPECT_EQ(diMag2(p, q, &l2, d2), 1);
    EXPECT_EQ(log_.count(152), 2) << "diMag2 logs nothing";
}

TEST_F(Vectors, FootOfPerpendicular) {
    const float a[2] = {0, 0}, b[2] = {2, 0};
    const float beyond[2] = {5, 3};
    float q[2], t;
    diPntOnLine(a, b, beyond, q, &t);
    EXPECT_EQ(t, 2.5f) << "not clamped";
    EXPECT_EQ(q[0], 5.0f);
    EXPECT_EQ(q[1], 0.0f);
    const float same[2] = {0, 0};
    diPntOnLine(a, same, beyond, q, &t);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(q[0], 0.0f);
}

TEST_F(Vectors, PointByRatio) {
    const float a[3] = {1, 2, 3}, b[3] = {1, 2, 13};
    float out[3];
    EXPECT_EQ(diPntByRatio(a, b, 0.25, out), 0);
    EXPECT_EQ(out[2], 5.5f);
    EXPECT_EQ(diPntByRatio(a, a, 0.5, out), 0);
    EXPECT_EQ(out[2], 3.0f);
    EXPECT_TRUE(log_.has(152));
}

TEST_F(Vectors, Distances) {
    const float a[2] = {0, 0}, b[2] = {4, 0}, p[2] = {1, -3};
    float d = 0;
    diDistPtLn(a, b, p, &d);
    EXPECT_EQ(d, 3.0f);
    diDistPtLn(a, a, p, &d);
    EXPECT_FLOAT_EQ(d, std::sqrt(10.0f)) << "a degenerate line measures to its point";

    const double x[3] = {1, 2, 3}, y[3] = {4, 6, 3};
    EXPECT_EQ(diDist2Pt3d(x, y), 5);
    const float xf[3] = {1, 2, 3}, yf[3] = {4, 6, 3};
    EXPECT_EQ(diDist2Pt3f(xf, yf), 5.0f);

    const float o[3] = {0, 0, 0}, q[3] = {3, 4, 0}, r[3] = {-1, 4, 2};
    EXPECT_EQ(diApproxDist(o, q), 5.03125);
    EXPECT_EQ(diApproxDist(o, r), 4 + 0.34375 * 2 + 0.25 * 1);
    const float o2[2] = {0, 0}, q2[2] = {-3, 4};
    EXPECT_EQ(diApproxDist2d(o2, q2), 5.03125);
}

TEST_F(Vectors, RotateAboutAPoint) {
    const float c[2] = {1, 1};
    const float in[4] = {2, 1, 1, 3};
    float out[4] = {9, 9, 9, 9};
    diRotAboutPt(M_PI / 2, c, 2, in, out);
    EXPECT_NEAR(out[0], 1, 1e-6);
    EXPECT_NEAR(out[1], 2, 1e-6);
    EXPECT_NEAR(out[2], -1, 1e-6);
    EXPECT_NEAR(out[3], 1, 1e-6);
    float untouched[2] = {7, 7};
    diRotAboutPt(1.0, c, 0, in, untouched);
    EXPECT_EQ(untouched[0], 7.0f);
}

TEST_F(Vectors, HorizontalRayCrossings) {
    const struct {
        const char* what;
        float px, py, x1, y1, x2, y2;
        int expect;
    } cases[] = {
        {"crossing a sloped segment", 0, 1, 2, 0, 4, 2, 1},
        {"segment to the left", 5, 1, 2, 0, 4, 2, 0},
        {"point right of both ends", 4.5f, 1, 2, 0, 4, 2, 0},
        {"horizontal segment", 0, 1, 2, 1, 4, 1, 0},
        {"nearly horizontal (below eps)", 0, 1, 2, 1, 4, 1.00001f, 0},
        {"vertical segment", 0, 1, 3, 0, 3, 2, 1},
        {"vertical segment, point beyond it", 3.5f, 1, 3, 0, 3, 2, 0},
        {"level with the upper end", 0, 2, 2, 0, 4, 2, 1},
        {"level with the upper end, ends swapped", 0, 2, 4, 2, 2, 0, 1},
        {"level with the lower end", 0, 0, 2, 0, 4, 2, 0},
        {"above the segment", 0, 3, 2, 0, 4, 2, 0},
        {"below the segment", 0, -1, 2, 0, 4, 2, 0},
    };
    for (const auto& k : cases) {
        const float p[2] = {k.px, k.py};
        EXPECT_EQ(diHzIsect(p, k.x1, k.y1, k.x2, k.y2, 0.0, 1e-4), k.expect) << k.what;
    }
}

// Point-in-polygon by crossing parity, as the fence picks count it.
bool inside(const std::vector<float>& poly, float x, float y) {
    const float p[2] = {x, y};
    const size_t n = poly.size() / 2;
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        crossings += diHzIsect(p, poly[2 * i], poly[2 * i + 1], poly[2 * j], poly[2 * j + 1], 0.0, 1e-6);
    }
    return crossings % 2 == 1;
}

TEST_F(Vectors, RaysThroughVerticesKeepTheParity) {
    // A diamond: rays at the heights of its left and right corners and its top and bottom.
    const std::vector<float> diamond = {0, 2, 2, 0, 4, 2, 2, 4};
    EXPECT_TRUE(inside(diamond, 1, 2)) << "ray through the right corner";
    EXPECT_TRUE(inside(diamond, 3, 2));
    EXPECT_FALSE(inside(diamond, -1, 2)) << "ray through both side corners";
    EXPECT_FALSE(inside(diamond, 5, 2));
    EXPECT_FALSE(inside(diamond, 0, 4)) << "touching the top corner";
    EXPECT_FALSE(inside(diamond, 0, 0)) << "touching the bottom corner";
    // A zigzag whose middle vertex the ray passes while going on upwards.
    const std::vector<float> zig = {0, 0, 4, 0, 4, 4, 2, 2, 0, 4};
    EXPECT_TRUE(inside(zig, 1, 2));
    EXPECT_FALSE(inside(zig, 2, 3)) << "in the notch";
    EXPECT_TRUE(inside(zig, 3.5f, 3));
    EXPECT_TRUE(inside(zig, 3, 2)) << "ray through the inner vertex from inside";
    EXPECT_FALSE(inside(zig, -1, 2)) << "ray through the inner vertex from outside";
    EXPECT_FALSE(inside(zig, -1, 0));
}

}  // namespace
