// Window and view records: the start state, viewport placement and scales, copying,
// comparing and selecting views, visibility and point tests.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "disp/globals.h"
#include "disp/devices.h"
#include "view_fixture.h"

namespace {
using viewtest::ViewTest;
using viewtest::calls;
using Calls = std::vector<std::string>;

class Views : public ViewTest {};

// Edges are inclusive pixel positions, so a 400-pixel window ends at 399. The scale is pixels per
// unit of extent: 400 / 200 = 2.
TEST_F(Views, StartState) {
    const DwinRec* w = win();
    EXPECT_EQ(w->width, 400);
    EXPECT_EQ(w->height, 400);
    EXPECT_EQ(w->bufferMode, 3);
    EXPECT_EQ(w->layoutWorkView, -1);
    EXPECT_EQ(w->pixelAspect, 1.0f);
    EXPECT_EQ(w->visCount, 1);
    EXPECT_EQ(w->visList[0], 0);
    // Unused list slots hold -1, which is not a valid view index.
    for (int i = 1; i < kMaxViews; ++i) EXPECT_EQ(w->visList[i], -1);
    for (int i = 0; i < kMaxViews; ++i) {
        const DviewRec& v = w->views[i];
        EXPECT_EQ(v.visible, i == 0 ? 1 : 0);
        EXPECT_EQ(v.extent, 200.0f);
        EXPECT_EQ(v.front, 200.0f);
        EXPECT_EQ(v.back, -200.0f);
        EXPECT_EQ(v.eye, 400.0f);
        EXPECT_EQ(v.orient.ident, 1);
        EXPECT_EQ(v.left, 0.0f);
        EXPECT_EQ(v.right, 399.0f);
        EXPECT_EQ(v.width, 400.0f);
        EXPECT_EQ(v.cx, 200.0f);
        EXPECT_EQ(v.sx, 2.0f);
    }
    EXPECT_EQ(cur(), view(0));
}

// An edge is the fraction times the window side less one, and a size is far minus near plus 1. In
// the first row 0.5 * 399 = 199.5 is stored as a right edge of 199, in the second as a left edge
// of 200, so two halves share no pixel. In the fourth row the left edge 99.75 goes up to 100 and
// the right stays 299.25, which gives a width of 200.25 and a centre of 100 + 100.125.
TEST_F(Views, PortTableInA400By300Window) {
    win()->width = 400;
    win()->height = 300;
    const struct {
        double xmin, ymin, xmax, ymax;
        float left, right, width, cx, top, bottom, height, cy;
    } cases[] = {
        {0, 0, 0.5, 1, 0, 199, 200, 100, 0, 299, 300, 150},
        {0.5, 0, 1, 1, 200, 399, 200, 300, 0, 299, 300, 150},
        {0, 0.5, 1, 1, 0, 399, 400, 200, 150, 299, 150, 225},
        {0.25, 0.25, 0.75, 0.75, 100, 299.25f, 200.25f, 200.125f, 75, 224.25f, 150.25f, 150.125f},
        {0, 0, 1, 1, 0, 399, 400, 200, 0, 299, 300, 150},
    };
    for (const auto& k : cases) {
        ASSERT_EQ(diSetVuPort(3, k.xmin, k.ymin, k.xmax, k.ymax), 0);
        const DviewRec& v = *view(3);
        EXPECT_EQ(v.left, k.left) << k.xmin;
        EXPECT_EQ(v.right, k.right) << k.xmin;
        EXPECT_EQ(v.width, k.width) << k.xmin;
        EXPECT_EQ(v.cx, k.cx) << k.xmin;
        EXPECT_EQ(v.top, k.top) << k.ymin;
        EXPECT_EQ(v.bottom, k.bottom) << k.ymin;
        EXPECT_EQ(v.height, k.height) << k.ymin;
        EXPECT_EQ(v.cy, k.cy) << k.ymin;
        EXPECT_EQ(v.xmax, static_cast<float>(k.xmax));
    }
}

TEST_F(Views, ScalesFollowTheShorterSide) {
    win()->width = 400;
    win()->height = 300;
    view(2)->extent = 10;
    // The view is 200 x 300, so the width is shorter and sets both scales: 200 / 10 = 20.
    diSetVuPort(2, 0, 0, 0.5, 1);
    EXPECT_EQ(view(2)->sx, 20.0f);
    EXPECT_EQ(view(2)->sy, 20.0f);
    diSetVuPort(2, 0, 0, 1, 1);  // 400 x 300: the height is shorter
    EXPECT_EQ(view(2)->sy, 30.0f);
    EXPECT_EQ(view(2)->sx, 30.0f);
    // Pixels twice as tall as wide: a = 2, h = 300 <= w a = 800.
    win()->pixelAspect = 2;
    // The height sets sy to 300 / 10 = 30, and sx is that divided by the pixel aspect, 15.
    diSetVuScale(2);
    EXPECT_EQ(view(2)->sy, 30.0f);
    EXPECT_EQ(view(2)->sx, 15.0f);
}

TEST_F(Views, PlacementOffsetByTheWindowPosition) {
    setWindow(400, 300, 20, 30);
    diSetVuPort(4, 0, 0, 0.5, 1);
    // Edges from 10 pixels on snap the near edge up and leave the far one as it falls.
    EXPECT_EQ(view(4)->left, 20.0f);
    // 20 + 0.5 * 399 = 219.5 is kept unsnapped, so the width is 219.5 - 20 + 1 = 200.5.
    EXPECT_EQ(view(4)->right, 219.5f);
    EXPECT_EQ(view(4)->width, 200.5f);
    EXPECT_EQ(view(4)->top, 30.0f);
    EXPECT_EQ(view(4)->bottom, 329.0f);
    // 20 + 0.1 * 399 = 59.9 is a near edge and goes up to 60.
    diSetVuPort(4, 0.1, 0, 1, 1);
    EXPECT_EQ(view(4)->left, 60.0f);
    EXPECT_EQ(view(4)->right, 419.0f);
}

TEST_F(Views, BadFractionsAreRefused) {
    const DviewRec before = *view(1);
    // Each row breaks one rule: a minimum above its maximum, or a fraction outside 0 to 1.
    const double bad[][4] = {{0.6, 0, 0.5, 1}, {-0.1, 0, 1, 1}, {0, 0, 1.1, 1}, {0, 0.7, 1, 0.2}, {0, 0, 1, 2}};
    for (const auto& b : bad) {
        log_.clear();
        EXPECT_EQ(diSetVuPort(1, b[0], b[1], b[2], b[3]), 1);
        EXPECT_EQ(log_.count(103, "Disp"), 1);
        // Comparing the bytes shows that the fractions are checked before anything is written to
        // the view.
        EXPECT_EQ(std::memcmp(view(1), &before, sizeof before), 0);
    }
}

// Valid indices run from 0 to 11. The setters return 1 and log 102, and neither the active view
// nor the device is touched.
TEST_F(Views, BadIndicesAreRefused) {
    DviewRec rec = *view(0);
    const i32 bad[] = {12, -1, 1000};
    for (i32 i : bad) {
        log_.clear();
        EXPECT_EQ(diSetVuPort(i, 0, 0, 1, 1), 1);
        EXPECT_EQ(diInitVu(i, 5), 1);
        EXPECT_EQ(diSetVu(i), 1);
        EXPECT_EQ(diSetVuScale(i), 1);
        EXPECT_EQ(diSetVuDef(i, &rec), 1);
        EXPECT_EQ(diSetVuParam(i, &rec), 1);
        EXPECT_EQ(diSetVuVis(i, 1), 1);
        EXPECT_EQ(diSetVuAct(i), 1);
        EXPECT_EQ(diSetVu2(i), 1);
        // One entry from each of the nine calls above.
        EXPECT_EQ(log_.count(102, "Disp"), 9) << i;
    }
    // Only 12 is tried on these two, because they take -1 to mean the active view.
    EXPECT_EQ(diInqVuDef(12, &rec), 1);
    EXPECT_EQ(diModVu(12, 0, &rec), 1);
    const float p[2] = {0, 0};
    // The yes-or-no questions answer 0 for an index out of range, so a caller cannot tell it from
    // an ordinary no.
    EXPECT_EQ(diPntInVu2(12, p), 0);
    EXPECT_EQ(diInqVuVis(12), 0);
    EXPECT_EQ(diInqVuVis(-1), 0);
    EXPECT_EQ(win()->active, 0);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(Views, ResetRecomputesEveryViewAndSkipsBadFractions) {
    // Minimum and maximum are swapped, so this view is refused while the views after it must still
    // be recomputed.
    view(5)->xmin = 0.9f;
    view(5)->xmax = 0.1f;
    win()->width = 200;
    win()->height = 100;
    EXPECT_EQ(diResetVuPort(), 0);
    EXPECT_EQ(log_.count(103), 1);
    EXPECT_EQ(view(0)->right, 199.0f);
    EXPECT_EQ(view(0)->bottom, 99.0f);
    // The height of 100 is now the shorter side: 100 / 200 = 0.5.
    EXPECT_EQ(view(0)->sy, 0.5f);
    EXPECT_EQ(view(11)->width, 200.0f);
    EXPECT_EQ(view(5)->right, 399.0f) << "the refused view keeps its old rectangle";
    // Only the visible view 0 refreshes.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged"}));
}

TEST_F(Views, ExtentIsClamped) {
    const struct {
        double e;
        float stored;
    } cases[] = {{0, 0.001f}, {-5, 0.001f}, {1e9, 1e6f}, {50, 50.0f}};
    // The extent is held between 0.001 and 1e6. Since the scale is a side divided by the extent,
    // the lower bound also keeps 0 out of the divisor.
    for (const auto& k : cases) {
        calls().clear();
        EXPECT_EQ(diSetVuExt(k.e), 0);
        EXPECT_EQ(cur()->extent, k.stored);
        EXPECT_EQ(cur()->sx, 400.0f / k.stored);
        EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged"}));
    }
    // diInitVu holds the extent to the same upper bound before it derives the eye distance, which
    // is twice the extent.
    diInitVu(3, 1e9);
    EXPECT_EQ(view(3)->extent, 1e6f);
    EXPECT_EQ(view(3)->eye, 2e6f);
}

TEST_F(Views, InitKeepsTheBorderAndHidesTheView) {
    view(2)->border = 3;
    view(2)->visible = 1;
    view(2)->perspective = 1;
    EXPECT_EQ(diInitVu(2, 10), 0);
    EXPECT_EQ(view(2)->border, 3);
    EXPECT_EQ(view(2)->visible, 0);
    EXPECT_EQ(view(2)->perspective, 0);
    // The planes follow from the extent of 10 passed in: back at -10 and the eye at 20.
    EXPECT_EQ(view(2)->back, -10.0f);
    EXPECT_EQ(view(2)->eye, 20.0f);
}

// Works on two loose records, so no window, list or device is involved.
TEST_F(Views, CopyTakesTheCameraOnly) {
    DviewRec src = *view(0), dst = *view(1);
    src.visible = 0;
    src.border = 2;
    src.perspective = 1;
    src.clipMode = 1;
    src.extent = 7;
    src.eye = 9;
    src.orient.m[0][3] = 5;
    src.xmin = 0.5f;
    src.left = 42;
    src.sx = 11;
    dst.visible = 1;
    dst.border = 1;
    diViewCopy(&dst, &src);
    EXPECT_EQ(dst.perspective, 1);
    EXPECT_EQ(dst.clipMode, 1);
    EXPECT_EQ(dst.extent, 7.0f);
    EXPECT_EQ(dst.eye, 9.0f);
    EXPECT_EQ(dst.orient.m[0][3], 5);
    // The scale is copied although the rectangle it was worked out from is not, so a target of
    // another size needs its scales computed again.
    EXPECT_EQ(dst.sx, 11.0f);
    EXPECT_EQ(dst.visible, 1);
    EXPECT_EQ(dst.border, 1);
    EXPECT_EQ(dst.xmin, 0.0f);
    EXPECT_EQ(dst.left, 0.0f);
}

TEST_F(Views, DefineStoresAndListsTheView) {
    DviewRec rec = *view(0);
    rec.visible = 1;
    rec.extent = 20;
    rec.xmin = 0.5f;
    rec.left = -77;  // recomputed from the fractions
    EXPECT_EQ(diSetVuDef(4, &rec), 0);
    EXPECT_EQ(view(4)->extent, 20.0f);
    EXPECT_EQ(view(4)->left, 200.0f);
    EXPECT_EQ(view(4)->sx, 10.0f);
    EXPECT_EQ(win()->visCount, 2);
    EXPECT_EQ(win()->visList[0], 0);
    // The record's visible byte puts the view in the list, after view 0.
    EXPECT_EQ(win()->visList[1], 4);
}

TEST_F(Views, RefusedDefinitionLeavesTheViewAsItWas) {
    DviewRec rec = *view(0);
    rec.visible = 1;
    rec.extent = 20;
    rec.xmin = 0.8f;
    rec.xmax = 0.2f;
    const DviewRec before = *view(4);
    EXPECT_EQ(diSetVuDef(4, &rec), 1);
    EXPECT_EQ(log_.count(103), 1);
    // Nothing of the record is kept, not even the valid extent, and the view is not listed either.
    EXPECT_EQ(std::memcmp(view(4), &before, sizeof before), 0);
    EXPECT_EQ(win()->visCount, 1);
}

TEST_F(Views, InquireByIndexOrActive) {
    diSetVu(3);
    view(3)->extent = 33;
    DviewRec rec = {};
    // -1 asks for the active view, which is 3 here.
    EXPECT_EQ(diInqVuDef(-1, &rec), 0);
    EXPECT_EQ(rec.extent, 33.0f);
    EXPECT_EQ(diInqVuDef(0, &rec), 0);
    EXPECT_EQ(rec.extent, 200.0f);
    EXPECT_EQ(diInqVuDef(12, &rec), 1);
    EXPECT_TRUE(log_.has(102));
}

// Unlike diSetVuDef, which also takes over the fractions, this leaves the view's place in the
// window and its border alone.
TEST_F(Views, SetParamTakesTheCameraAndKeepsThePort) {
    DviewRec rec = *view(0);
    rec.extent = 1e9f;
    rec.border = 3;
    rec.xmin = 0.5f;
    rec.perspective = 1;
    view(6)->border = 1;
    EXPECT_EQ(diSetVuParam(6, &rec), 0);
    EXPECT_EQ(view(6)->extent, 1e6f);
    EXPECT_EQ(view(6)->perspective, 1);
    EXPECT_EQ(view(6)->border, 1);
    EXPECT_EQ(view(6)->xmin, 0.0f);
    // Worked out from the view's own 400-pixel rectangle and the extent after it was held to 1e6.
    EXPECT_EQ(view(6)->sx, 400.0f / 1e6f);
    EXPECT_EQ(win()->visCount, 2) << "the visible flag it copies is listed";
    EXPECT_EQ(takeCalls(), Calls{}) << "no refresh";
}

TEST_F(Views, ModifyActiveViewRefreshesAndNotifies) {
    DviewRec rec = *view(0);
    rec.extent = 10;
    rec.border = 2;
    // -1 stands for the active view, and the second argument decides whether the host gets the
    // view-modified notification.
    EXPECT_EQ(diModVu(-1, 1, &rec), 0);
    EXPECT_EQ(cur()->extent, 10.0f);
    EXPECT_EQ(cur()->border, 2);
    EXPECT_EQ(cur()->sx, 40.0f);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged", "viewModified:0"}));
    // Naming the active view by its index takes the same path; with 0 as the second argument only
    // the notification is missing.
    diModVu(0, 0, &rec);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged"}));
}

TEST_F(Views, ModifyAnotherViewSwitchesThereAndBack) {
    DviewRec rec = *view(0);
    rec.visible = 1;
    rec.extent = 8;
    EXPECT_EQ(diModVu(5, 1, &rec), 0);
    EXPECT_EQ(view(5)->extent, 8.0f);
    EXPECT_EQ(win()->active, 0);
    // The device and the host work on the active view, so view 5 is made active for the refresh
    // and the notification, and view 0 is set up again afterwards.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:5", "appViewChanged", "viewModified:5", "devSetView:0",
                                  "appViewChanged"}));
    // The visible list follows the visible byte the record brought.
    EXPECT_EQ(win()->visCount, 2);
    EXPECT_EQ(win()->visList[1], 5);
    // Hiding the view through the record takes it off the list and puts -1 back in its slot.
    rec.visible = 0;
    diModVu(5, 0, &rec);
    EXPECT_EQ(win()->visCount, 1);
    EXPECT_EQ(win()->visList[1], -1);
}

