/*
 * Tests the inquiries that depend on the current view: arc steps for a radius, the point closest
 * to a device position, the nearest point on a circle, and a few small helpers. Most tests open a
 * ViewScope first and then change scales, print state or quality in the shared globals, because
 * the inquiries read them from there and not from arguments. Memory failure, the escape hook and
 * the colour table are switched by hand and put back inside the test that changes them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "disp/colors.h"
#include "disp/inquiry.h"
#include "disp/pick.h"
#include "norx_core.h"
#include "test_env.h"
#include "text_env.h"

namespace {
using texttest::ViewScope;

TEST(CalcArcDiv, OnePixelToleranceAtScaleOne) {
    ViewScope view;
    double step = 0;
    // The step follows from q, the radius divided by the tolerance: q = 100 gives 15 degrees and q
    // = 1.5 gives 120.
    ASSERT_EQ(diCalcArcDiv(100.0, &step), 0);
    EXPECT_EQ(step, 15.0);
    ASSERT_EQ(diCalcArcDiv(1.5, &step), 0);
    EXPECT_EQ(step, 120.0);
}

TEST(CalcArcDiv, SymbolAndDrawingScalesNarrowTheTolerance) {
    ViewScope view;
    double step = 0;
    QmDispPubVars::get()->textScale = 0.5f;   // tolerance 0.5: q = 200
    ASSERT_EQ(diCalcArcDiv(100.0, &step), 0);
    EXPECT_EQ(step, 10.0);
    QmDispPubVars::get()->textScale = 2.0f;   // above 1: no effect
    ASSERT_EQ(diCalcArcDiv(100.0, &step), 0);
    EXPECT_EQ(step, 15.0);
    // textScale is still 2 here. Because it counts as 1 at most, the tolerance is 0.5 and q is
    // 200; uncapped, the two scales would cancel out and give 15.
    QmDispPriVars::get()->symbolScale = 2.0;  // tolerance 1 / (1 x 2)
    ASSERT_EQ(diCalcArcDiv(100.0, &step), 0);
    EXPECT_EQ(step, 10.0);
}

TEST(CalcArcDiv, PrintStepGrowsTheSharedBuffer) {
    ViewScope view;
    LgPrintActive = 1;
    QmDispPubVars::get()->grow.printArcStep = 0.5f;
    double step = 0;
    ASSERT_EQ(diCalcArcDiv(100.0, &step), 0);
    EXPECT_EQ(step, 0.5);
    // A full circle at 0.5 degrees has 720 steps, and the buffer must hold four points more than
    // that. The print step also replaces the 15 degrees that radius 100 would give.
    EXPECT_GE(QmDispPubVars::get()->grow.ptsCap, 724);
}

TEST(CalcArcDiv, WireQualityZeroForbidsStepsBelowADegree) {
    ViewScope view;
    double step = 0;
    ASSERT_EQ(diCalcArcDiv(32423.0, &step), 0);   // about 0.9 degrees
    EXPECT_NEAR(step, 0.9, 0.001);
    // The same radius now yields exactly one degree, the lower limit at quality zero.
    LgWireImgQuality = 0;
    ASSERT_EQ(diCalcArcDiv(32423.0, &step), 0);
    EXPECT_EQ(step, 1.0);
}

TEST(CalcArcDiv, FailedGrowthKeepsTheOldBuffer) {
    ViewScope view;
    LgPrintActive = 1;
    DspGrowBufs& g = QmDispPubVars::get()->grow;
    g.printArcStep = 0.01f;   // 36,004 points
    float* before = g.pts;
    const i32 cap = g.ptsCap;
    // The buffer must be too small beforehand, otherwise no allocation would take place and the
    // forced failure would not be reached.
    ASSERT_LT(cap, 36004);
    LuMemFailAfter(0);
    double step = 7;
    EXPECT_EQ(diCalcArcDiv(1.0, &step), 1);
    LuMemFailAfter(-1);
    EXPECT_EQ(g.pts, before);
    EXPECT_EQ(g.ptsCap, cap);
    // After a failed growth the step is one degree, neither the 7 passed in nor the print step of
    // 0.01.
    EXPECT_EQ(step, 1.0);
    // The halving inquiry stores the step before it tests the buffer.
    LuMemFailAfter(0);
    EXPECT_EQ(diCalcArcBinDiv(1.0, &step), 1);
    LuMemFailAfter(-1);
    EXPECT_FLOAT_EQ(static_cast<float>(step), 0.01f);
    EXPECT_EQ(g.pts, before);
}

TEST(CalcArcDiv, NoStepGivesOne) {
    ViewScope view;
    double step = 0;
    EXPECT_EQ(diCalcArcDiv(INFINITY, &step), 1);
    LgPrintActive = 1;
    // Radius 10 has a valid step of its own, so the answer 1 comes from the zero print step.
    QmDispPubVars::get()->grow.printArcStep = 0.0f;
    EXPECT_EQ(diCalcArcDiv(10.0, &step), 1);
}

TEST(CalcArcBinDiv, HalvingSteps) {
    ViewScope view;
    double step = 0;
    ASSERT_EQ(diCalcArcBinDiv(100.0, &step), 0);   // q = 100
    EXPECT_EQ(step, 11.25);
    // Unlike in diCalcArcDiv, a text scale above 1 does widen the tolerance here.
    QmDispPubVars::get()->textScale = 2.0f;        // tolerance 2: q = 50
    ASSERT_EQ(diCalcArcBinDiv(100.0, &step), 0);
    EXPECT_EQ(step, 22.5);
}

// Device = (x, -y) in a view of scale 1 centred on the device origin.
TEST(Closest, TiesKeepTheFirstIndex) {
    ViewScope view;
    const float dev[2] = {0, 0};
    const float pts[] = {5, 0, 0, 5, 3, 0};
    // Index 2 is 3 away. Without it the first two points tie at 5 and the lower index wins, so a
    // later point must be strictly closer.
    EXPECT_EQ(diInqClosestPt2(dev, 3, pts), 2);
    EXPECT_EQ(diInqClosestPt2(dev, 2, pts), 0);
}

TEST(Closest, ElementLayouts) {
    ViewScope view;
    const float dev[2] = {10, -20};
    const float pt3[] = {0, 0, 0, 10, 20, 99};
    EXPECT_EQ(diInqClosestPt3(dev, 2, pt3), 1);
    // Each record is six floats with the position first. The first record carries (10, 20) in its
    // second half, so reading that half as the position would return 0.
    const float pnt[] = {0, 0, 0, 10, 20, 0, 10, 20, 0, 0, 0, 0};
    EXPECT_EQ(diInqClosestPnt(dev, 2, pnt), 1);
    // Two vertices of nine floats each; the second position starts at index 9.
    float vtx[18] = {};
    vtx[0] = 10;
    vtx[1] = 20;
    vtx[9] = 50;
    EXPECT_EQ(diInqClosestVtx(dev, 2, vtx), 0);
}

TEST(Closest, CountOfZeroReadsNothing) {
    ViewScope view;
    const float dev[2] = {0, 0};
    // An empty set returns 0, the same value as a hit on the first point, so callers have to check
    // the count themselves. Only the depth search answers -1.
    EXPECT_EQ(diInqClosestPt2(dev, 0, nullptr), 0);
    EXPECT_EQ(diInqClosestPt3(dev, -1, nullptr), 0);
    double out[3] = {7, 7, 7};
    EXPECT_EQ(diInqClosestIpt(dev, 3, 0, nullptr, out), 0);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 2, 0, nullptr, out), 0);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(diInqClosestPt3Z(nullptr, 0, nullptr), -1);
}

TEST(Closest, IptStoresThePositionInDoubles) {
    ViewScope view;
    const float dev[2] = {1, -1};
    // Records are four doubles in 2D and six in 3D. The 2D call sets the third output to 0
    // although it held 5.
    const double recs2[] = {9, 9, 0, 0, 1.25, 1.0, 0, 0};
    double out[3] = {5, 5, 5};
    EXPECT_EQ(diInqClosestIpt(dev, 2, 2, recs2, out), 1);
    EXPECT_EQ(out[0], 1.25);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_EQ(out[2], 0.0);
    const double recs3[] = {1, 1, 4, 0, 0, 0, 8, 8, 8, 0, 0, 0};
    EXPECT_EQ(diInqClosestIpt(dev, 3, 2, recs3, out), 0);
    EXPECT_EQ(out[2], 4.0);
}

TEST(Closest, Pt3ZTakesThePointNearestTheViewerInThePickArea) {
    ViewScope view;
    const float lo[2] = {-1, -1}, hi[2] = {1, 1};
    diSetPickArea(lo, hi);
    const float pts[] = {0, 0, 1, 0.5f, 0, 3, 0, 0.5f, 3, 50, 0, 9};
    // Points 1 and 2 share the depth 3, and the first of them is kept.
    EXPECT_EQ(diInqClosestPt3Z(nullptr, 4, pts), 1);   // 3 is the largest depth inside; 9 lies outside
    const float outside[] = {5, 5, 0, -5, 5, 0};
    EXPECT_EQ(diInqClosestPt3Z(nullptr, 2, outside), -1);
}

TEST(Closest, DoublePrecisionPrefersThePointNearerTheViewer) {
    ViewScope view;
    const float dev[2] = {0, 0};
    // Right under the cursor at depth 0, and 5 pixels away but nearer the eye.
    const double pts[] = {0, 0, 0, 5, 0, 10};
    double out[3];
    // After the device position come the rational flag, the number of coordinates, the precision
    // (1 for floats, 2 for doubles) and the count.
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 2, 2, pts, out), 1);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[2], 10.0);
    // 10 pixels away (squared 100): the screen distance wins.
    const double far[] = {0, 0, 0, 10, 0, 10};
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 2, 2, far, out), 0);
    // Single precision: the nearest on the screen.
    const float fl[] = {0, 0, 0, 5, 0, 10};
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 1, 2, fl, out), 0);
}

TEST(Closest, RationalPointsAreDividedByTheirWeight) {
    ViewScope view;
    const float dev[2] = {2, -3};
    // Without the division the first point would read as (2, 3), match the cursor exactly and
    // return 0.
    const double pts[] = {2, 3, 2, 4, 6, 2};   // 2D points with weights: (1, 1.5) and (2, 3)
    double out[3];
    EXPECT_EQ(diInqClosestPoint(dev, 1, 3, 2, 2, pts, out), 1);
    EXPECT_EQ(out[0], 2.0);
    EXPECT_EQ(out[1], 3.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(diInqClosestPoint(dev, 1, 2, 2, 2, pts, out), 0);   // one coordinate: refused
}

TEST(Closest, EscapeEndsTheScanAfterAThousandPoints) {
    ViewScope view;
    std::vector<float> pts(3 * 2000, 100.0f);
    pts[3 * 1500] = pts[3 * 1500 + 1] = pts[3 * 1500 + 2] = 0;
    const float dev[2] = {0, 0};
    double out[3];
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 1, 2000, pts.data(), out), 1500);
    // The hook reports an escape whenever it is asked, so the scan ends before it reaches point
    // 1500 and the first of the equal points stands.
    LuEscCheck = [] { return 1; };
    EXPECT_EQ(diInqClosestPoint(dev, 0, 3, 1, 2000, pts.data(), out), 0);
    LuEscResetHooks();
}

TEST(CirTan, NearestCirclePointAndTheNextDegree) {
    ViewScope view;
    _Dmatrix3 f = LgIdentMat;
    // The copy of LgIdentMat carries the identity flag, which no longer holds once a translation
    // is written.
    f.ident = 0;
    f.m[0][3] = 100;   // circle centre at (100, 0)
    const float dev[2] = {100, -10};   // above the centre on the screen
    float at[3], next[3];
    const i32 depth = QmDispPubVars::get()->mat.depth;
    ASSERT_EQ(diInqCirTan(&f, 10.0, dev, at, next), 0);
    // The inquiry must leave the matrix stack at the depth it found.
    EXPECT_EQ(QmDispPubVars::get()->mat.depth, depth);
    EXPECT_NEAR(at[0], 100, 1e-4);
    EXPECT_NEAR(at[1], 10, 1e-4);
    EXPECT_NEAR(next[0], 100 + 10 * std::cos(91 * M_PI / 180), 1e-4);
    EXPECT_NEAR(next[1], 10 * std::sin(91 * M_PI / 180), 1e-4);
    EXPECT_EQ(at[2], 0);
}

TEST(PntInBox, BorderIsInside) {
    ViewScope view;
    const float lo[3] = {0, 0, 0}, hi[3] = {10, 10, 5};
    const float on[2] = {10, 5}, in[2] = {3, 3}, out[2] = {10.01f, 5};
    EXPECT_EQ(diPntInBox(on, lo, hi), 1);
    EXPECT_EQ(diPntInBox(in, lo, hi), 1);
    EXPECT_EQ(diPntInBox(out, lo, hi), 0);
}

TEST(RubAttrib, HighlightColourWidthOne) {
    const DcolorEnv saved = LgColorEnv;
    LgColorEnv.colors[35] = {1, 2, 3};
    // Starting from 9 shows that each field is really written.
    DwireAt at{9, 9, 9, 9, 9, 9};
    EXPECT_EQ(diInqRubAttrib(&at), 0);
    EXPECT_EQ(at.flags, 0);
    EXPECT_EQ(at.red, 1);
    EXPECT_EQ(at.green, 2);
    EXPECT_EQ(at.blue, 3);
    EXPECT_EQ(at.style, 0);
    EXPECT_EQ(at.width, 1);
    LgColorEnv = saved;
}

TEST(PauseSec, WaitsOnTheSteadyClock) {
    disptest::FakeClock clock;
    EXPECT_EQ(diPauseSec(2), 0);
    // The fake clock counts microseconds. Zero and negative pauses add nothing to the total.
    EXPECT_EQ(clock.slept(), 2000000);
    EXPECT_EQ(diPauseSec(0), 0);
    EXPECT_EQ(diPauseSec(-3), 0);
    EXPECT_EQ(clock.slept(), 2000000);
}

}  // namespace
