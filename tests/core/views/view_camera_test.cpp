/*
 * Moves the camera of a display view and checks three things after each call: the fields of the
 * view record, how often the device was set up for the view, and how often the host was told of a
 * change. The fixture's v is the active view, and its ErrorLog gathers the numbers of refused
 * calls. The clear tests put recordClear into the device slot, which notes what it was given in
 * the shared list cleared. That list outlives a test, so a test empties it before use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/camera.h"
#include "disp/colors.h"
#include "disp/globals.h"
#include "host_hooks.h"
#include "test_env.h"

using echotest::host;
using echotest::viewSetups;

namespace {

constexpr double kPi = 3.14159265358979323846;

class Camera : public echotest::ViewTest {
protected:
    disptest::ErrorLog log;
};

// Compares one column of the 3 x 4 orientation: columns 0 to 2 are the view's axes in world
// coordinates, column 3 is its centre.
void expectAxis(const DviewRec* v, int col, double x, double y, double z) {
    EXPECT_NEAR(v->orient.m[0][col], x, 1e-12) << "column " << col;
    EXPECT_NEAR(v->orient.m[1][col], y, 1e-12) << "column " << col;
    EXPECT_NEAR(v->orient.m[2][col], z, 1e-12) << "column " << col;
}

TEST_F(Camera, RotateAboutTheViewAxisTurnsTheCentreToo) {
    v->orient.m[0][3] = 5;
    // Writing the element above does not touch the identity flag, so it is cleared by hand to
    // agree with the values.
    v->orient.ident = 0;
    EXPECT_EQ(diRotVuZ(kPi), 0);
    expectAxis(v, 3, -5, 0, 0);
    expectAxis(v, 0, -1, 0, 0);
    expectAxis(v, 2, 0, 0, 1);
    EXPECT_EQ(host().viewModified, 1);
    EXPECT_EQ(viewSetups(), 1);
    // The centre (-5, 0, 0) lies on this axis and stays put, while y goes from (0, -1, 0) to (0,
    // 0, 1).
    diRotVuX(kPi / 2);   // about the view's own x axis, now (-1, 0, 0)
    expectAxis(v, 1, 0, 0, 1);
    diRotVu(0, 0, 1, kPi);   // about a world axis: no notification
    expectAxis(v, 3, 5, 0, 0);
    EXPECT_EQ(host().viewModified, 2);
}

TEST_F(Camera, FlipLooksFromTheOtherSide) {
    ASSERT_EQ(v->orient.ident, 1);
    EXPECT_EQ(diFlipVu(), 0);
    EXPECT_EQ(v->orient.ident, 0);
    // A half turn about the view's own y axis: x and z change sign together, so the axes stay
    // right-handed.
    expectAxis(v, 0, -1, 0, 0);
    expectAxis(v, 1, 0, 1, 0);
    expectAxis(v, 2, 0, 0, -1);
    EXPECT_EQ(host().viewModified, 1);
}

TEST_F(Camera, CentreAndProjection) {
    const float p[3] = {1, 2, 3};
    diSetVuLoc(p);
    expectAxis(v, 3, 1, 2, 3);
    EXPECT_EQ(v->orient.ident, 0);
    diSetVuProj(1);
    EXPECT_EQ(v->perspective, 1);
    EXPECT_EQ(viewSetups(), 2);
    EXPECT_EQ(host().viewModified, 0);
}

TEST_F(Camera, EyeAndPlaneLimits) {
    // Start: front 200, back -200, eye 400.
    EXPECT_EQ(diSetVuPrp(200), 1);
    // The eye must lie strictly beyond the front plane at 200, so 200 itself was refused and 300
    // is taken.
    EXPECT_EQ(diSetVuPrp(300), 0);
    EXPECT_FLOAT_EQ(v->eye, 300);
    EXPECT_EQ(diSetVuFplane(300), 1);
    // The offset is lost in the stored float, so front lands exactly on back and the call still
    // succeeds.
    EXPECT_EQ(diSetVuFplane(-200 + 1e-12), 0);
    EXPECT_FLOAT_EQ(v->front, -200);
    EXPECT_EQ(diSetVuFplane(100), 0);
    EXPECT_EQ(diSetVuFplane(-300), 1);
    const int setups = viewSetups();
    EXPECT_EQ(diSetVuBplane(100), 1);
    EXPECT_EQ(diSetVuBplane(-50), 0);
    EXPECT_FLOAT_EQ(v->back, -50);
    EXPECT_EQ(viewSetups(), setups);   // the device takes the back plane at its next set-up
    // In order of the refused calls: eye 200, front 300, front -300 and back 100.
    EXPECT_EQ(log.numbers(), (std::vector<int32_t>{105, 106, 106, 107}));
    EXPECT_FLOAT_EQ(v->front, 100);
    EXPECT_FLOAT_EQ(v->eye, 300);
}

TEST_F(Camera, ClipPlanesSetTable) {
    struct Case {
        float front, back;
        float eye, backOut;
    };
    // A back plane that is not below the front is replaced by front minus eye: 10 - 10.2 = -0.2 in
    // the second row, -3 - 200 = -203 in the third.
    const Case cases[] = {
        {10, -10, 20, -10},
        {10, 20, 10.2f, 10 - 10.2f},
        // A front plane at or below 0: the eye goes to the positive side, back below front.
        {-3, 1, 200, -203},
        {0, 0, 200, -200},
    };
    pv->win->active = 0;
    for (const Case& c : cases) {
        DviewRec& v2 = pv->win->views[2];
        // Cleared on each pass so that the 1 expected below must come from the call.
        v2.clipMode = 0;
        EXPECT_EQ(diClipPlanesSet(2, c.front, c.back), 0);
        EXPECT_EQ(v2.clipMode, 1);
        EXPECT_FLOAT_EQ(v2.front, c.front);
        EXPECT_FLOAT_EQ(v2.eye, c.eye) << c.front << " " << c.back;
        EXPECT_FLOAT_EQ(v2.back, c.backOut) << c.front << " " << c.back;
        EXPECT_GT(v2.eye, v2.front);
        EXPECT_LT(v2.back, v2.front);
    }
    EXPECT_EQ(viewSetups(), 0);   // view 2 is not the active view
    diClipPlanesSet(0, 10, -10);
    EXPECT_EQ(viewSetups(), 1);
    // Indices outside the views are dropped without a log entry, whereas diClipPlanesMode and
    // diClipPlanesUpdate log 102 for them.
    diClipPlanesSet(12, 1, -1);
    diClipPlanesSet(-1, 1, -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Camera, ClipModeAndUpdate) {
    EXPECT_EQ(diClipPlanesMode(0, 0), 0);
    EXPECT_EQ(viewSetups(), 0);
    EXPECT_EQ(diClipPlanesMode(0, 1), 0);
    EXPECT_EQ(viewSetups(), 1);
    // Planes this close are moved out to 300 and -300, and the eye goes to 300 * 1.02 = 306 to
    // stay beyond the front.
    v->front = 50, v->back = -50, v->eye = 60;
    EXPECT_EQ(diClipPlanesUpdate(0), 0);
    EXPECT_FLOAT_EQ(v->front, 300);
    EXPECT_FLOAT_EQ(v->back, -300);
    EXPECT_FLOAT_EQ(v->eye, 306);
    // Planes already wider than that are left as they are.
    v->front = 1000, v->back = -1000, v->eye = 2000;
    diClipPlanesUpdate(0);
    EXPECT_FLOAT_EQ(v->front, 1000);
    v->perspective = 1;
    // With perspective on, even a front plane at 1 is kept.
    v->front = 1;
    diClipPlanesUpdate(0);
    EXPECT_FLOAT_EQ(v->front, 1);
}

TEST_F(Camera, ClipFunctionsRefuseBadIndices) {
    EXPECT_EQ(diClipPlanesMode(12, 1), 1);
    EXPECT_EQ(diClipPlanesUpdate(-3), 1);
    EXPECT_EQ(log.count(102), 2);
}

TEST_F(Camera, ClipPlanesCheckTable) {
    struct Case {
        float front, back, eye;
        float frontOut, backOut, eyeOut;
    };
    // Values are held to 1e6 first, then put back in order. In the fifth row front becomes 1e6 and
    // the eye 1.02e6; back is not below front, so it becomes 1e6 - 1.02e6 = -20000.
    const Case cases[] = {
        {10, -10, 20, 10, -10, 20},                      // nothing beyond the bounds
        {10, 5e6f, 20, 10, 10 - 20, 20},                 // back clamped, then below front
        {10, -5e6f, 20, 10, -1e6f, 20},
        {-5e6f, -10, 20, 1e6f, -10, 1.02e6f},            // front clamped positive, eye above it
        {-5e6f, 3e6f, 20, 1e6f, 1e6f - 1.02e6f, 1.02e6f},
        {10, -10, 3e6f, 10, -10, 1e6f},
    };
    for (const Case& c : cases) {
        DviewRec r = *v;
        r.front = c.front, r.back = c.back, r.eye = c.eye;
        diClipPlanesCheck(&r);
        EXPECT_FLOAT_EQ(r.front, c.frontOut) << c.front << " " << c.back << " " << c.eye;
        EXPECT_FLOAT_EQ(r.back, c.backOut) << c.front << " " << c.back << " " << c.eye;
        EXPECT_FLOAT_EQ(r.eye, c.eyeOut) << c.front << " " << c.back << " " << c.eye;
    }
}

// What one clear call saw. The active index is noted because the slot is not passed a view number.
struct Cleared {
    i32 active;
    i32 kind;
    u8 r;
};
std::vector<Cleared> cleared;
// Both tests that install this expect a clear of the view alone, so whole is 0 and image is 1 in
// each call.
i32 recordClear(i32 whole, i32 image, i32 kind, const u8* color, const void*) {
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(image, 1);
    cleared.push_back({QmDispPubVars::get()->win->active, kind, color[0]});
    return 0;
}

TEST_F(Camera, ClearAllVisibleViews) {
    DwinRec* w = pv->win;
    w->views[0].visible = 0;
    w->views[1].visible = w->views[2].visible = 1;
    w->visCount = 2;
    w->visList[0] = 1, w->visList[1] = 2;
    w->active = 1;
    // The active index was changed by hand, so the current-view pointer has to be moved with it.
    pv->curVu = &w->views[1];
    pv->dev.dev.devClearView = recordClear;
    cleared.clear();
    const u8 color[3] = {7, 8, 9};
    EXPECT_EQ(diClearAllVu(3, color, nullptr), 0);
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].active, 1);
    EXPECT_EQ(cleared[1].active, 2);
    EXPECT_EQ(cleared[1].kind, 3);
    EXPECT_EQ(cleared[1].r, 7);
    EXPECT_EQ(w->active, 1);
    EXPECT_EQ(pv->curVu, &w->views[1]);
    // The visible list decides what is cleared, so a count of 0 means no device call.
    w->visCount = 0;
    cleared.clear();
    diClearAllVu(3, color, nullptr);
    EXPECT_TRUE(cleared.empty());
}

TEST_F(Camera, ClearActiveViewWithTheBackground) {
    // The colours are global and would leak into later tests, so they are copied here and put back
    // on the last line.
    const DcolorEnv saved = LgColorEnv;
    LgColorEnv.gradient = 1;
    LgColorEnv.colors[32] = {10, 0, 0};
    LgColorEnv.colors[33] = {20, 0, 0};
    pv->dev.dev.devClearView = recordClear;
    cleared.clear();
    diClearActVu();
    // With sheetBg set the gradient no longer counts: the kind drops from 1 to 0 and the colour
    // comes from entry 33 instead of 32.
    pv->lim.sheetBg = 1;
    diClearActVu();
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].kind, 1);
    EXPECT_EQ(cleared[0].r, 10);
    EXPECT_EQ(cleared[1].kind, 0);
    EXPECT_EQ(cleared[1].r, 20);
    LgColorEnv = saved;
}

}  // namespace