TEST_F(Views, CompareIgnoresPortAndBorder) {
    DviewRec a = *view(0), b = *view(0);
    b.xmin = 0.5f;
    b.border = 3;
    b.left = 100;
    b.sx = 99;
    EXPECT_EQ(diCmpVu(&a, &b), 0);
    // Each entry changes something that must make two views differ. The test is exact: even 0.001
    // on an extent of 200 counts.
    const struct {
        const char* what;
        void (*change)(DviewRec&);
    } diffs[] = {
        {"visible", [](DviewRec& v) { v.visible ^= 1; }},
        {"clip mode", [](DviewRec& v) { v.clipMode = 1; }},
        {"perspective", [](DviewRec& v) { v.perspective = 1; }},
        {"extent", [](DviewRec& v) { v.extent += 0.001f; }},
        {"front", [](DviewRec& v) { v.front = 1; }},
        {"back", [](DviewRec& v) { v.back = 1; }},
        {"eye", [](DviewRec& v) { v.eye = 1; }},
        {"orientation", [](DviewRec& v) {
             v.orient.ident = 0;
             v.orient.m[1][3] = 1e-9;
         }},
    };
    for (const auto& d : diffs) {
        // A new copy for each entry, so that differences do not add up and hide one that is not
        // compared.
        DviewRec c = a;
        d.change(c);
        EXPECT_EQ(diCmpVu(&a, &c), 1) << d.what;
    }
}

