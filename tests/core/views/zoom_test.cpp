/*
 * Checks how the zoom calls turn a rectangle, a box or limits into the extent and centre of a
 * view. A test usually sizes the window, supplies limits by one route (stored limits, pick
 * rectangle, host, box or area), calls the zoom and reads back the extent and the last column of
 * orient, which holds the view centre. The extent is the world length across the shorter side of
 * the viewport, kept between 0.001 and 1e6. Counters in the host and the view setup hook show
 * whether a change was announced or refreshed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "host_hooks.h"
#include "test_env.h"

using echotest::host;

namespace {

class Zoom : public echotest::ViewTest {
protected:
    // Places view 0 in a window of w x h pixels.
    void window(int w, int h) {
        // The pixel size goes in before the viewport, which is given as fractions 0 to 1 of the
        // window and so covers all of it.
        pv->win->width = w;
        pv->win->height = h;
        diSetVuPortWin(pv->win, 0, 0, 0, 1, 1);
    }
    void storeLimits(_Dlimit3 b) { pv->lim.stored = b; }
};

// In a viewport taller than wide the rule interpolates between the two exact fits, so the
// 5 x 10 rectangle gets 25/3 rather than the tight 7.5: it still fits, with room to spare.
TEST_F(Zoom, ExtentRuleTable) {
    struct Case {
        int w, h;            // viewport pixels
        float rw, rh;        // rectangle
        float extent;
    };
    // 4 x 2 in 800 x 400 gives max(4 / 2, 2) = 2, and 10 x 5 in 400 x 300 gives 10 * 300 / 400 =
    // 7.5. The last row hits both limits, 1e6 and 0.001.
    const Case cases[] = {
        {400, 400, 10, 5, 10},     {400, 400, 5, 10, 10},  {800, 400, 4, 2, 2},   {400, 800, 2, 4, 2},
        {800, 400, 1, 4, 4},       {400, 800, 4, 1, 4},    {400, 300, 10, 5, 7.5f}, {300, 400, 5, 10, 25.0f / 3},
        {400, 400, 2e7f, 1, 1e6f}, {400, 400, 1e-5f, 0, 0.001f},
    };
    for (const Case& c : cases) {
        window(c.w, c.h);
        // The order is x min, x max, y min, y max. The y range starts at 3, so a rule using
        // positions instead of sizes would fail.
        const float rect[4] = {-c.rw / 2, c.rw / 2, 3, 3 + c.rh};
        EXPECT_EQ(diCalcVuExt(v, rect), 0);
        EXPECT_FLOAT_EQ(v->extent, c.extent) << c.w << "x" << c.h << " " << c.rw << "x" << c.rh;
        // The scales follow the new extent.
        EXPECT_FLOAT_EQ(std::fmin(v->width, v->height) / v->extent, std::fmin(v->sx, v->sy));
    }
}

// A side of zero pixels must not put a division by zero into the extent. With width 0 the result
// is the longer side of the rectangle, 10 of 10 x 4.
TEST_F(Zoom, ExtentRuleWithoutPixelsStaysFinite) {
    window(400, 400);
    v->width = 0;
    const float rect[4] = {0, 10, 0, 4};
    diCalcVuExt(v, rect);
    EXPECT_TRUE(std::isfinite(v->extent));
    EXPECT_FLOAT_EQ(v->extent, 10);
    v->width = 400;
    v->height = 0;
    v->sy = 0;
    diCalcVuExt(v, rect);
    EXPECT_TRUE(std::isfinite(v->extent));
}

// A 10 x 5 drawing in a square viewport: centred, extent 10 x 1.05.
TEST_F(Zoom, ZoomAllFitsTheWorldLimits) {
    window(400, 400);
    storeLimits({0, 10, 0, 5, 0, 0});
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_FLOAT_EQ(v->extent, 10.5f);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 5);
    EXPECT_DOUBLE_EQ(v->orient.m[1][3], 2.5);
    // The moved origin means the matrix is no longer the identity, so the flag must be cleared
    // with it.
    EXPECT_EQ(v->orient.ident, 0);
    EXPECT_GE(echotest::viewSetups(), 1);
}

// Every corner of a box seen at an angle ends up inside the viewport.
TEST_F(Zoom, ZoomAllKeepsARotatedBoxInView) {
    window(400, 300);
    for (i32 number : {6, 7, 9, 13, 16}) {
        diGetStdVuMat(number, &v->orient);
        v->extent = 1;
        diSetVuConv(v);
        storeLimits({0, 10, 0, 20, 0, 30});
        ASSERT_EQ(diZoomAllUtil(), 0);
        for (int k = 0; k < 8; ++k) {
            // The bits of k pick the high end of x, y and z: k = 5 gives (10, 0, 30).
            const float c[3] = {k & 1 ? 10.0f : 0.0f, k & 2 ? 20.0f : 0.0f, k & 4 ? 30.0f : 0.0f};
            float d[2];
            diWldToRdev(c, d);
            EXPECT_GE(d[0], v->left) << number << " corner " << k;
            EXPECT_LE(d[0], v->right) << number << " corner " << k;
            EXPECT_GE(d[1], v->top) << number << " corner " << k;
            EXPECT_LE(d[1], v->bottom) << number << " corner " << k;
        }
    }
}

// Limits without size in x, y or z give nothing to fit: the call still answers 0 and keeps extent
// and centre.
TEST_F(Zoom, ZoomAllOfAPointLeavesTheView) {
    storeLimits({3, 3, 4, 4, 5, 5});
    const DviewRec before = *v;
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_EQ(v->extent, before.extent);
    EXPECT_EQ(v->orient.m[0][3], before.orient.m[0][3]);
}

// The limits are 4e6 wide, so the fit is cut to 1e6.
TEST_F(Zoom, HugeLimitsGiveTheLargestExtent) {
    storeLimits({-2e6f, 2e6f, 0, 1, 0, 1});
    EXPECT_EQ(diZoomAllUtil(), 0);
    EXPECT_FLOAT_EQ(v->extent, 1e6f);
}

TEST_F(Zoom, ZoomAllExtFitsTheStoredRectangle) {
    window(400, 400);
    // The view centre is at pixel (200, 200) and y runs downwards, so x 200..400 is world 0..100
    // and y 100..200 is world 50..0: centre (50, 25), extent 100 * 1.05.
    pv->pick.ext = {200, 400, 100, 200};   // device pixels: 100 x 50 world units at scale 2
    EXPECT_EQ(diZoomAllExt(), 0);
    EXPECT_FLOAT_EQ(v->extent, 105);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 50);
    EXPECT_DOUBLE_EQ(v->orient.m[1][3], 25);
    // Init empties the stored rectangle, so the next call finds nothing to fit.
    diZoomAllInit();
    const DviewRec before = *v;
    EXPECT_EQ(diZoomAllExt(), 0);
    EXPECT_EQ(v->extent, before.extent);
}

// The limits measure 20 x 10 x 2 around (20, 0, 3). The extent is exactly 20: unlike zoom all, no
// 5 % margin is added.
TEST_F(Zoom, ZoomLimitsAsksTheHost) {
    window(400, 400);
    diGetStdVuMat(2, &v->orient);
    const float lim[6] = {10, 30, -5, 5, 2, 4};
    std::copy(lim, lim + 6, host().limits);
    EXPECT_EQ(diZoomLimits(), 0);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 20);
    EXPECT_DOUBLE_EQ(v->orient.m[1][3], 0);
    EXPECT_DOUBLE_EQ(v->orient.m[2][3], 3);
    EXPECT_FLOAT_EQ(v->extent, 20);
    EXPECT_EQ(host().viewModified, 1);
}

TEST_F(Zoom, ZoomLimitsWithoutLimitsOrTooLarge) {
    const DviewRec before = *v;
    EXPECT_EQ(diZoomLimits(), 0);
    EXPECT_EQ(v->extent, before.extent);
    EXPECT_EQ(host().viewModified, 0);
    // 3e6 exceeds the largest extent: the view opens to 1e6 but does not move to the middle at
    // 1.5e6.
    const float big[6] = {0, 3e6f, 0, 1, 0, 1};
    std::copy(big, big + 6, host().limits);
    EXPECT_EQ(diZoomLimits(), 0);
    EXPECT_FLOAT_EQ(v->extent, 1e6f);
    EXPECT_EQ(v->orient.m[0][3], before.orient.m[0][3]);
}

// A unit cube from the top in a square viewport: fit 1 times the margin 4.
TEST_F(Zoom, BoundingBoxWithMargin) {
    window(400, 400);
    EXPECT_EQ(diSetVuBndBox(1, 1, 0, 0, 0, 1, 1, 1), 0);
    EXPECT_FLOAT_EQ(v->extent, 4);
    EXPECT_DOUBLE_EQ(v->orient.m[0][3], 0.5);
    EXPECT_DOUBLE_EQ(v->orient.m[1][3], 0.5);
    EXPECT_DOUBLE_EQ(v->orient.m[2][3], 0);   // z 0 in the view frame
    EXPECT_EQ(host().viewModified, 1);
    diSetVuBndBox2(0, 0, 1.0, 0, 0, 0, 3, 1, 1);
    EXPECT_FLOAT_EQ(v->extent, 3);
    EXPECT_EQ(host().viewModified, 1);
}

TEST_F(Zoom, EmptyOrUnboundedBox) {
    const DviewRec before = *v;
    echotest::viewSetups() = 0;
    diSetVuBndBox(1, 1, 2, 2, 2, 2, 2, 2);
    EXPECT_EQ(echotest::viewSetups(), 0);
    EXPECT_EQ(v->extent, before.extent);
    // Minimum above maximum stands for a box without bounds: the extent goes to its limit, the
    // centre stays, and the view is set up once without telling the host.
    diSetVuBndBox(1, 0, 1e12, 1e12, 1e12, -1e12, -1e12, -1e12);
    EXPECT_FLOAT_EQ(v->extent, 1e6f);
    EXPECT_EQ(v->orient.m[0][3], before.orient.m[0][3]);
    EXPECT_EQ(host().viewModified, 0);
    EXPECT_EQ(echotest::viewSetups(), 1);
}

TEST_F(Zoom, AreaAndRegionOfAnotherView) {
    window(400, 400);
    DviewRec& v3 = pv->win->views[3];
    diSetVuPortWin(pv->win, 3, 0, 0, 1, 1);
    // The middle of -1..3 and 0..2 is (1, 1), and the longer side, 4, becomes the extent.
    const float area[4] = {-1, 3, 0, 2};
    EXPECT_EQ(diSetVuAreaById(3, area), 0);
    EXPECT_DOUBLE_EQ(v3.orient.m[0][3], 1);
    EXPECT_DOUBLE_EQ(v3.orient.m[1][3], 1);
    EXPECT_FLOAT_EQ(v3.extent, 4);
    const float region[4] = {10, 20, 30, 60};
    EXPECT_EQ(diSetVuRegion(3, region), 0);
    EXPECT_DOUBLE_EQ(v3.orient.m[0][3], 15);
    EXPECT_DOUBLE_EQ(v3.orient.m[1][3], 45);
    EXPECT_FLOAT_EQ(v3.extent, 30);
    EXPECT_EQ(pv->curVu, &pv->win->views[0]);
    EXPECT_EQ(echotest::viewSetups(), 0);   // no refresh
}

TEST_F(Zoom, BadViewIndex) {
    disptest::ErrorLog log;
    const float r[4] = {0, 1, 0, 1};
    EXPECT_EQ(diSetVuAreaById(12, r), 1);
    EXPECT_EQ(diSetVuRegion(-1, r), 1);
    // This call takes no index, so the bad one goes in through the active view, which is put back
    // to 0 afterwards.
    pv->win->active = 12;
    EXPECT_EQ(diInqZoomLimits(), 1);
    pv->win->active = 0;
    EXPECT_EQ(log.count(102), 3);
}

}  // namespace
