// Direct arc and circle tessellation: chord points stay in object space.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/geom.h"
#include "disp/inquiry.h"
#include "disp/matstack.h"
#include "disp/tess.h"
#include "draw/arc_tess.h"

using namespace arctess;

namespace {

// Turns circles and arcs into chord points in object space and hands them to the device's
// object-space slots. The Div functions check the input, take a step from diCalcArcDiv and fill
// the shared display buffer; the Tess functions draw the result, the 3D ones with the plane pushed
// as matrix. Returned points lie in that shared buffer, so use them before another tessellation
// refills it.
const DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

i32 drawOutline(const double c[2], double radius, i32 n, float* pts) {
    // The bounds are those of the whole circle, so for an arc they may be larger than the curve
    // but still enclose it.
    const float lo[2] = {static_cast<float>(c[0] - radius), static_cast<float>(c[1] - radius)};
    const float hi[2] = {static_cast<float>(c[0] + radius), static_cast<float>(c[1] + radius)};
    return dev().devObjPolyline2(1, n, pts, lo, hi);
}

const double kOrigin[2] = {0.0, 0.0};

}  // namespace

i32 doCircle2Div(const double c[2], double radius, i32* count, float** pts) {
    if (!count || !pts) return 1;
    *count = 0;
    *pts = nullptr;
    double step;
    if (!c || diCalcArcDiv(radius, &step)) return 1;
    PointBuf b;
    // A step of 10 degrees asks for 18 * 2 + 4 = 40 points; a smaller buffer fails here, before
    // anything is written.
    if (!b.open(pointsFor(step))) return 1;
    i32 n = 0;
    if (diCir2DivPnts(c, radius, step, &n, b.pts)) return 1;
    *count = n;
    *pts = b.pts;
    return 0;
}

i32 doArc2Div(const double c[2], double radius, double start, double end, i32* count, float** pts) {
    if (!count || !pts) return 1;
    *count = 0;
    *pts = QmDispPubVars::get()->grow.pts;
    if (start < 0.0 || end < 0.0) return 0;
    if (!c || !std::isfinite(start) || !std::isfinite(end)) return 1;
    if (end - start >= kFullTurn) return doCircle2Div(c, radius, count, pts);
    double step;
    if (diCalcArcDiv(radius, &step)) return 1;
    PointBuf b;
    if (!b.open(pointsFor(step))) return 1;
    i32 n = 0;
    if (diArc2DivPnts(c, radius, start, end, step, &n, b.pts)) return 1;
    *count = n;
    *pts = b.pts;
    return 0;
}

i32 doCircle2Tess(u8 fill, const double c[2], double radius) {
    i32 n;
    float* pts;
    if (doCircle2Div(c, radius, &n, &pts)) return 1;
    if (!fill) return drawOutline(c, radius, n, pts);
    const i32 counts[1] = {n};
    return dev().devObjPolygon2(1, counts, n, pts);
}

i32 doArc2Tess(const double c[2], double radius, double start, double end) {
    // Without this test a negative angle would come back from doArc2Div as success with no points,
    // and an empty outline would go to the device.
    if (start < 0.0 || end < 0.0) return 0;
    i32 n;
    float* pts;
    if (doArc2Div(c, radius, start, end, &n, &pts)) return 1;
    return drawOutline(c, radius, n, pts);
}

i32 doArc3Tess(const _Dmatrix3* plane, double radius, double start, double end) {
    // A failed push leaves without a pop; after a good one the pop runs whatever the drawing
    // returned.
    if (!plane || diMatPush(plane)) return 1;
    const i32 r = doArc2Tess(kOrigin, radius, start, end);
    diMatPop();
    return r;
}

i32 doCircle3Tess(u8 fill, const _Dmatrix3* plane, double radius) {
    if (!plane || diMatPush(plane)) return 1;
    const i32 r = doCircle2Tess(fill, kOrigin, radius);
    diMatPop();
    return r;
}
