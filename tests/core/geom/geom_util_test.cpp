// Geometry utilities: point in polygon, distances, arc steps and points, boxes,
// segment intersection and silhouettes.
#include <cmath>

#include "pick_fixture.h"

namespace {

using picktest::PickTest;

const double kSquare[] = {0, 0, 10, 0, 10, 10, 0, 10};

struct InPolyCase {
    double x, y;
    i32 want;
};

TEST(PolyInPtChk, ClassifiesAgainstASquare) {
    // The point (0.005, 0.005) still counts as the corner while (0.02, 0.02) is inside, so the
    // tolerance lies between them. The corner (10, 10) is also on two edges, and the vertex answer
    // takes precedence.
    const InPolyCase cases[] = {
        {5, 5, kPolyInside},      {0.005, 0.005, kPolyOnVertex}, {10, 10, kPolyOnVertex},
        {5, 0, kPolyOnEdge},      {10, 5, kPolyOnEdge},          {0, 7, kPolyOnEdge},
        {15, 5, kPolyOutside},    {-1, 5, kPolyOutside},         {5, 11, kPolyOutside},
        {0.02, 0.02, kPolyInside},
    };
    for (const InPolyCase& c : cases) {
        const double p[2] = {c.x, c.y};
        i32 r = -1;
        EXPECT_EQ(diPolyInPtChk(4, kSquare, p, &r), 0);
        EXPECT_EQ(r, c.want) << c.x << ", " << c.y;
    }
}

TEST(PolyInPtChk, ConcaveNotchIsOutside) {
    // A U shape open at the top between x = 4 and x = 6.
    const double u[] = {0, 0, 10, 0, 10, 10, 6, 10, 6, 4, 4, 4, 4, 10, 0, 10};
    // A ray to the right from (5, 8) crosses the sides at x = 6 and x = 10, an even number, so the
    // point is outside although the bounding box holds it. From (2, 8) it crosses three sides.
    const double inNotch[2] = {5, 8}, inArm[2] = {2, 8};
    i32 r = -1;
    diPolyInPtChk(8, u, inNotch, &r);
    EXPECT_EQ(r, kPolyOutside);
    diPolyInPtChk(8, u, inArm, &r);
    EXPECT_EQ(r, kPolyInside);
}

TEST(PntSame, ToleranceAndDimensions) {
    const double a[2] = {0, 0}, b[2] = {0.9, 0}, c[2] = {1.1, 0};
    EXPECT_EQ(diPntSame(2, a, b, 1.0), 1);
    EXPECT_EQ(diPntSame(2, a, c, 1.0), 0);
    // With dimension 0 no coordinate is compared, so two different points count as the same.
    EXPECT_EQ(diPntSame(0, a, c, 1.0), 1);
    // Homogeneous: (2, 4) with weight 2 is the point (1, 2).
    const double h[3] = {2, 4, 2}, p[3] = {1, 2, 1};
    // A negative dimension means homogeneous points: -3 stands for two coordinates followed by the
    // weight.
    EXPECT_EQ(diPntSame(-3, h, p, 1e-9), 1);
}

TEST(PntDist2Pnt, CartesianAndHomogeneous) {
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
    EXPECT_DOUBLE_EQ(diPntDist2Pnt(3, a, b), 5.0);
    // Divided by its weight, hb is (3, 4), which lies 5 from the origin.
    const double ha[3] = {0, 0, 1}, hb[3] = {6, 8, 2};
    EXPECT_DOUBLE_EQ(diPntDist2Pnt(-3, ha, hb), 5.0);
}

struct StepCase {
    double tol, radius, step;
};

TEST(Arc2Div, StepsFromTheTable) {
    // The step keeps the gap between chord and arc, radius x (1 - cos(step / 2)), within the
    // tolerance. Radius 100 at 15 degrees leaves a gap of about 0.86. Halving the tolerance acts
    // like doubling the radius, hence 10 degrees in the last case.
    const StepCase cases[] = {{1, 1.5, 120}, {1, 2, 90}, {1, 100, 15}, {1, 0, 120}, {0.5, 100, 10}};
    for (const StepCase& c : cases) {
        double step = -1;
        EXPECT_EQ(diArc2Div(c.tol, c.radius, &step), 0);
        EXPECT_EQ(step, c.step) << c.tol << " " << c.radius;
    }
}

TEST(Arc2Div, LargeRatiosUseTheFormula) {
    double step = 0;
    ASSERT_EQ(diArc2Div(1, 30000, &step), 0);
    EXPECT_LT(step, 1.0);
    // The widest step allowed is the one whose gap equals the tolerance, here about 0.936 degrees.
    EXPECT_NEAR(step, 2 * std::acos(29999.0 / 30000.0) * 57.29577951308232, 1e-12);
    // A formula step a hair below one degree becomes exactly one degree.
    ASSERT_EQ(diArc2Div(1, 26300, &step), 0);
    // The formula gives about 0.9993 here and is raised to 1. Radius 26800 gives about 0.990,
    // which is too far below to be raised.
    EXPECT_EQ(step, 1.0);
    ASSERT_EQ(diArc2Div(1, 26800, &step), 0);
    EXPECT_LT(step, 0.995);
}

TEST(Arc2Div, ZeroToleranceFindsNoStep) {
    double step = 7;
    EXPECT_EQ(diArc2Div(0, 10, &step), 1);
    EXPECT_EQ(diArc2Div(0, 0, &step), 1);
    EXPECT_EQ(diArc2BinDiv(0, 10, &step), 1);
    // The failed calls leave the caller's step untouched, so the return value has to be checked
    // before the step is used.
    EXPECT_EQ(step, 7);
}

TEST(Arc2BinDiv, HalvingSteps) {
    // Steps are 90 degrees halved repeatedly until they fit. Radius 60 allows about 20.96 degrees,
    // so 22.5 is too wide and 11.25 is taken. The last case is 90 / 128.
    const StepCase cases[] = {{1, 3, 90}, {1, 10, 45}, {1, 60, 11.25}, {1, 53000, 0.703125}};
    for (const StepCase& c : cases) {
        double step = -1;
        EXPECT_EQ(diArc2BinDiv(c.tol, c.radius, &step), 0);
        EXPECT_EQ(step, c.step) << c.radius;
    }
    double step = 0;
    ASSERT_EQ(diArc2BinDiv(1, 1e5, &step), 0);
    // The widest step for this radius is about 0.51 degrees, so the answer must fall below the
    // smallest step of the cases above.
    EXPECT_LT(step, 0.703125);
}

// Turns points back into angles in degrees around c, so that the arc tests can compare steps and
// not coordinates. Rounding to a thousandth hides the float precision of the points.
std::vector<double> anglesOf(int n, const float* pts, const double* c) {
    std::vector<double> a;
    for (int i = 0; i < n; ++i) {
        double d = std::atan2(pts[2 * i + 1] - c[1], pts[2 * i] - c[0]) * 57.29577951308232;
        // atan2 returns negative angles for the lower half, which are moved up by 360. The small
        // margin keeps a point at 0 degrees from turning into 360 through rounding error.
        if (d < -1e-3) d += 360;
        a.push_back(std::round(d * 1000) / 1000);
    }
    return a;
}

TEST(Cir2DivPnts, ClosedCircle) {
    const double c[2] = {5, -3};
    float out[2 * 8];
    i32 n = 0;
    EXPECT_EQ(diCir2DivPnts(c, 2, 90, &n, out), 0);
    // Four steps of 90 degrees make five points, because the first is repeated to close the
    // circle.
    ASSERT_EQ(n, 5);
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_EQ(out[1], -3.0f);
    EXPECT_EQ(out[2], 5.0f);
    EXPECT_EQ(out[3], -1.0f);
    EXPECT_EQ(out[8], out[0]);
    EXPECT_EQ(out[9], out[1]);
    // A fractional step: the points below 360 degrees, then the first again.
    float f[2 * 8];
    diCir2DivPnts(c, 2, 100.5, &n, f);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(anglesOf(4, f, c), (std::vector<double>{0, 100.5, 201, 301.5}));
}

TEST(Arc2DivPnts, FractionalAndWholeSteps) {
    const double c[2] = {0, 0};
    float out[2 * 16];
    i32 n = 0;
    diArc2DivPnts(c, 1, 0, M_PI / 2, 30.5, &n, out);
    EXPECT_EQ(n, 4);
    // The next step would be 91.5, past the end, so the end point itself closes the arc.
    EXPECT_EQ(anglesOf(n, out, c), (std::vector<double>{0, 30.5, 61, 90}));
    diArc2DivPnts(c, 1, 0, M_PI / 2, 30, &n, out);
    EXPECT_EQ(n, 5);
    // A whole-degree step first moves from the start to the next whole degree and counts on from
    // there: 0, 1, 31, 61. Since 91 is past the end, 90 follows.
    EXPECT_EQ(anglesOf(n, out, c), (std::vector<double>{0, 1, 31, 61, 90}));
}

TEST(Arc2DivPnts, ArcThroughZeroDegrees) {
    const double c[2] = {0, 0};
    const double d2r = M_PI / 180;
    float out[2 * 16];
    i32 n = 0;
    // The end angle is smaller than the start, which makes the arc run on through 0 degrees.
    diArc2DivPnts(c, 1, 350 * d2r, 10 * d2r, 5, &n, out);
    const std::vector<double> a = anglesOf(n, out, c);
    // The fixed indices below need at least this many points.
    ASSERT_GE(n, 4);
    EXPECT_EQ(a.front(), 350);
    EXPECT_EQ(a[1], 351);
    EXPECT_EQ(a[2], 356);
    EXPECT_EQ(a.back(), 10);
    for (int i = 3; i + 1 < n; ++i) {
        EXPECT_EQ(a[i], std::round(a[i])) << "whole degrees only";
        EXPECT_LE(a[i], 10);
    }
    // The same with a fractional step carries on seamlessly past 0 degrees.
    diArc2DivPnts(c, 1, 350 * d2r, 10 * d2r, 7.5, &n, out);
    // 350 + 7.5 + 7.5 is 365, which is 5 degrees; one more step would give 12.5, past the end at
    // 10.
    EXPECT_EQ(anglesOf(n, out, c), (std::vector<double>{350, 357.5, 5, 10}));
}

TEST(Arc2DivPnts, StepThatCannotAdvanceGivesTheEndsOnly) {
    const double c[2] = {0, 0};
    float out[2 * 4];
    i32 n = 0;
    // None of these steps ever reaches the end angle, so stepping on would not finish and would
    // run over the four-point buffer.
    for (double step : {0.0, -5.0, double(NAN)}) {
        diArc2DivPnts(c, 1, 0, 1, step, &n, out);
        EXPECT_EQ(n, 2);
    }
}

TEST(BndBox, MakeAndProject) {
    const double pts[] = {1, 5, -2, 3, 4, 0};
    double box[4];
    EXPECT_EQ(diBndBoxMk(2, 3, pts, box), 0);
    // The box is stored as minimum and maximum per axis: x from -2 to 4, then y from 0 to 5.
    EXPECT_EQ(box[0], -2);
    EXPECT_EQ(box[1], 4);
    EXPECT_EQ(box[2], 0);
    EXPECT_EQ(box[3], 5);
    EXPECT_EQ(diBndBoxMk(2, 0, pts, box), 1);

    const double cube[6] = {-1, 1, -1, 1, -1, 1};
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0};
    double r[2];
    diBndBoxPrjAx(cube, o, x, r);
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(r[1], 1);
    const double d[3] = {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}, o2[3] = {1, 1, 1};
    diBndBoxPrjAx(cube, o2, d, r);
    // Distances are measured from o2 along the unit vector d. The corner (1, 1, 1) is o2 itself
    // and gives 0; the opposite corner is one full diagonal behind it.
    EXPECT_NEAR(r[0], -2 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(r[1], 0, 1e-12);
}

struct IsectCase {
    const char* name;
    double a0[2], a1[2], b0[2], b1[2];
    i32 want;
    double px, py;
};

TEST(Isect2dLineSeg, Table) {
    // Collinear segments that overlap answer parallel, while parallel segments on different lines
    // answer none.
    const IsectCase cases[] = {
        {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, kIsectCross, 1, 1},
        {"L, second starts at the corner", {0, 0}, {1, 0}, {0, 0}, {0, 1}, kIsectStartB, 0, 0},
        {"L, second ends at the corner", {0, 0}, {1, 0}, {0, 1}, {0, 0}, kIsectEndB, 0, 0},
        {"T, first starts on the bar", {0, 0}, {0, 1}, {-1, 0}, {1, 0}, kIsectStartA, 0, 0},
        {"T, first ends on the bar", {0, 1}, {0, 0}, {-1, 0}, {1, 0}, kIsectEndA, 0, 0},
        {"collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0}, kIsectParallel, 0, 0},
        {"parallel apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, kIsectNone, 0, 0},
        {"apart", {0, 0}, {1, 1}, {3, 0}, {2, 1}, kIsectNone, 0, 0},
    };
    for (const IsectCase& c : cases) {
        double pt[2] = {-9, -9};
        EXPECT_EQ(diIsect2dLineSeg(c.a0, c.a1, c.b0, c.b1, pt), c.want) << c.name;
        // This relies on the order of the codes: those up to kIsectEndB come with a point, and for
        // the others the point is not checked.
        if (c.want <= kIsectEndB) {
            EXPECT_NEAR(pt[0], c.px, 1e-12) << c.name;
            EXPECT_NEAR(pt[1], c.py, 1e-12) << c.name;
        }
    }
}

class Silhouette : public PickTest {};

const float kTri[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};

TEST_F(Silhouette, OneBackVertexGivesOneSegment) {
    const float n[9] = {0, 0, -1, 0, 0, 1, 0, 0, 1};
    float out[9];
    i32 count = -1;
    EXPECT_EQ(diFctSil(kTri, n, &count, out), 2);
    EXPECT_EQ(count, 2);
    // The normals at both ends of an edge are equally strong and opposite, so the silhouette
    // crosses the two edges at vertex 0 halfway.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
    EXPECT_FLOAT_EQ(out[3], 0.0f);
    EXPECT_FLOAT_EQ(out[4], 0.5f);
}

TEST_F(Silhouette, FacingTheViewerGivesNothing) {
    const float n[9] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    float out[9];
    i32 count = -1;
    EXPECT_EQ(diFctSil(kTri, n, &count, out), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(Silhouette, VertexOnTheSilhouetteIsOutput) {
    // Vertex 0 is edge-on, the others face away.
    const float n[9] = {1, 0, 0, 0, 0, -1, 0, 0, -1};
    float out[9];
    i32 count = 0;
    diFctSil(kTri, n, &count, out);
    // The segment has zero length: both of its points are vertex 0.
    ASSERT_EQ(count, 2);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(out[k], 0.0f);
}

TEST_F(Silhouette, VertexClassesUseAThreshold) {
    const float n[12] = {0, 0, 0.0005f, 0, 0, -0.5f, 0, 0, 0.25f, 0, 0, -0.0005f};
    float d[4];
    u8 c[4];
    diSilVtxClass(4, n, d, c);
    EXPECT_EQ(c[0], kSilOn);
    EXPECT_EQ(c[1], kSilBack);
    EXPECT_EQ(c[2], kSilFront);
    EXPECT_EQ(c[3], kSilOn);
    // The distance has the opposite sign of the normal's z, so positive values face away from the
    // viewer.
    EXPECT_FLOAT_EQ(d[1], 0.5f);
}

TEST_F(Silhouette, MeshEdgesOfTrianglesAndStrips) {
    // Four vertices of a square; the two on the left face away.
    const float v[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const float n[12] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, -1};
    float d[4];
    u8 c[4];
    diSilVtxClass(4, n, d, c);
    const i32 tris[6] = {0, 1, 2, 0, 2, 3};
    i32 count = 0, cap = 0;
    float* buf = nullptr;
    diSilFindEdge(0, 2, tris, nullptr, v, d, c, &count, &cap, &buf);
    // Vertices 0 and 3 face away, 1 and 2 face the viewer. Each triangle has two edges that change
    // sides and adds two points, so the shared diagonal is counted twice.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(cap, 1000);
    ASSERT_NE(buf, nullptr);
    for (int i = 0; i < count; ++i) EXPECT_FLOAT_EQ(buf[3 * i], 0.5f) << i;

    // The same square as one strip of four and as a fan of four.
    const i32 strip[5] = {4, 0, 1, 3, 2};
    i32 count2 = 0;
    // The buffer and its capacity carry over from call to call while the count starts again at 0.
    // The caller owns the buffer and frees it at the end.
    diSilFindEdge(1, 1, strip, nullptr, v, d, c, &count2, &cap, &buf);
    EXPECT_EQ(count2, 4);
    const i32 fan[5] = {-4, 0, 1, 2, 3};
    i32 count3 = 0;
    diSilFindEdge(1, 1, fan, nullptr, v, d, c, &count3, &cap, &buf);
    EXPECT_EQ(count3, 4);
    LuMemFree(&buf);
}

TEST_F(Silhouette, FailedGrowthEndsTheCollection) {
    const float v[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    float d[3] = {1, 1, 1};
    // The triangle does have a silhouette segment, so the collection needs memory and meets the
    // forced failure.
    u8 c[3] = {kSilBack, kSilFront, kSilFront};
    const i32 tris[3] = {0, 1, 2};
    i32 count = 0, cap = 0;
    float* buf = nullptr;
    LuMemFailAfter(0);
    diSilFindEdge(0, 1, tris, nullptr, v, d, c, &count, &cap, &buf);
    LuMemFailAfter(-1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cap, 0);
    EXPECT_EQ(buf, nullptr);
}

}  // namespace