TEST_F(Views, SetMatCopiesTheWholeRecordAndRefreshes) {
    _Dmatrix3 m = viewtest::translation(1, 2, 3);
    // A padding byte carries no meaning for the matrix; it is set to show that the whole record is
    // copied, not just the elements.
    m.identPad[1] = 9;
    EXPECT_EQ(diSetVuMat(&m), 0);
    EXPECT_EQ(cur()->orient.identPad[1], 9);
    EXPECT_EQ(cur()->orient.m[2][3], 3);
    // The pipe goes from world to view, so it holds the inverse of the orientation: a centre at z
    // = 3 turns into a shift of -3.
    EXPECT_EQ(pv()->proj.pipe.m[2][3], -3) << "the pipe follows";
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged"}));
}

TEST_F(Views, SelectingTheActiveViewDoesNothing) {
    EXPECT_EQ(diSetVu(0), 0);
    EXPECT_EQ(takeCalls(), Calls{});
    // diSetVu2 sets the device up even for the active view, and then has no other view to return
    // to.
    diSetVu2(0);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged"}));
}

TEST_F(Views, SelectingSwitchesTheCurrentView) {
    view(7)->orient.m[0][3] = 5;
    diSetVu(7);
    EXPECT_EQ(win()->active, 7);
    EXPECT_EQ(cur(), view(7));
    EXPECT_EQ(pv()->proj.pipe.m[0][3], -5);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:7", "appViewChanged"}));
    // This sets up view 2 and goes back to 7 before it returns, hence two set-ups and an unchanged
    // active index. diSetVu and diSetVuAct leave the new view active.
    diSetVu2(2);
    EXPECT_EQ(win()->active, 7);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:2", "appViewChanged", "devSetView:7", "appViewChanged"}));
    EXPECT_EQ(diSetVuAct(4), 0);
    EXPECT_EQ(win()->active, 4);
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:4", "appViewChanged"}));
}

