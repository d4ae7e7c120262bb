// Device-independent arc and circle tessellation: chord points projected to device pixels.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/inquiry.h"
#include "disp/matstack.h"
#include "disp/tess.h"
#include "draw/arc_tess.h"

using namespace arctess;

namespace {

// Walks circles and arcs in object space, projects each chord point to device pixels and sends the
// finished list to the device's pixel slots. Points gather in the shared buffer, and one that does
// not fit makes the call return 1 with nothing drawn. The 3D forms push their plane and draw about
// the origin.
const DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

// Projects the object point (x, y, 0) and appends it.
bool addProjected(PointBuf& b, double x, double y) {
    const float p[3] = {static_cast<float>(x), static_cast<float>(y), 0.0f};
    float d[2];
    diObjToDev(p, d);
    return b.add(d[0], d[1]);
}

}  // namespace

i32 drCircle2Tess(u8 fill, const double c[2], double radius) {
    double step;
    if (!c || diCalcArcDiv(radius, &step)) return 1;
    PointBuf b;
    if (!b.open(pointsFor(step))) return 1;
    bool ok = true;
    // The point is added before ok is tested, so one refused point keeps ok false to the end of
    // the walk.
    circleAngles(step, [&](double cs, double sn) { ok = addProjected(b, c[0] + radius * cs, c[1] + radius * sn) && ok; });
    // The closing point copies the first one, so the outline meets itself exactly.
    ok = ok && b.n > 0 && b.add(b.pts[0], b.pts[1]);
    if (!ok) return 1;
    if (!fill) return dev().devPolyline2(b.n, b.pts);
    const i32 counts[1] = {b.n};
    return dev().devPolygon2(1, counts, b.n, b.pts);
}

i32 drCircle3Tess(u8 fill, const _Dmatrix3* plane, double radius) {
    if (!plane || diMatPush(plane)) return 1;
    static const double origin[2] = {0.0, 0.0};
    const i32 r = drCircle2Tess(fill, origin, radius);
    diMatPop();
    return r;
}

i32 drArc2Tess(const double c[2], double radius, double start, double end) {
    if (!c || !std::isfinite(start) || !std::isfinite(end)) return 1;
    if (end - start >= kFullTurn) return drCircle2Tess(0, c, radius);
    double step;
    if (diCalcArcDiv(radius, &step)) return 1;
    PointBuf b;
    if (!b.open(pointsFor(step))) return 1;
    // Both ends are computed from the exact radians; only the points between them follow the step
    // grid.
    bool ok = addProjected(b, c[0] + radius * std::cos(start), c[1] + radius * std::sin(start));
    // Angles are brought into 0 .. 360 degrees, as arcAngles requires: -pi/2 becomes -90, then
    // 270. With a0 = 350.5, a1 = 10.5 and step 10, the inner points are 351 and 1 degrees.
    double a0 = std::fmod(start, kTwoPi) * kRadToDeg, a1 = std::fmod(end, kTwoPi) * kRadToDeg;
    if (a0 < 0) a0 += 360.0;
    if (a1 < 0) a1 += 360.0;
    arcAngles(a0, a1, step, [&](double cs, double sn) { ok = addProjected(b, c[0] + radius * cs, c[1] + radius * sn) && ok; });
    ok = addProjected(b, c[0] + radius * std::cos(end), c[1] + radius * std::sin(end)) && ok;
    if (!ok) return 1;
    return dev().devPolyline2(b.n, b.pts);
}

i32 drArc3Tess(const _Dmatrix3* plane, double radius, double start, double end) {
    if (!plane) return 1;
    // This test comes before the push because drCircle3Tess pushes the plane itself; pushing first
    // would apply it twice.
    if (end - start >= kFullTurn) return drCircle3Tess(0, plane, radius);
    if (diMatPush(plane)) return 1;
    static const double origin[2] = {0.0, 0.0};
    const i32 r = drArc2Tess(origin, radius, start, end);
    diMatPop();
    return r;
}
