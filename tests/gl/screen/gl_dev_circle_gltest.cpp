/*
 * Draws circles, discs and arcs in a GL context, both through the device slots and by calling
 * diGLCircle3 and diGLArc3, and checks lit pixels, feedback vertices and the calls recorded in
 * shared(). winX and winY turn a world coordinate and a scale into the expected window position.
 * The records in shared() add up within a test, so they are cleared between cases that count them.
 * Failing calls are also checked for leftovers: the matrix depth and the number of memory blocks
 * must be as before.
 */
#include <cmath>

#include "screen_lines.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "test_env.h"

namespace {
using arcstest::ScreenTest;
using arcstest::feedbackVertices;
using arcstest::shared;

// Radians per degree, pi / 180.
constexpr double kDeg = 0.017453292519943295;

// Pixel checks and frame builders for the circle tests; the arc tests derive from it to use them
// too.
class Circles : public ScreenTest {
protected:
    // Every lit pixel lies within tol of the ring of radius r about the window point (cx, cy),
    // and the ring is lit all round, in each of 36 sectors.
    void expectRing(double cx, double cy, double r, double tol = 1.5) {
        const auto px = litPixels();
        ASSERT_FALSE(px.empty());
        bool sector[36] = {};
        for (const auto& p : px) {
            // Distances are taken from the pixel's centre, half a pixel in from its corner.
            const double dx = p[0] + 0.5 - cx, dy = p[1] + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            EXPECT_NEAR(d, r, tol) << "pixel " << p[0] << ", " << p[1];
            double a = std::atan2(dy, dx) / kDeg;
            if (a < 0) a += 360;
            // A tiny negative angle such as -1e-15 becomes exactly 360 after the addition, and 360
            // / 10 = 36 would index past the array; the remainder brings it back to sector 0.
            sector[static_cast<int>(a / 10) % 36] = true;
        }
        for (int s = 0; s < 36; ++s) EXPECT_TRUE(sector[s]) << "sector " << s;
    }
    // A print step makes the step whatever the test needs.
    void printStep(float step) {
        // With printing active the step comes from printArcStep, so vertex counts don't depend on
        // scale or radius.
        LgPrintActive = 1;
        pub->grow.printArcStep = step;
    }
    static _Dmatrix3 planeAt(double x, double y, double z) {
        _Dmatrix3 m = LgIdentMat;
        // Once its origin is moved the matrix is no longer the identity, so the flag copied from
        // LgIdentMat has to be cleared.
        m.ident = 0;
        m.m[0][3] = x;
        m.m[1][3] = y;
        m.m[2][3] = z;
        return m;
    }
};

TEST_F(Circles, OutlineLightsPixelsAtItsRadius) {
    ASSERT_EQ(dev().devCircle2(0, 0, 0.5, 0.5, 30.0), 0);
    expectRing(winX(0.5, 1), winY(0.5, 1), 30.0);
    // Depth 0 shows that the push made for drawing the circle was popped.
    EXPECT_EQ(pub->mat.depth, 0);
}

TEST_F(Circles, PlaneFramePlacesAndTurnsTheCircle) {
    setScale(2.0f);
    // Tilted 60 degrees about x: the circle shows as an ellipse half as tall as it is wide.
    _Dmatrix3 plane = planeAt(5.25, -4.75, 0);
    diRotMat(1, 0, 0, 60 * kDeg, &plane);
    // The origin is written again after the turn, so the expected centre doesn't depend on what
    // the rotation did to it.
    plane.m[0][3] = 5.25;
    plane.m[1][3] = -4.75;
    ASSERT_EQ(dev().devCircle3(0, 0, &plane, 20.0), 0);
    const double cx = winX(5.25, 2), cy = winY(-4.75, 2);
    const auto px = litPixels();
    ASSERT_GT(px.size(), 100u);
    for (const auto& p : px) {
        // At scale 2, radius 20 is 40 pixels across the x axis and 40 * cos(60) = 20 along y.
        // Dividing by these maps the ellipse to the unit circle; the tolerance of 0.08 is then
        // about 3 pixels in x and 1.6 in y.
        const double ex = (p[0] + 0.5 - cx) / 40.0, ey = (p[1] + 0.5 - cy) / 20.0;
        EXPECT_NEAR(std::hypot(ex, ey), 1.0, 0.08) << "pixel " << p[0] << ", " << p[1];
    }
}

TEST_F(Circles, FilledDiscLightsItsInsideOnly) {
    LgDspPtrs.dspTriangulatePolygon = arcstest::fanTriangulate;
    const _Dmatrix3 plane = planeAt(-9.5, 10.5, 0);
    ASSERT_EQ(dev().devCircle3(0, 1, &plane, 25.0), 0);
    const double cx = winX(-9.5, 1), cy = winY(10.5, 1);
    const auto px = pixels();
    for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c) {
            // Pixels between 23.5 and 25.5 from the centre are not judged, since coverage at the
            // rim depends on rasterization.
            const double d = std::hypot(c + 0.5 - cx, r + 0.5 - cy);
            if (d < 23.5) {
                EXPECT_TRUE(lit(px[r * kW + c])) << c << ", " << r;
            } else if (d > 25.5) {
                EXPECT_FALSE(lit(px[r * kW + c])) << c << ", " << r;
            }
        }
    // The host sees the unit circle in the disc's plane: its indices hold for any radius.
    ASSERT_EQ(shared().triangulations, 1);
    for (const _Dpt3d& p : shared().triangulated) {
        // The points lie at distance 1 from the plane's origin, not 25: the radius is applied
        // after triangulation.
        EXPECT_NEAR(std::hypot(p.x + 9.5, p.y - 10.5), 1.0, 1e-6);
        EXPECT_EQ(p.z, 0.0);
    }
}

