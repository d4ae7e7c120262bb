// Coordinate mappings of the current view: device, view plane, world, object, screen,
// normalised device and local frames, the perspective step and projection through a view.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "disp/globals.h"
#include "disp/matrix.h"
#include "view_fixture.h"

namespace {
using viewtest::calls;
using viewtest::translation;
using Calls = std::vector<std::string>;

// A 400 x 300 window whose view 0 has centre (0, 0, 0), identity orientation and 10 pixels
// per world unit, with device centre (200, 150).
class Coords : public viewtest::ViewTest {
protected:
    // The window comes first, because the extent is turned into a scale with its pixel size. The
    // calls made on the way are dropped from the log, so each test sees only its own.
    void SetUp() override {
        ViewTest::SetUp();
        setWindow(400, 300);
        diSetVuExt(30);  // 300 pixels / 30
        calls().clear();
    }
};

// Device y runs downwards: the point (1, 2) lands at 200 + 1 * 10 = 210 and 150 - 2 * 10 = 130.
TEST_F(Coords, WorldToDeviceAndBack) {
    ASSERT_EQ(cur()->sx, 10.0f);
    ASSERT_EQ(cur()->cx, 200.0f);
    ASSERT_EQ(cur()->cy, 150.0f);
    const float w[3] = {1, 2, 0};
    float d[2];
    diObjToDev(w, d);
    EXPECT_EQ(d[0], 210.0f);
    EXPECT_EQ(d[1], 130.0f);
    float d3[3];
    diObjToDev3(w, d3);
    EXPECT_EQ(d3[0], 210.0f);
    EXPECT_EQ(d3[1], 130.0f);
    EXPECT_EQ(d3[2], 0.0f);
    float r[2];
    diWldToRdev(w, r);
    EXPECT_EQ(r[0], 210.0f);
    i32 id[2];
    diWldToDev(w, id);
    EXPECT_EQ(id[0], 210);
    EXPECT_EQ(id[1], 130);

    // The way back undoes the same step: (210 - 200) / 10 = 1 and (150 - 130) / 10 = 2, with the
    // depth set to 0 on the view plane.
    const i32 dev[2] = {210, 130};
    float pl[3];
    diDevToPln(dev, pl);
    EXPECT_EQ(pl[0], 1.0f);
    EXPECT_EQ(pl[1], 2.0f);
    EXPECT_EQ(pl[2], 0.0f);
    double pd[3];
    diDevToPlnDP(dev, pd);
    EXPECT_EQ(pd[1], 2.0);
    // The real-valued variants take any device position: 15 pixels right of the centre are 1.5
    // units, 25 above it are 2.5.
    const float rdev[2] = {215, 125};
    diRdevToPln(rdev, pl);
    EXPECT_EQ(pl[0], 1.5f);
    EXPECT_EQ(pl[1], 2.5f);
    float wb[3];
    diDevToWld(dev, wb);
    EXPECT_EQ(wb[0], 1.0f);
    EXPECT_EQ(wb[1], 2.0f);
    diRdevToWld(rdev, wb);
    EXPECT_EQ(wb[1], 2.5f);
}

TEST_F(Coords, PlaneToDeviceTruncates) {
    const struct {
        float x, y;
        i32 dx, dy;
    } cases[] = {
        {-18.71f, 0, 12, 150},   // 12.9 -> 12
        {-20.05f, 0, 0, 150},    // -0.5 -> 0
        {-20.5f, -1.26f, -5, 162},
        {1e30f, -1e30f, INT_MAX, INT_MAX},
        {-1e30f, 1e30f, INT_MIN, INT_MIN},
    };
    for (const auto& k : cases) {
        const float p[2] = {k.x, k.y};
        i32 d[2];
        diPlnToDev(p, d);
        EXPECT_EQ(d[0], k.dx) << k.x;
        EXPECT_EQ(d[1], k.dy) << k.y;
    }
}

TEST_F(Coords, ViewCentreAndOrientationMoveTheMapping) {
    // A frame whose x axis is world y, y axis world z and z axis world x, centred at (5, 6, 7).
    _Dmatrix3 m = viewtest::mat({{0, 0, 1, 5}, {1, 0, 0, 6}, {0, 1, 0, 7}});
    diSetVuMat(&m);
    // Relative to the centre this is (0, 1, 2) in world axes. The first matrix column is the
    // view's x axis, so world y gives 1 to the right and world z gives 2 up.
    const float w[3] = {5, 7, 9};  // one right, two up of the centre
    float d[2];
    diObjToDev(w, d);
    EXPECT_EQ(d[0], 210.0f);
    EXPECT_EQ(d[1], 130.0f);
    const i32 dev[2] = {210, 130};
    float back[3];
    diDevToWld(dev, back);
    EXPECT_EQ(back[0], 5.0f);
    EXPECT_EQ(back[1], 7.0f);
    EXPECT_EQ(back[2], 9.0f);
    float scr[3];
    const float off[3] = {8, 7, 9};  // three towards the eye
    // Screen coordinates here are plain view units: the offset (3, 1, 2) read along the view axes
    // is (1, 2, 3), with z growing towards the eye.
    diObjToScr(off, scr);
    EXPECT_EQ(scr[0], 1.0f);
    EXPECT_EQ(scr[1], 2.0f);
    EXPECT_EQ(scr[2], 3.0f);
}

TEST_F(Coords, ObjectMatrixEntersThePipe) {
    _Dmatrix3 m = translation(1, 0, 0);
    // The turn is applied after the shift, so it carries the origin along. The point (2, 0, 0) is
    // first moved to x = 3 and then turned onto world y, 30 pixels above the centre.
    diRotMat(0, 0, 1, M_PI / 2, &m);  // object x axis is world y; origin (0, 1, 0)
    diMatPush(&m);
    const float p[3] = {2, 0, 0};  // world (0, 3, 0)
    float d[2];
    diObjToDev(p, d);
    EXPECT_FLOAT_EQ(d[0], 200.0f);
    EXPECT_FLOAT_EQ(d[1], 120.0f);
    float d3[3];
    diObjToDev3(p, d3);
    EXPECT_FLOAT_EQ(d3[1], 120.0f);
    float w[3] = {2, 0, 0};
    // The point is converted in place.
    diObjToWld(w);
    EXPECT_NEAR(w[0], 0.0f, 1e-6);
    EXPECT_EQ(w[1], 3.0f);
    // The inverse has to undo the view and the object matrix, which brings the point back to (2,
    // 0, 0) on the object's own axis.
    const i32 dev[2] = {200, 120};
    float o[3];
    diDevToObj(dev, o);
    EXPECT_NEAR(o[0], 2.0f, 1e-6);
    EXPECT_NEAR(o[1], 0.0f, 1e-6);
    double od[3];
    diDevToObjDP(dev, od);
    EXPECT_NEAR(od[0], 2.0, 1e-12);
    const float rdev[2] = {200, 120};
    diRdevToObj(rdev, o);
    EXPECT_NEAR(o[0], 2.0f, 1e-6);
}

TEST_F(Coords, WorldToDeviceIgnoresTheObjectMatrix) {
    const _Dmatrix3 m = translation(100, 100, 0);
    diMatPush(&m);
    ASSERT_EQ(pv()->mat.obj.ident, 0);
    // With the object shift applied, x would land at 200 + 101 * 10 = 1210.
    const float w[3] = {1, 2, 0};
    i32 d[2];
    diWldToDev(w, d);
    EXPECT_EQ(d[0], 210);
    EXPECT_EQ(d[1], 130);
    EXPECT_EQ(pv()->mat.obj.ident, 0) << "the flag is put back";
    // An unusual value shows that the flag gets its earlier value back and not a fixed 0 or 1.
    pv()->mat.obj.ident = 5;
    diWldToDev(w, d);
    EXPECT_EQ(pv()->mat.obj.ident, 5);
}

// The factor is eye / (eye - z) = 10 / (10 - 5) = 2. It doubles x and y about the centre, giving
// 200 + 20 = 220 and 150 - 20 = 130, while the depth stays 5 * 10 = 50.
TEST_F(Coords, PerspectiveEnlargesTowardsTheEye) {
    cur()->perspective = 1;
    cur()->eye = 10;
    DspSetVu();
    const float p[3] = {1, 1, 5};
    float d[2];
    diObjToDev(p, d);
    EXPECT_EQ(d[0], 220.0f);
    EXPECT_EQ(d[1], 130.0f);
    EXPECT_EQ(pv()->proj.perspFactor, 2.0f);
    float d3[3];
    diObjToDev3(p, d3);
    EXPECT_EQ(d3[0], 220.0f);
    EXPECT_EQ(d3[2], 50.0f) << "depth is not scaled by the factor";
    float s[3];
    diObjToScr(p, s);
    EXPECT_EQ(s[0], 2.0f);
    EXPECT_EQ(s[2], 5.0f);
    const float atPlane[3] = {1, 1, 0};
    diObjToDev(atPlane, d);
    EXPECT_EQ(d[0], 210.0f) << "z = 0 keeps its parallel position";
}

// For these points eye - z is zero or negative, and dividing by it would fail or mirror the point.
// A fixed factor of 1e13 is used instead, which keeps the direction from the centre; the integer
// variants then stop at the ends of their range.
TEST_F(Coords, PointsAtOrBehindTheEyeAreThrownFarOut) {
    cur()->perspective = 1;
    cur()->eye = 10;
    DspSetVu();
    for (float z : {10.0f, 12.0f, 1e6f}) {
        const float p[3] = {1, -1, z};
        float d[2];
        diObjToDev(p, d);
        EXPECT_EQ(pv()->proj.perspFactor, 1e13f) << z;
        EXPECT_GT(d[0], 1e13f);
        i32 id[2];
        diWldToDev(p, id);
        EXPECT_EQ(id[0], INT_MAX) << "saturated, not wrapped";
        EXPECT_EQ(id[1], INT_MAX);
        const float q[3] = {-1, 1, z};
        diWldToDev(q, id);
        EXPECT_EQ(id[0], INT_MIN);
    }
}

TEST_F(Coords, ScreenCoordinatesFromTheViewportCorner) {
    cur()->front = 10;
    cur()->back = -10;
    const float p[3] = {1, 2, 5};
    float s[3];
    diObjToScr2(p, s);
    EXPECT_EQ(s[0], 210.0f);  // 10 + 200 - 0
    EXPECT_EQ(s[1], 170.0f);  // y up: 20 + 150 - 0
    // The depth runs from the front plane at -1 towards the back: z = 5 gives -0.5, and doubled to
    // 10 by the perspective it reaches the front plane.
    EXPECT_EQ(s[2], -0.5f);
    cur()->perspective = 1;
    cur()->eye = 10;
    // The perspective fields are read by this call itself; no view set-up comes in between.
    diObjToScr2(p, s);
    EXPECT_EQ(s[0], 220.0f);
    EXPECT_EQ(s[2], -1.0f) << "z is scaled too";
}

// The divisor is the last pixel index, not the size: 399 / 399 = 1 and 149.5 / 299 = 0.5. Limits
// are ordered as the x pair followed by the y pair.
TEST_F(Coords, NormalisedDevice) {
    const float p[2] = {399, 149.5f};
    float n[2];
    diDevToNrm(p, n);
    EXPECT_EQ(n[0], 1.0f);
    EXPECT_EQ(n[1], 0.5f);
    const float lim[4] = {0, 199.5f, 0, 299};
    float out[4];
    diLimDevToNrm(lim, out);
    EXPECT_EQ(out[1], 0.5f);
    EXPECT_EQ(out[3], 1.0f);
}

TEST_F(Coords, LocalFrames) {
    _Dmatrix3 m = translation(1, 2, 3);
    diRotMat(1, 0, 0, M_PI / 2, &m);  // y axis -> z; origin (1, 2, 3) -> (1, -3, 2)
    m.ident = 1;                      // not consulted
    // One unit along world z from the frame's origin (1, -3, 2), which is the frame's own y axis,
    // hence local (0, 1, 0).
    float p[3] = {1, -3, 3};
    diWldToLoc(&m, p);
    EXPECT_NEAR(p[0], 0, 1e-6);
    EXPECT_NEAR(p[1], 1, 1e-6);
    EXPECT_NEAR(p[2], 0, 1e-6);
    // Works in place on the result of the line above, so it must lead back to the starting point.
    diLocToWld(&m, p);
    EXPECT_NEAR(p[1], -3, 1e-6);
    EXPECT_NEAR(p[2], 3, 1e-6);
    double q[3] = {0.25, -7, 11};
    diLocToWldDP(&m, q);
    diWldToLocDP(&m, q);
    EXPECT_NEAR(q[0], 0.25, 1e-14);
    EXPECT_NEAR(q[1], -7, 1e-14);
    EXPECT_NEAR(q[2], 11, 1e-14);
}

TEST_F(Coords, MappingInTheActiveViewSwitchesNothing) {
    const float p[3] = {1, 2, 0};
    float d[2];
    EXPECT_EQ(diObjToDevVuId(0, p, d), 0);
    EXPECT_EQ(d[0], 210.0f);
    EXPECT_EQ(takeCalls(), Calls{});
}

// The port is 200 pixels wide, and an extent of 20 over that smaller side gives 10 pixels a unit.
// The point lands at 300 + 10 = 310.
TEST_F(Coords, MappingInAnotherViewSwitchesThereAndBack) {
    diSetVuPort(4, 0.5, 0, 1, 1);  // 200 x 300 pixels, centre x 300
    view(4)->extent = 20;
    diSetVuScale(4);
    calls().clear();
    const float p[3] = {1, 2, 0};
    float d[2];
    EXPECT_EQ(diObjToDevVuId(4, p, d), 0);
    EXPECT_EQ(d[0], 310.0f);
    EXPECT_EQ(d[1], 130.0f);
    // The view is made current for the mapping and view 0 is put back afterwards, with a
    // notification after each switch.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:4", "appViewChanged", "devSetView:0", "appViewChanged"}));
    float d3[3];
    diObjToDev3VuId(4, p, d3);
    EXPECT_EQ(d3[0], 310.0f);
    const i32 dev[2] = {310, 130};
    float w[3];
    diDevToWldVuId(4, dev, w);
    EXPECT_EQ(w[0], 1.0f);
    EXPECT_EQ(win()->active, 0);
    calls().clear();
    // An unusable view number is refused before any switch: the call returns 1, logs 102 and
    // reaches no device.
    EXPECT_EQ(diObjToDevVuId(12, p, d), 1);
    EXPECT_TRUE(log_.has(102));
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(Coords, ProjectOntoAPlane) {
    // A plane through (0, 0, -5) facing the eye, turned about z by 90 degrees.
    _Dmatrix3 plane = translation(0, 0, -5);
    diRotMat(0, 0, 1, M_PI / 2, &plane);
    const float dev[2] = {210, 130};  // view plane (1, 2)
    float out[2];
    EXPECT_EQ(diProjPntPln(dev, &plane, 0, out), 0);
    EXPECT_NEAR(out[0], 2, 1e-6);   // world (1, 2) in the plane's axes (0, 1) and (-1, 0)
    EXPECT_NEAR(out[1], -1, 1e-6);

    // Normal along world y: the sight line (0, 0, 1) lies in the plane.
    const _Dmatrix3 edgeOn = viewtest::mat({{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}});
    // Filled with 9 to show that the zeros are written by the call. A sight line parallel to the
    // plane has no single intersection, yet the result is still 0.
    out[0] = out[1] = 9;
    EXPECT_EQ(diProjPntPln(dev, &edgeOn, 0, out), 0);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 0.0f);
}

TEST_F(Coords, ProjectOntoAPlaneInPerspective) {
    cur()->perspective = 1;
    cur()->eye = 10;
    const _Dmatrix3 plane = translation(0, 0, -10);
    // The line starts at the eye at z = 10 and passes (1, 0) at z = 0. At z = -10 it has gone
    // twice that distance, so x is 2.
    const float dev[2] = {210, 150};  // view plane (1, 0): the line from the eye through it
    float out[2];
    diProjPntPln(dev, &plane, 0, out);
    EXPECT_NEAR(out[0], 2, 1e-5) << "twice as far from the eye";
    EXPECT_NEAR(out[1], 0, 1e-6);
}

TEST_F(Coords, ProjectOntoASphere) {
    const float centre[3] = {0, 0, 0};
    const float hit[2] = {200, 150};
    double out[3];
    EXPECT_EQ(diProjPntSph(hit, centre, 2, 0, out), 0);
    EXPECT_NEAR(out[2], 2, 1e-6) << "the side facing the eye";
    const float offCentre[2] = {210, 150};  // x = 1
    EXPECT_EQ(diProjPntSph(offCentre, centre, 2, 0, out), 0);
    EXPECT_NEAR(out[0], 1, 1e-6);
    // At x = 1 the sphere of radius 2 has z = sqrt(4 - 1), and the positive root is the one facing
    // the eye.
    EXPECT_NEAR(out[2], std::sqrt(3.0), 1e-6);
    // This is x = 3, outside the radius of 2. The miss returns 1 and clears the output, so the 5
    // stored beforehand must be gone.
    const float miss[2] = {230, 150};
    out[0] = 5;
    EXPECT_EQ(diProjPntSph(miss, centre, 2, 0, out), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);

    cur()->perspective = 1;
    cur()->eye = 10;
    const float far[3] = {0, 0, -10};
    EXPECT_EQ(diProjPntSph(hit, far, 1, 0, out), 0);
    // The near side lies one radius in front of the centre: -10 + 1 = -9.
    EXPECT_NEAR(out[2], -9, 1e-5);
}

// The fixed seed makes a failure repeatable. At the smallest extent a pixel is about 0.01 / 300 =
// 3.3e-5 units, close to the spacing of floats near 500, so the float world point can cost a good
// part of a pixel; half a pixel still leads back to the same one.
TEST_F(Coords, DeviceWorldDeviceRoundTrips) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1), ang(-M_PI, M_PI), big(-500, 500), ext(0.01, 5000);
    std::uniform_int_distribution<int> px(0, 399), py(0, 299);
    for (int n = 0; n < 500; ++n) {
        double ax[3] = {u(rng), u(rng), u(rng)};
        diV3Normalize(ax);
        _Dmatrix3 m = translation(big(rng), big(rng), big(rng));
        diRotMat(ax[0], ax[1], ax[2], ang(rng), &m);
        diSetVuMat(&m);
        diSetVuExt(ext(rng));
        for (int k = 0; k < 20; ++k) {
            const i32 d[2] = {px(rng), py(rng)};
            float w[3], back[2];
            diDevToWld(d, w);
            diWldToRdev(w, back);
            ASSERT_NEAR(back[0], d[0], 0.5) << n;
            ASSERT_NEAR(back[1], d[1], 0.5) << n;
        }
    }
}