TEST_F(Views, HostHearsOfViewChangesOnlyOnTheScreen) {
    // Device codes other than the screen's: the device itself is still set up, but the host
    // callback stays silent.
    const i32 codes[] = {1, 2, 3, 5, 8, 9, -1};
    for (i32 code : codes) {
        pv()->dev.devCode = code;
        DspSetVu();
        EXPECT_EQ(takeCalls(), Calls{"devSetView:0"}) << code;
    }
    pv()->dev.devCode = kDspDevScreen;
    pv()->app.appViewChanged = nullptr;
    DspSetVu();
    EXPECT_EQ(takeCalls(), Calls{"devSetView:0"}) << "an unset callback is not called";
}

// The lighter refresh: the pipe is rebuilt and loaded, without a view set-up or a call to the
// host.
TEST_F(Views, MatrixRefreshLoadsTheDeviceMatrix) {
    cur()->orient.m[1][3] = 4;
    EXPECT_EQ(DspSetMat(), 0);
    EXPECT_EQ(pv()->proj.pipe.m[1][3], -4);
    EXPECT_EQ(takeCalls(), Calls{"devLoadMatrix"});
}

TEST_F(Views, UpdatePointsAtViewZeroAndKeepsTheIndex) {
    diSetVu(3);
    calls().clear();
    EXPECT_EQ(diUpdVu(), 0);
    EXPECT_EQ(cur(), view(0));
    EXPECT_EQ(win()->active, 3);
    // The host is not told, although the device is the screen; DspSetVu would have called it.
    EXPECT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0], "devSetView:3");  // the active index as the device sees it
}