TEST_F(Circles, FilledDiscIgnoresCullingAndPutsItBack) {
    LgDspPtrs.dspTriangulatePolygon = arcstest::fanTriangulate;
    QmGLCullFace(1);
    QmGLCullFunc(GL_BACK);
    // Turned over: the disc faces away from the eye.
    _Dmatrix3 plane = planeAt(0, 0, 0);
    // Half a turn about x reverses the winding seen by the eye, so with back faces culled the disc
    // would vanish unless culling is suspended while it is drawn.
    diRotMat(1, 0, 0, 180 * kDeg, &plane);
    ASSERT_EQ(diGLCircle3(1, &plane, 20.0), 0);
    EXPECT_TRUE(lit(pixel(50, 50)));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    QmGLCullFace(0);
}

TEST_F(Circles, FilledDiscWithoutTriangulatorDrawsNothing) {
    // A missing triangulator is not an error for the slot: it returns 0 and leaves the screen
    // empty.
    ASSERT_EQ(dev().devCircle2(0, 1, 0, 0, 20.0), 0);
    EXPECT_TRUE(litPixels().empty());
}

TEST_F(Circles, TrianglesNamingMissingPointsAreLeftOut) {
    LgDspPtrs.dspTriangulatePolygon = [](const _Dpt3d*, i32 n, i32** index, i32* count) -> i32 {
        // The index block comes from LuMemAlloc because the caller releases it; the block count at
        // the end checks this.
        if (LuMemAlloc(sizeof(i32) * 9, index)) return 1;
        // The first triangle names n, one past the last point, and the second names -1; both must
        // be dropped whole. In the third, at 10 degrees a step, n / 4 is 9 and n / 2 is 18, the
        // points at 90 and 180 degrees.
        const i32 idx[9] = {0, 1, n, -1, 2, 3, 0, n / 4, n / 2};
        for (int i = 0; i < 9; ++i) (*index)[i] = idx[i];
        *count = 9;
        return 0;
    };
    printStep(10.0f);   // 36 points and the closing one
    const long blocks = LuMemBlockCount();
    ASSERT_EQ(diGLCircle3(1, &LgIdentMat, 30.0), 0);
    // Only the last triangle (0, quarter, half turn) is drawn: lit above the x axis only.
    const auto px = litPixels();
    ASSERT_FALSE(px.empty());
    for (const auto& p : px) EXPECT_GE(p[1], 49) << p[0] << ", " << p[1];
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST_F(Circles, VerticesForTheStep) {
    struct Case {
        float step;
        double apart;   // degrees between vertices
        size_t count;
    };
    for (const Case c : {
             // A step of 1 degree or more is cut to whole degrees, 7.5 to 7, giving 357 / 7 + 1 =
             // 52 table points and the closing one. Below that, 360 / 0.75 = 480 steps make 481
             // points.
             Case{7.5f, 7.0, 53},      // whole-degree table points 0, 7 ... 357, then (1, 0)
             Case{0.75f, 0.75, 481},   // (1, 0), 479 rotations, (1, 0)
         }) {
        printStep(c.step);
        const auto v = feedbackVertices([] { diGLCircle3(0, &LgIdentMat, 40.0); });
        ASSERT_EQ(v.size(), c.count) << "step " << c.step;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            const double a = c.apart * i * kDeg;
            EXPECT_NEAR(v[i][0], winX(40 * std::cos(a), 1), 1e-3) << "step " << c.step << " vertex " << i;
            EXPECT_NEAR(v[i][1], winY(40 * std::sin(a), 1), 1e-3) << "step " << c.step << " vertex " << i;
        }
        // The closing vertex must equal the first exactly, or the outline could show a gap.
        EXPECT_EQ(v.back(), v.front());
    }
}

