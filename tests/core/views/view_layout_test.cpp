/*
 * Arranges a window into one to four views and checks which are listed, active and bordered, and
 * where they lie. diVportTypeSet picks the layout: the multi-view layouts use views from 1 up and
 * hide view 0, while the single view is view 0 itself. The active index, the current-view pointer,
 * the visible list and the borders describe the same state, so the tests check that they change
 * together. diPntVuAct then moves the activation to the listed view under a point, and
 * diVportWorkSet shows another view's settings through view 0.
 */
#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/layouts.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "host_hooks.h"
#include "test_env.h"

namespace {

class Layouts : public echotest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        w = pv->win;
        w->width = 800;
        w->height = 600;
        // The size was written straight into the record, so view 0's rectangle has to be worked
        // out again for 800 x 600.
        diSetVuPortWin(w, 0, 0, 0, 1, 1);
        // Something to fit, so that no drawing needs measuring.
        pv->lim.stored = {-10, 10, -10, 10, -10, 10};
    }
    // Only the first visCount entries of visList count as listed.
    std::vector<i32> listed() const { return std::vector<i32>(w->visList, w->visList + w->visCount); }
    DwinRec* w = nullptr;
};

TEST_F(Layouts, FourViewsInAnEightHundredBySixHundredWindow) {
    EXPECT_EQ(diVportTypeSet(5), 0);
    EXPECT_EQ(listed(), (std::vector<i32>{1, 2, 3, 4}));
    EXPECT_EQ(w->views[0].visible, 0);
    EXPECT_EQ(w->active, 1);
    // Index 0 is a filler, as the layout starts at view 1. Pixel rows grow downwards, so views 1
    // and 2 with top 300 form the lower row.
    const float left[5] = {0, 0, 400, 400, 0}, top[5] = {0, 300, 300, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        const DviewRec& v = w->views[i];
        EXPECT_EQ(v.visible, 1) << i;
        EXPECT_FLOAT_EQ(v.width, 400) << i;
        EXPECT_FLOAT_EQ(v.height, 300) << i;
        EXPECT_FLOAT_EQ(v.left, left[i]) << i;
        EXPECT_FLOAT_EQ(v.top, top[i]) << i;
        EXPECT_EQ(v.border, i == 1 ? 2 : 1) << i;
    }
    // Third-angle arrangement: front below top, right beside front, isometric upper right.
    const i32 stdView[5] = {0, 0, 4, 6, 2};
    for (int i = 1; i <= 4; ++i) {
        _Dmatrix3 m;
        diGetStdVuMat(stdView[i], &m);
        // Only the three axis columns are compared; column 3 holds the centre, which is not part
        // of the standard orientation.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(w->views[i].orient.m[r][c], m.m[r][c], 1e-12) << i;
    }
    // The next drawing uses the active view.
    EXPECT_EQ(pv->curVu, &w->views[1]);
}

TEST_F(Layouts, EveryLayoutViewIsFittedFromViewZerosCamera) {
    DviewRec& v0 = w->views[0];
    v0.perspective = 1;
    v0.clipMode = 1;
    // Unlike the start values 200, -200 and 400, so finding them in the new views shows that they
    // came from view 0.
    v0.front = 33, v0.back = -44, v0.eye = 55;
    diVportTypeSet(2);
    for (int i = 1; i <= 3; ++i) {
        const DviewRec& v = w->views[i];
        EXPECT_EQ(v.perspective, 1) << i;
        EXPECT_EQ(v.clipMode, 1) << i;
        EXPECT_EQ(v.front, 33) << i;
        EXPECT_EQ(v.eye, 55) << i;
        // Fitted: the projected limits fill the shorter side with the zoom margin.
        EXPECT_LT(v.extent, 200) << i;
    }
}

// Two views side by side: the second starts at half of 800, and border 2 marks the active one.
TEST_F(Layouts, TypeOneBordersTheActiveView) {
    diVportTypeSet(1);
    EXPECT_EQ(listed(), (std::vector<i32>{1, 2}));
    EXPECT_EQ(w->views[1].border, 2);
    EXPECT_EQ(w->views[2].border, 1);
    EXPECT_FLOAT_EQ(w->views[2].left, 400);
}