TEST_F(Views, ShowingAndHidingViews) {
    EXPECT_EQ(diSetVuVis(0, 1), 0);
    EXPECT_EQ(takeCalls(), Calls{}) << "already visible";

    EXPECT_EQ(diSetVuVis(3, 1), 0);
    EXPECT_EQ(diInqVuVis(3), 1);
    EXPECT_EQ(win()->visCount, 2);
    EXPECT_EQ(win()->visList[1], 3);
    EXPECT_EQ(win()->active, 0);
    // The newly shown view is made active just long enough for the host to be notified about it,
    // then view 0 returns.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:3", "appViewChanged", "viewModified:3", "devSetView:0",
                                  "appViewChanged"}));

    EXPECT_EQ(diSetVuVis(3, 0), 0);
    EXPECT_EQ(win()->visCount, 1);
    EXPECT_EQ(win()->visList[1], -1);
    // The clear slot works on the active view, so view 3 has to be cleared before the switch back
    // to view 0. Hiding sends no view-modified notification.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:3", "appViewChanged", "devClearView:3", "devSetView:0",
                                  "appViewChanged"}));
}

TEST_F(Views, AllViewsOff) {
    diSetVuVis(2, 1);
    EXPECT_EQ(diAllVuOff(), 0);
    EXPECT_EQ(win()->visCount, 0);
    for (int i = 0; i < kMaxViews; ++i) EXPECT_EQ(view(i)->visible, 0);
    // Only the count is reset, so a reader of the list has to stop at visCount and not look for
    // -1.
    EXPECT_EQ(win()->visList[1], 2) << "the list entries stay";
}