TEST_F(Circles, FineStepCircleWhollyOutsideTheViewIsSkipped) {
    setScale(10.0f);   // radius 30 is 300 pixels: a step below 10 degrees
    LgDspPtrs.dspTriangulatePolygon = arcstest::fanTriangulate;
    const _Dmatrix3 away = planeAt(1000, 0, 0);
    EXPECT_EQ(diGLCircle3(1, &away, 30.0), 0);
    // No push and no triangulation: the circle is dropped before either starts. The same call at
    // the origin then triangulates, so the skip is due to the position.
    EXPECT_EQ(shared().pushes, 0);
    EXPECT_EQ(shared().triangulations, 0);
    const _Dmatrix3 near = planeAt(0, 0, 0);
    EXPECT_EQ(diGLCircle3(1, &near, 30.0), 0);
    EXPECT_EQ(shared().triangulations, 1);
}

TEST_F(Circles, LargeOrDistantCirclesGoToTheSoftwareTessellator) {
    struct Case {
        double radius, x;
    };
    // The first case exceeds the limit by its radius, the second by the size of its origin's
    // coordinate, whose sign does not matter.
    for (const Case c : {Case{2e6, 0}, Case{10, -1.5e6}}) {
        shared().lines.clear();
        const _Dmatrix3 plane = planeAt(c.x, 0, 0);
        EXPECT_EQ(diGLCircle3(0, &plane, c.radius), 0);
        ASSERT_EQ(shared().lines.size(), 1u) << "radius " << c.radius;
        EXPECT_EQ(shared().lines[0].slot, 5);
        EXPECT_GT(shared().lines[0].pts.size(), 2u);
    }
    shared().lines.clear();
    EXPECT_EQ(diGLCircle3(0, &LgIdentMat, 1e6), 0);
    EXPECT_TRUE(shared().lines.empty()) << "1e6 itself stays on the GL side";
}

