#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "disp/do.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "solid_gl_fixture.h"

using disptest::rgba;
using solidtest::SolidGl;

namespace {

const disptest::Rgba kBackground = rgba(0, 0, 0);

int lum(const disptest::Rgba& c) { return c.r + c.g + c.b; }

DsolidRec marker(u8 kind, float size, const _Dmatrix3& place) {
    DsolidRec r{};
    r.at = DwireAt{0, 255, 200, 100, kind, 1};
    r.size = size;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) r.xf[i][k] = place.m[i][k];
    return r;
}

// The first and last lit column of a pixel row, -1 when it is all background.
std::pair<int, int> litSpan(const std::vector<disptest::Rgba>& px, int width, int row) {
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x)
        if (px[size_t(row) * width + x] != kBackground) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

}  // namespace

TEST_F(SolidGl, SphereMarkerIsALitDiscOfItsSize) {
    light(0, 0, 1);
    for (float size : {1.0f, 5.0f}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const DsolidRec s = marker(3, size, LgIdentMat);
        EXPECT_EQ(doMarker3(&s), 0);
        const auto px = pixels();
        const auto span = litSpan(px, kSize, kSize / 2);
        ASSERT_GE(span.first, 0) << size;
        // 0.015 view extents for each unit of size, 10 pixels a unit.
        const double expect = 0.015 * kAcross * size * 10;
        EXPECT_NEAR(span.second - span.first + 1, expect, 1.5) << size;
        const auto centre = at(0, 0);
        EXPECT_GT(centre.r, centre.b) << size;   // its own colour, lit
        if (size > 1) {
            // Lit from the front: brighter in the middle than towards the rim.
            EXPECT_GT(lum(centre), lum(px[size_t(kSize / 2) * kSize + span.first + 1]) + 30);
        }
    }
}

TEST_F(SolidGl, TurnedCubeShowsThreeShadesAndNoHoles) {
    light(0.3f, 0.5f, 1.0f);
    diDrawSetupCullBack();
    _Dmatrix3 turn = LgIdentMat;
    diRotMat(1, 0, 0, 0.6, &turn);
    diRotMat(0, 1, 0, 0.7, &turn);
    const DsolidRec c = marker(5, 30, turn);
    EXPECT_EQ(doMarker3(&c), 0);
    const auto px = pixels();
    std::set<int> shades;
    int rows = 0;
    for (int y = 0; y < kSize; ++y) {
        const auto span = litSpan(px, kSize, y);
        if (span.first < 0) continue;
        ++rows;
        for (int x = span.first; x <= span.second; ++x) {
            const auto& p = px[size_t(y) * kSize + x];
            EXPECT_NE(p, kBackground) << x << "," << y;
            shades.insert(lum(p) / 8);
        }
    }
    EXPECT_GT(rows, 40);
    // Three faces, each of one flat shade (edges add a few blends at most).
    int big = 0;
    for (int s : shades) {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) n += lum(px[size_t(y) * kSize + x]) / 8 == s && px[size_t(y) * kSize + x] != kBackground;
        if (n > 200) ++big;
    }
    EXPECT_EQ(big, 3);
    diDrawSetupCullNone();
}

TEST_F(SolidGl, PyramidApexAboveItsBase) {
    light(0, 0, 1);
    _Dmatrix3 side = LgIdentMat;
    diRotMat(1, 0, 0, -M_PI / 2, &side);   // apex along +y on the screen
    const DsolidRec p = marker(6, 20, side);
    EXPECT_EQ(doMarker3(&p), 0);
    // Edge 0.015 x 20 x 20 = 6 units: base at y = 0, apex at y = 6.
    EXPECT_NE(at(0, 0.3), kBackground);
    EXPECT_NE(at(0, 5.5), kBackground);
    EXPECT_EQ(at(0, 6.5), kBackground);
    EXPECT_EQ(at(0, -0.5), kBackground);
}

TEST_F(SolidGl, HeadOnlyArrowEndsAtP1) {
    light(0, 0, 1);
    Darrow3Rec a{};
    a.at = DwireAt{0, 255, 255, 255, 0, 1};
    a.scale = 3;
    a.headRadius = 0.2f;
    a.p0[0] = -8;
    a.p1[0] = 5;
    a.headOnly = 1;
    EXPECT_EQ(doArrow3(0, &a), 0);
    const auto span = litSpan(pixels(), kSize, kSize / 2);
    ASSERT_GE(span.first, 0);
    EXPECT_NEAR(span.second, kSize / 2 + 50, 3);
    // A third of the arrow's length: 20 x 0.06 x 3 / 3 = 1.2 units.
    EXPECT_NEAR(span.second - span.first, 12, 2);
}

TEST_F(SolidGl, LineDrawnInAnyPass) {
    pub->pass.passKind = 1;
    Dline3Rec l{};
    l.at = DwireAt{0, 0, 255, 0, 0, 1};
    l.x1 = -5;
    l.x2 = 5;
    EXPECT_EQ(doLine3(0, &l), 0);
    EXPECT_TRUE(at(0, 0) == rgba(0, 255, 0) || at(0, -0.1) == rgba(0, 255, 0));
}