// Compares two routes for the same object point under random view and object frames: the one to
// corner-based screen coordinates and the one straight to the device.
TEST_F(Coords, PipeMatchesTheDirectFrame) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1, 1), ang(-M_PI, M_PI), big(-50, 50);
    for (int n = 0; n < 200; ++n) {
        double ax[3] = {u(rng), u(rng), u(rng)};
        diV3Normalize(ax);
        _Dmatrix3 v = translation(big(rng), big(rng), big(rng));
        diRotMat(ax[0], ax[1], ax[2], ang(rng), &v);
        diSetVuMat(&v);
        _Dmatrix3 o = translation(big(rng), big(rng), big(rng));
        diRotMat(ax[1], ax[2], ax[0], ang(rng), &o);
        // Replaces the active frame instead of adding to it, so the frames of earlier rounds do
        // not pile up.
        diMatSetAct(&o);
        const float p[3] = {static_cast<float>(big(rng)), static_cast<float>(big(rng)), static_cast<float>(big(rng))};
        float viaPipe[3], direct[3];
        diObjToScr2(p, viaPipe);
        diObjToDev3(p, direct);
        ASSERT_NEAR(viaPipe[0] + cur()->left, direct[0], 1e-2) << n;
        // One result counts y up from the viewport corner, the other down from the window top. For
        // a point 20 pixels above the centre with cy = 150 and top = 0, 170 - 150 = 20 and 150 -
        // 20 = 130.
        ASSERT_NEAR(cur()->cy - (viaPipe[1] - cur()->cy + cur()->top), direct[1], 1e-2) << n;
    }
}

}  // namespace