// A new layout shows only its own views: what an earlier layout showed is hidden.
TEST_F(Layouts, SingleViewAfterALayout) {
    diVportTypeSet(3);
    EXPECT_EQ(listed(), (std::vector<i32>{1, 2}));
    // Types without a layout of their own, below or above the range, give the single view just as
    // 0 does.
    for (i32 type : {0, 7, -2}) {
        // Four views are shown first, so that each type has something to hide.
        diVportTypeSet(5);
        EXPECT_EQ(diVportTypeSet(type), 0);
        EXPECT_EQ(listed(), (std::vector<i32>{0})) << type;
        EXPECT_EQ(w->views[0].border, 0) << type;
        EXPECT_EQ(w->active, 0) << type;
        EXPECT_EQ(pv->curVu, &w->views[0]) << type;
        EXPECT_FLOAT_EQ(w->views[0].width, 800) << type;
        EXPECT_EQ(w->visList[1], -1) << type;
    }
}

TEST_F(Layouts, ThreeViewsAfterFour) {
    diVportTypeSet(5);
    diVportTypeSet(4);
    EXPECT_EQ(listed(), (std::vector<i32>{1, 2, 3}));
    EXPECT_EQ(w->views[4].visible, 0);
}

TEST_F(Layouts, PointActivatesTheViewUnderIt) {
    // The point lies inside the window, but with a single view there is nothing to switch to and
    // the answer is 0.
    const float p[2] = {100, 100};
    EXPECT_EQ(diPntVuAct(p), 0);   // one view
    diVportTypeSet(5);
    // View 3 covers x from 400 and y below 300, so (600, 100) falls in it, while (100, 500)
    // further down falls in view 1.
    const float inView3[2] = {600, 100};
    EXPECT_EQ(diPntVuAct(inView3), 1);
    EXPECT_EQ(w->active, 3);
    EXPECT_EQ(pv->curVu, &w->views[3]);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w->views[i].border, i == 3 ? 2 : 1) << i;
    EXPECT_EQ(diPntVuAct(inView3), 0);   // already the current view
    const float inView1[2] = {100, 500};
    EXPECT_EQ(diPntVuAct(inView1), 1);
    EXPECT_EQ(w->active, 1);
}

// A view outside the visible list keeps its old rectangle, which must not catch the point.
TEST_F(Layouts, PointIgnoresHiddenViews) {
    diVportTypeSet(5);
    DviewRec& stale = w->views[6];
    // The fractions span the whole window, so a search over unlisted views would find this one.
    stale.xmin = 0, stale.xmax = 1, stale.ymin = 0, stale.ymax = 1;
    stale.visible = 0;
    // Cutting the count drops view 3 from the list, so no listed view holds the point and view 1
    // stays active.
    w->visCount = 2;   // views 1 and 2 listed
    const float inView3[2] = {600, 100};
    EXPECT_EQ(diPntVuAct(inView3), 0);
    EXPECT_EQ(w->active, 1);
}

TEST_F(Layouts, BorderRule) {
    // A null window is accepted and does nothing.
    diVportBorderSet(nullptr);
    w->views[0].border = 2;
    w->visCount = 1;
    // A single view has no border, so the 2 set above is taken away. With several views the active
    // one gets 2 and other visible ones get 1.
    diVportBorderSet(w);
    EXPECT_EQ(w->views[0].border, 0);
    w->views[3].visible = 1;
    w->views[5].border = 3;
    w->visCount = 2;
    w->active = 3;
    diVportBorderSet(w);
    EXPECT_EQ(w->views[0].border, 1);
    EXPECT_EQ(w->views[3].border, 2);
    EXPECT_EQ(w->views[5].border, 3);   // hidden views keep theirs
}

TEST_F(Layouts, WorkViewCarriesAnotherViewsSettings) {
    DviewRec& v4 = w->views[4];
    v4.extent = 77;
    // Only the fractions are set here, so the left edge of 400 expected in view 0 must be worked
    // out from 0.5 of the 800 pixels.
    v4.xmin = 0.5f, v4.xmax = 1, v4.ymin = 0, v4.ymax = 0.5f;
    diGetStdVuMat(6, &v4.orient);
    // Set to zero so that the count below covers the one call under test.
    echotest::viewSetups() = 0;
    EXPECT_EQ(diVportWorkSet(4), 0);
    const DviewRec& v0 = w->views[0];
    EXPECT_EQ(v0.extent, 77);
    EXPECT_EQ(v0.visible, 1);
    EXPECT_FLOAT_EQ(v0.left, 400);
    EXPECT_FLOAT_EQ(v0.width, 400);
    EXPECT_EQ(w->active, 0);
    EXPECT_EQ(w->visCount, 1);
    EXPECT_EQ(pv->curVu, &w->views[0]);
    EXPECT_EQ(echotest::viewSetups(), 1);
    disptest::ErrorLog log;
    EXPECT_EQ(diVportWorkSet(12), 1);
    EXPECT_TRUE(log.has(102));
}

}  // namespace