TEST_F(Circles, NoStepOrNoMemoryDrawsNothingAndFails) {
    const long blocks = LuMemBlockCount();
    LuMemFailAfter(0);
    EXPECT_EQ(diGLCircle3(0, &LgIdentMat, 20.0), 1);
    LuMemFailAfter(-1);
    // The filled disc's point list is the second block.
    LgDspPtrs.dspTriangulatePolygon = arcstest::fanTriangulate;
    // The first allocation is let through and the second fails, so this path has a block to
    // release before it returns 1.
    LuMemFailAfter(1);
    EXPECT_EQ(diGLCircle3(1, &LgIdentMat, 20.0), 1);
    LuMemFailAfter(-1);
    EXPECT_EQ(shared().triangulations, 0);
    EXPECT_EQ(pub->mat.depth, 0);
    EXPECT_EQ(LuMemBlockCount(), blocks);

    pub->curVu = nullptr;   // no view, no step
    EXPECT_EQ(diGLCircle3(0, &LgIdentMat, 20.0), 1);
    EXPECT_EQ(diGLArc3(&LgIdentMat, 20.0, 0, 1), 1);
    EXPECT_EQ(dev().devCircle2(0, 0, 0, 0, 20.0), 0) << "the slot itself goes on";
    // The view is put back before the pixels are read and the fixture is taken down.
    pub->curVu = &pub->win->views[0];
    EXPECT_TRUE(litPixels().empty());
}

TEST_F(Circles, FullMatrixStackReturnsThePushResult) {
    disptest::ErrorLog log;
    _Dmatrix3 m = planeAt(0, 0, 0);
    // Twenty pushes fill the matrix stack, so the circle's own push is the one that fails with
    // error 113. Its result is returned, nothing is drawn and the memory taken for the points is
    // released.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(diMatPush(&m), 0);
    const long blocks = LuMemBlockCount();
    EXPECT_EQ(diGLCircle3(0, &LgIdentMat, 20.0), 1);
    EXPECT_TRUE(log.has(113));
    EXPECT_EQ(LuMemBlockCount(), blocks);
    EXPECT_TRUE(litPixels().empty());
}

class Arcs : public Circles {
protected:
    // The angle in degrees (0 .. 360) of a window vertex about the window point (cx, cy).
    static double angleOf(const std::array<float, 2>& v, double cx, double cy) {
        // atan2 gives -180 to 180; negative angles are moved up a turn to match the 0 to 360 of
        // the tests.
        double a = std::atan2(v[1] - cy, v[0] - cx) / kDeg;
        return a < 0 ? a + 360 : a;
    }
};

TEST_F(Arcs, PassesZeroAndEndsExactlyAtTheEnd) {
    printStep(5.0f);
    const double start = 350 * kDeg, end = 10 * kDeg;
    const auto v = feedbackVertices([&] { dev().devArc2(0, 2.0, -3.0, 40.0, start, end); });
    const double cx = winX(2, 1), cy = winY(-3, 1);
    ASSERT_GE(v.size(), 5u);
    // The ends come from the given angles themselves, not from the nearest step, so the arc meets
    // its neighbours.
    EXPECT_NEAR(v.front()[0], winX(2 + 40 * std::cos(start), 1), 1e-3);
    EXPECT_NEAR(v.front()[1], winY(-3 + 40 * std::sin(start), 1), 1e-3);
    EXPECT_NEAR(v.back()[0], winX(2 + 40 * std::cos(end), 1), 1e-3);
    EXPECT_NEAR(v.back()[1], winY(-3 + 40 * std::sin(end), 1), 1e-3);
    int before = 0, after = 0;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        EXPECT_NEAR(std::hypot(v[i][0] - cx, v[i][1] - cy), 40.0, 1e-3);
        const double a = angleOf(v[i], cx, cy);
        // The point at 360 degrees may measure as 359.99 or as 0.001 after rounding, so both sides
        // of zero count as before.
        before += a > 350.5 || a < 0.01;
        after += a > 0.01 && a < 9.99;
        EXPECT_NEAR(a / 5, std::round(a / 5), 1e-4) << "on the 5 degree table points: " << a;
    }
    EXPECT_EQ(before, 2);   // 355 and 360
    EXPECT_GE(after, 1);    // 5
}

