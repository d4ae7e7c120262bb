/*
 * Checks the display utilities that decide whether an entity is worth drawing and that keep the
 * limit boxes. The culling tests set up a small view, have the view planes derived from it, and
 * then offer spheres and boxes to the skip test, where 1 means skipped and 0 means drawn. The
 * limit tests work on the shared display state, whose drawn box and curvature maxima grow from
 * call to call. The sphere tests at the end need no display state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "disp/util.h"
#include "host_table.h"

namespace {
using screentest::DispState;

// A view of 200 x 100 pixels, 10 pixels a unit, looking down z with its centre at the origin.
class Culling : public DispState {
protected:
    // The view fields must be set before the planes are derived from them. Half of 200 pixels at
    // 10 pixels a unit gives 10 units in x, and half of 100 gives 5 in y.
    void SetUp() override {
        DispState::SetUp();
        DviewRec* v = pub->curVu;
        v->width = 200;
        v->height = 100;
        v->sx = v->sy = 10;
        diDispSkipOffScreenSetup();  // identity pipe: x in -10..10, y in -5..5
    }
};

// The box alone would be skipped, as its x starts at 100, so the result 0 proves that a sphere
// wholly inside settles the question first.
TEST_F(Culling, SphereInsideIsDrawnWithoutTheBox) {
    const float sphere[4] = {0, 0, 0, 1};
    const double farBox[6] = {100, 101, 100, 101, 0, 1};  // inconsistent on purpose
    EXPECT_EQ(diDispSkipOffScreen(sphere, farBox), 0);
}

// The nearest point of the sphere is at 12 - 1.5 = 10.5, past the side at 10.
TEST_F(Culling, SphereBeyondOneSideIsSkipped) {
    const float sphere[4] = {12, 0, 0, 1.5f};
    const double box[6] = {10.5, 13.5, -1.5, 1.5, -1.5, 1.5};
    EXPECT_EQ(diDispSkipOffScreen(sphere, box), 1);
}

// The sphere spans 8.5 to 12.5 in x and 3.5 to 7.5 in y, so it crosses both sides and decides
// nothing. The box must then reach inside on both axes: 9.9 with 5.1 is still skipped, 9.9 with
// 4.9 is drawn. A null sphere leaves the decision to the box as well.
TEST_F(Culling, StraddlingSphereFallsBackToTheBox) {
    const float sphere[4] = {10.5f, 5.5f, 0, 2};
    const double outside[6] = {10.1, 11, 5.1, 6, 0, 0};
    const double touching[6] = {9.9, 11, 5.1, 6, 0, 0};
    EXPECT_EQ(diDispSkipOffScreen(sphere, outside), 1);
    EXPECT_EQ(diDispSkipOffScreen(sphere, touching), 1);  // above the top
    const double corner[6] = {9.9, 11, 4.9, 6, 0, 0};
    EXPECT_EQ(diDispSkipOffScreen(sphere, corner), 0);
    EXPECT_EQ(diDispSkipOffScreen(nullptr, corner), 0);
    EXPECT_EQ(diDispSkipOffScreen(nullptr, outside), 1);
}

TEST_F(Culling, PlanesFollowTheViewPipe) {
    pub->proj.pipe.m[0][3] = -20;  // the view looks at x = 20
    // The planes are kept between calls, so a changed pipe counts only after another set-up. With
    // the shift, x = 0 maps to -20, outside, and x = 20 maps to 0.
    diDispSkipOffScreenSetup();
    const float atOrigin[4] = {0, 0, 0, 1};
    const float atTwenty[4] = {20, 0, 0, 1};
    const double box[6] = {-1, 1, -1, 1, -1, 1};
    EXPECT_EQ(diDispSkipOffScreen(atOrigin, box), 1);
    EXPECT_EQ(diDispSkipOffScreen(atTwenty, box), 0);
}

TEST_F(Culling, SkipSmall) {
    EXPECT_EQ(diDispSkipSmall(0.2f, 5), 1);   // 5 pixels are 0.5 units: half of it is 0.25
    // A size equal to the limit is still drawn; the comparison is strict.
    EXPECT_EQ(diDispSkipSmall(0.25f, 5), 0);
    EXPECT_EQ(diDispSkipSmall(1.0f, 5), 0);
}

// An empty box has its minima above its maxima, so that the first real value replaces both ends.
TEST_F(DispState, LimitsInitEmpties) {
    _Dlimit3 l = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(diDispLimitsInit(&l), &l);
    EXPECT_EQ(l.xmin, 1e12f);
    EXPECT_EQ(l.xmax, -1e12f);
    EXPECT_EQ(l.zmin, 1e12f);
    EXPECT_EQ(l.zmax, -1e12f);
    // This is the float nearest to 1e12.
    EXPECT_EQ(l.xmin, 999999995904.0f);
}

TEST_F(DispState, MergeWithEmptyGivesTheOther) {
    _Dlimit3 e, b = {-1, 2, -3, 4, -5, 6};
    diDispLimitsInit(&e);
    _Dlimit3 out;
    diMergeLimits(&out, &e, &b);
    EXPECT_EQ(out.xmin, -1);
    EXPECT_EQ(out.xmax, 2);
    EXPECT_EQ(out.ymin, -3);
    EXPECT_EQ(out.ymax, 4);
    EXPECT_EQ(out.zmin, -5);
    EXPECT_EQ(out.zmax, 6);
    _Dlimit3 c = {-2, 1, 0, 5, -6, 0};
    // The output may be one of the inputs.
    diMergeLimits(&c, &c, &b);  // in place
    EXPECT_EQ(c.xmin, -2);
    EXPECT_EQ(c.xmax, 2);
    EXPECT_EQ(c.ymin, -3);
    EXPECT_EQ(c.ymax, 5);
    EXPECT_EQ(c.zmin, -6);
    EXPECT_EQ(c.zmax, 6);
}

TEST_F(DispState, LimitAddGrowsTheDrawnBoxThroughTheObjectMatrix) {
    _Dmatrix3& m = pub->mat.obj;
    m.ident = 0;
    m.m[0][3] = 10;  // shift x by 10
    m.m[2][3] = -1;
    const _Dlimit3 box = {0, 1, 0, 2, 0, 3};
    // Each corner goes through the matrix first: x 0..1 becomes 10..11 and z 0..3 becomes -1..2.
    EXPECT_EQ(diDispLimitAdd(&box, -1e12, -1e12), 0);
    const _Dlimit3& d = pub->lim.drawn;
    EXPECT_EQ(d.xmin, 10);
    EXPECT_EQ(d.xmax, 11);
    EXPECT_EQ(d.ymin, 0);
    EXPECT_EQ(d.ymax, 2);
    EXPECT_EQ(d.zmin, -1);
    EXPECT_EQ(d.zmax, 2);
    EXPECT_EQ(pub->lim.stored.xmin, 1e12f) << "the stored box belongs to the frame cycle";
}

TEST_F(DispState, LimitAddKeepsCurvatureMaximaBelow100) {
    const _Dlimit3 box = {0, 0, 0, 0, 0, 0};
    diDispLimitAdd(&box, 150, -150);
    EXPECT_EQ(pub->lim.gaussMax, kLimMaxEmpty);
    EXPECT_EQ(pub->lim.meanMax, kLimMaxEmpty);
    // The maxima carry over from call to call: 0.25 replaces the empty mean value, and the later
    // 0.1 does not lower it.
    diDispLimitAdd(&box, -150, 0.25);
    EXPECT_EQ(pub->lim.gaussMax, kLimMaxEmpty);
    EXPECT_EQ(pub->lim.meanMax, 0.25);
    diDispLimitAdd(&box, 0.5, 0.1);
    EXPECT_EQ(pub->lim.gaussMax, 0.5);
    EXPECT_EQ(pub->lim.meanMax, 0.25);
}

// The freeze holds back the box and the curvature maxima alike.
TEST_F(DispState, FrozenLimitsDoNotGrow) {
    pub->lim.frozen = 1;
    const _Dlimit3 box = {0, 1, 0, 1, 0, 1};
    diDispLimitAdd(&box, 0.5, 0.5);
    EXPECT_EQ(pub->lim.drawn.xmin, 1e12f);
    EXPECT_EQ(pub->lim.gaussMax, kLimMaxEmpty);
}

TEST(Spheres, BoundingSphereOfABox) {
    const double box[6] = {0, 2, 0, 2, 0, 1};
    float s[4];
    EXPECT_EQ(diDispGetSphere(s, box), s);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(s[2], 0.5f);
    // The radius is half the box diagonal: sqrt(1 + 1 + 0.25) = 1.5.
    EXPECT_FLOAT_EQ(s[3], 1.5f);
}

TEST(Spheres, SameWithinTolerance) {
    const float a[4] = {1, 2, 3, 4}, b[4] = {1.05f, 2, 3, 3.95f};
    // The largest difference in any component is about 0.05, which lies between the two
    // tolerances.
    EXPECT_EQ(diSphereSame(0.1, a, b), 1);
    EXPECT_EQ(diSphereSame(0.01, a, b), 0);
}

}  // namespace
