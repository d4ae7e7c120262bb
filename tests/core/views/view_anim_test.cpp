#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "host_hooks.h"
#include "norx_core.h"
#include "test_env.h"

using echotest::host;

namespace {

constexpr double kPi = 3.14159265358979323846;

class ViewAnim : public echotest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        saved_ = LgDspAnimateView;
        LgDspAnimateView = 1;
        from = *pv->curVu;
        diGetStdVuMat(0, &from.orient);
        from.extent = 100;
        from.front = 100, from.back = -100, from.eye = 200;
        diSetVuConv(&from);
        to = from;
        diGetStdVuMat(4, &to.orient);   // a quarter turn about z
        to.extent = 180;
        to.front = 180, to.back = -180, to.eye = 360;
        diSetVuConv(&to);
        *pv->curVu = to;   // the caller has set the target
        host().onViewModified = [this] {
            shown.push_back(*pv->curVu);
            clock.advance(redrawUs);
        };
    }
    void TearDown() override {
        LgDspAnimateView = saved_;
        ViewTest::TearDown();
    }
    void expectEndState() {
        const DviewRec& v = *pv->curVu;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(v.orient.m[r][k], to.orient.m[r][k]);
        EXPECT_EQ(v.extent, to.extent);
        EXPECT_EQ(v.sx, to.sx);
        EXPECT_EQ(v.front, to.front);
        EXPECT_EQ(v.back, to.back);
        EXPECT_EQ(v.eye, to.eye);
    }
    disptest::FakeClock clock;
    DviewRec from{}, to{};
    std::vector<DviewRec> shown;
    int64_t redrawUs = 0;
    u8 saved_ = 0;
};

double angleBetween(const _Dmatrix3& a, const _Dmatrix3& b) {
    double dot = 0;   // the angle between the right axes: the turn is about z
    for (int r = 0; r < 3; ++r) dot += a.m[r][0] * b.m[r][0];
    return std::acos(std::fmax(-1.0, std::fmin(1.0, dot)));
}

// A quarter turn takes (90 * 15 / 180 + 0.5) = 8 steps of 1/30 s.
TEST_F(ViewAnim, QuarterTurnInEightSteps) {
    diViewAnimChange(0, &from, &to, 2);
    ASSERT_EQ(shown.size(), 9u);   // the first frame and eight steps
    EXPECT_EQ(clock.sleeps(), 7);
    EXPECT_EQ(clock.slept(), 7 * 500000 / 15);
    for (size_t k = 1; k < shown.size(); ++k) {
        EXPECT_NEAR(angleBetween(shown[k - 1].orient, shown[k].orient), kPi / 16, 1e-9) << k;
        EXPECT_NEAR(shown[k].extent, 100 + 10 * k, 1e-3) << k;
        EXPECT_NEAR(shown[k].sx, shown[k].width / shown[k].extent, 1e-3) << k;
    }
    expectEndState();
}

TEST_F(ViewAnim, SmallTurnTakesTheMinimumSteps) {
    to.orient = from.orient;
    const double a = kPi / 180;
    for (int r = 0; r < 3; ++r) {
        const double x = from.orient.m[r][0], y = from.orient.m[r][1];
        to.orient.m[r][0] = std::cos(a) * x + std::sin(a) * y;
        to.orient.m[r][1] = -std::sin(a) * x + std::cos(a) * y;
    }
    *pv->curVu = to;
    diViewAnimChange(1, &from, &to, 2);
    EXPECT_EQ(shown.size(), 3u);
    expectEndState();
}

TEST_F(ViewAnim, AtMostFifteenSteps) {
    diGetStdVuMat(1, &to.orient);   // half a turn
    to.orient.m[0][3] = 1000;       // and a move of many extents
    *pv->curVu = to;
    diViewAnimChange(0, &from, &to, 2);
    EXPECT_EQ(shown.size(), 16u);
    expectEndState();
}

TEST_F(ViewAnim, MoveOfTwoExtentsTakesFifteenSteps) {
    to.orient = from.orient;
    to.extent = from.extent;
    to.orient.m[0][3] = 2 * 180;   // two of the target's extents
    *pv->curVu = to;
    diViewAnimChange(0, &from, &to, 1);
    EXPECT_EQ(shown.size(), 16u);
}

TEST_F(ViewAnim, NothingToAnimate) {
    *pv->curVu = from;
    diViewAnimChange(0, &from, &from, 2);
    EXPECT_EQ(host().viewModified, 1);
    EXPECT_EQ(clock.sleeps(), 0);
}

// A machine whose frames take longer than the steps shows only the end state.
TEST_F(ViewAnim, SlowFrameShowsTheEndOnly) {
    pv->lim.frameTime = 8 * 500000 / 15 + 1;
    diViewAnimChange(0, &from, &to, 2);
    EXPECT_EQ(host().viewModified, 1);
    expectEndState();
    pv->lim.frameTime = 8 * 500000 / 15;
    shown.clear();
    diViewAnimChange(0, &from, &to, 2);
    EXPECT_EQ(shown.size(), 9u);
}

TEST_F(ViewAnim, OffShowsTheEndAtOnce) {
    LgDspAnimateView = 0;
    diViewAnimChange(0, &from, &to, 2);
    EXPECT_EQ(host().viewModified, 1);
    EXPECT_EQ(clock.sleeps(), 0);
    expectEndState();
}

// With a host that takes 50 ms to redraw, late steps are computed but not drawn.
TEST_F(ViewAnim, LateStepsAreNotDrawn) {
    redrawUs = 50000;
    diViewAnimChange(0, &from, &to, 2);
    EXPECT_EQ(shown.size(), 6u);   // the first frame and steps 1, 2, 4, 5 and 7
    EXPECT_EQ(clock.sleeps(), 0);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_NEAR(shown[1].extent, 120, 1e-3);   // step 1
    EXPECT_NEAR(shown[3].extent, 150, 1e-3);   // step 4
    expectEndState();
}

TEST_F(ViewAnim, StandardViewAnimates) {
    pv->lim.stored = {-10, 10, -10, 10, -10, 10};
    *pv->curVu = from;
    diViewStd(4);
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_NEAR(pv->curVu->orient.m[0][2], 1, 1e-12);   // looking along -x from +x
    EXPECT_NEAR(pv->curVu->extent, 21, 1e-4);           // zoomed to the limits
}

}  // namespace