TEST_F(Arcs, FineStepRotatesAcrossZero) {
    printStep(0.5f);
    const double start = 359 * kDeg, end = 1 * kDeg;
    const auto v = feedbackVertices([&] { diGLArc3(&LgIdentMat, 40.0, start, end); });
    ASSERT_GE(v.size(), 5u);
    EXPECT_NEAR(v.back()[0], winX(40 * std::cos(end), 1), 1e-3);
    EXPECT_NEAR(v.back()[1], winY(40 * std::sin(end), 1), 1e-3);
    // Angles rise through 360 to the end without a step back.
    double prev = -1;
    for (const auto& p : v) {
        double a = angleOf(p, winX(0, 1), winY(0, 1));
        // Angles past zero are lifted by a turn: 359.5 is followed by 360 and 360.5, not by 0 and
        // 0.5, and the end at 1 degree becomes 361.
        if (a < 180) a += 360;
        // The slack lets the last rotated point coincide with the exact end point that follows it.
        EXPECT_GT(a, prev - 1e-3);
        prev = a;
    }
    EXPECT_NEAR(prev, 361.0, 1e-3);
}

TEST_F(Arcs, PlaneFrameCarriesTheArc) {
    printStep(10.0f);
    _Dmatrix3 plane = planeAt(-10, 5, 0);
    diRotMat(0, 0, 1, 90 * kDeg, &plane);   // the frame's x axis along world y
    plane.m[0][3] = -10;
    plane.m[1][3] = 5;
    const auto v = feedbackVertices([&] { dev().devArc3(0, &plane, 30.0, 0.0, 90 * kDeg); });
    ASSERT_GE(v.size(), 2u);
    // The quarter turn sends the frame's x axis to world y, so angle 0 lies at (-10, 5 + 30) and
    // angle 90 at (-10 - 30, 5).
    EXPECT_NEAR(v.front()[0], winX(-10, 1), 1e-3);
    EXPECT_NEAR(v.front()[1], winY(5 + 30, 1), 1e-3);
    EXPECT_NEAR(v.back()[0], winX(-10 - 30, 1), 1e-3);
    EXPECT_NEAR(v.back()[1], winY(5, 1), 1e-3);
    EXPECT_EQ(shared().pushes, 0) << "arcs place their points themselves";
}

TEST_F(Arcs, SweepOfAFullTurnLessATinyBitIsACircle) {
    printStep(10.0f);
    // A sweep 1e-13 short of a full turn is taken as closed and drawn as a circle, which pushes a
    // matrix; 1e-9 short is still an arc, which doesn't.
    EXPECT_EQ(diGLArc3(&LgIdentMat, 30.0, 0.5, 0.5 + 2 * M_PI - 1e-13), 0);
    EXPECT_EQ(shared().pushes, 1) << "drawn as the circle";
    shared().pushes = 0;
    EXPECT_EQ(diGLArc3(&LgIdentMat, 30.0, 0.5, 0.5 + 2 * M_PI - 1e-9), 0);
    EXPECT_EQ(shared().pushes, 0) << "still an arc";
}

TEST_F(Arcs, LargeOrDistantArcsGoToTheSoftwareTessellator) {
    // The z coordinate of the origin counts towards the limit as well, here with a negative value.
    const _Dmatrix3 far = planeAt(0, 0, -2e6);
    EXPECT_EQ(diGLArc3(&far, 10.0, 0, 1), 0);
    EXPECT_EQ(diGLArc3(&LgIdentMat, 3e6, 0, 1), 0);
    ASSERT_EQ(shared().lines.size(), 2u);
    for (const auto& c : shared().lines) EXPECT_EQ(c.slot, 5);
}

TEST_F(Arcs, AnglesThatAreNotNumbersAreRefused) {
    EXPECT_EQ(diGLArc3(&LgIdentMat, 30.0, NAN, 1.0), 1);
    EXPECT_EQ(diGLArc3(&LgIdentMat, 30.0, 0.0, INFINITY), 1);
    // Through the slot, a missing plane is answered with 0 and nothing is drawn.
    EXPECT_EQ(dev().devArc3(0, nullptr, 30.0, 0.0, 1.0), 0);
    EXPECT_TRUE(litPixels().empty());
}

}  // namespace