TEST_F(Views, PointTests) {
    win()->width = 400;
    win()->height = 300;
    diSetVuPort(0, 0.5, 0.5, 1, 1);  // left 200, right 399, top 150, bottom 299
    const struct {
        float x, y;
        int in;
    } cases[] = {{200, 150, 1}, {399, 299, 1}, {199.9f, 200, 0}, {300, 299.5f, 0}, {300, 149, 0}};
    // Both edges belong to the view: 399 and 299 are inside, while 299.5 is already past the
    // bottom edge.
    for (const auto& k : cases) {
        const float p[2] = {k.x, k.y};
        EXPECT_EQ(diPntInVu(p), k.in) << k.x << "," << k.y;
    }
}

TEST_F(Views, PointTestInAViewStoresUnsnappedEdges) {
    win()->width = 400;
    win()->height = 300;
    diSetVuPort(1, 0, 0, 0.5, 1);
    EXPECT_EQ(view(1)->right, 199.0f);
    // Chosen to lie between the snapped right edge of 199 and the unsnapped 0.5 * 399 = 199.5.
    const float p[2] = {199.25f, 10};
    // The question also writes to the view: the edges are recomputed from the fractions without
    // snapping and stored.
    EXPECT_EQ(diPntInVu2(1, p), 1);
    EXPECT_EQ(view(1)->right, 199.5f);
    EXPECT_EQ(view(1)->bottom, 299.0f);
    EXPECT_EQ(view(1)->width, 200.0f) << "size and centre stay";
    // Selecting the view does not recompute its edges, so the 199.5 stored above is still there.
    diSetVu(1);
    EXPECT_EQ(diPntInVu(p), 1) << "the stored edges are what the current-view test reads";
}

// Globals, because the callback is a plain function that cannot reach the fixture.
i32 gResizedW = 0, gResizedH = 0;
i32 onResize(i32 w, i32 h) {
    gResizedW = w;
    gResizedH = h;
    return 0;
}

// The host's resize callback watched while a test resizes the window; window and callback
// put back at the end.
class WinResize : public ::testing::Test {
protected:
    void SetUp() override {
        p = QmDispPubVars::get();
        ASSERT_NE(p->win, nullptr);
        // The copy takes in the views as well, since a resize recomputes their rectangles and
        // scales.
        saved_ = *p->win;
        before_ = p->app.appFunc3;
        p->app.appFunc3 = onResize;
    }
    void TearDown() override {
        // Has to be put back, as later tests would otherwise still call onResize.
        p->app.appFunc3 = before_;
        *p->win = saved_;
    }
    QmDispPubVars* p = nullptr;

private:
    DwinRec saved_{};
    // Takes its type from the field, so it keeps matching if the callback's signature changes.
    decltype(QmDispPubVars::app.appFunc3) before_{};
};

TEST_F(WinResize, StoresTheWindowAndTellsTheHost) {
    EXPECT_EQ(diWinResize(5, 6, 320, 240), 0);
    EXPECT_EQ(p->win->x, 5);
    EXPECT_EQ(p->win->y, 6);
    EXPECT_EQ(p->win->width, 320);
    EXPECT_EQ(p->win->height, 240);
    EXPECT_EQ(gResizedW, 320);
    EXPECT_EQ(gResizedH, 240);
}

// Without a context the largest window side is the window system's largest coordinate; a
// side beyond it, or below 0, is held to the nearest one with one line, and the host is told
// the size that was kept.
TEST_F(WinResize, SidesNoViewCanCoverAreHeldWithOneLine) {
    struct Case {
        i32 width, height, keptW, keptH;
    };
    // Either side, both sides and both directions. When both are out of range, as in 32768 x
    // 32768, there is still a single log entry.
    const Case cases[] = {
        {INT_MAX, 240, 32767, 240}, {320, INT_MAX, 320, 32767}, {32768, 32768, 32767, 32767},
        {-1, 240, 0, 240},          {320, INT_MIN, 320, 0},     {INT_MIN, INT_MAX, 0, 32767},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
        // Created inside the loop so that the counts below start from zero for each size.
        disptest::ErrorLog log;
        EXPECT_EQ(diWinResize(5, 6, c.width, c.height), 0) << name;
        EXPECT_EQ(log.count(103), 1) << name;
        EXPECT_EQ(log.entries().size(), 1u) << name;
        EXPECT_EQ(p->win->width, c.keptW) << name;
        EXPECT_EQ(p->win->height, c.keptH) << name;
        EXPECT_EQ(gResizedW, c.keptW) << name;
        EXPECT_EQ(gResizedH, c.keptH) << name;
        // A side of 0 is allowed and must still give usable scales: the side is divided by the
        // extent, so it gives 0 and not an infinity.
        EXPECT_TRUE(std::isfinite(p->win->views[0].sx) && std::isfinite(p->win->views[0].sy)) << name;
    }
    // The two bounds themselves and the smallest real window are taken as they are, with nothing
    // logged.
    for (const i32 side : {0, 1, 32767}) {
        disptest::ErrorLog log;
        EXPECT_EQ(diWinResize(0, 0, side, side), 0);
        EXPECT_TRUE(log.empty()) << side << " is a side a window can have";
        EXPECT_EQ(p->win->width, side);
    }
}

}  // namespace
