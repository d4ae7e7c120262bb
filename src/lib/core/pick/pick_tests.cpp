// Point, segment and rectangle tests against the pick rectangle or the fence polygon.
#include <utility>

#include "core/pick/pick_area.h"
#include "core/state/current_vars.h"
#include "core/pick/pick_poly.h"
#include "disp/geom.h"
#include "disp/pick.h"

namespace {

// The result starts as outside, which stands if the check leaves it unset.
i32 polyClass(const double* p) {
    i32 r = kPolyOutside;
    diPolyInPtChk(gPickPoly.count, &gPickPoly.v[0][0], p, &r);
    return r;
}

bool inPolyBox(double x, double y) {
    const double* b = gPickPoly.box;
    return x >= b[0] && x <= b[1] && y >= b[2] && y <= b[3];
}

// One bit per side: 1 left, 2 right, 4 below ymin, 8 above ymax; a corner region has two. A point
// on the border gets 0 and so counts as inside.
int outcode(float x, float y, const DspPickVars& p) {
    int c = 0;
    if (x < p.xmin) c |= 1;
    else if (x > p.xmax) c |= 2;
    if (y < p.ymin) c |= 4;
    else if (y > p.ymax) c |= 8;
    return c;
}

i32 lineVsRect(const float* a, const float* b, const DspPickVars& p) {
    const int ca = outcode(a[0], a[1], p), cb = outcode(b[0], b[1], p);
    // A shared bit means both ends lie beyond the same side, so the segment cannot reach the
    // rectangle.
    if (ca & cb) return kTestOutside;
    if (!ca && !cb) return kTestInside;
    if (!ca || !cb) return kTestCrossing;
    const float dy = b[1] - a[1], dx = b[0] - a[0];
    // Nearly level or upright, from one outside region to another: it passes through.
    if ((-0.5f < dy && dy < 0.5f) || (-0.5f < dx && dx < 0.5f)) return kTestCrossing;
    // From here dx and dy are both at least 0.5 in size, so the divisions hold. Only sides that an
    // end lies beyond are tried. For a rectangle of 0 to 10 and the segment (-4, 4) to (4, 12),
    // the left side is met at y = 8: crossing.
    const int c = ca | cb;
    auto yIn = [&](float y) { return y >= p.ymin && y <= p.ymax; };
    auto xIn = [&](float x) { return x >= p.xmin && x <= p.xmax; };
    if ((c & 2) && yIn(a[1] + (p.xmax - a[0]) * dy / dx)) return kTestCrossing;
    if ((c & 1) && yIn(a[1] + (p.xmin - a[0]) * dy / dx)) return kTestCrossing;
    if ((c & 8) && xIn(a[0] + (p.ymax - a[1]) * dx / dy)) return kTestCrossing;
    if ((c & 4) && xIn(a[0] + (p.ymin - a[1]) * dx / dy)) return kTestCrossing;
    return kTestOutside;
}

}  // namespace

// Crossings are looked for first. Without one the segment stays on one side of the fence, so a
// single end that is clearly inside or outside decides for all of it.
i32 pickLineVsPoly(const double* a, const double* b) {
    const PickPoly& f = gPickPoly;
    for (i32 i = 0; i < f.count; ++i) {
        const i32 j = i + 1 < f.count ? i + 1 : 0;
        double pt[2];
        if (diIsect2dLineSeg(a, b, f.v[i], f.v[j], pt) == kIsectCross) return kTestCrossing;
    }
    const i32 ca = polyClass(a);
    if (ca == kPolyOutside) return kTestOutside;
    if (ca == kPolyInside) return kTestInside;
    const i32 cb = polyClass(b);
    if (cb == kPolyOutside) return kTestOutside;
    if (cb == kPolyInside) return kTestInside;
    // Both ends lie on the outline. The segment may run through the interior or across a notch
    // outside it, and the midpoint tells which; a midpoint on the outline counts as outside.
    const double m[2] = {(a[0] + b[0]) * 0.5, (a[1] + b[1]) * 0.5};
    return polyClass(m) == kPolyInside ? kTestInside : kTestOutside;
}

i32 pickRectVsPoly(float xmin, float xmax, float ymin, float ymax) {
    const double c[4][2] = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
    int inside = 0;
    for (int s = 0; s < 4; ++s) {
        const i32 r = pickLineVsPoly(c[s], c[(s + 1) & 3]);
        if (r == kTestCrossing) return kTestCrossing;
        if (r == kTestInside) ++inside;
    }
    // Sides that disagree without a proper crossing still mean that the rectangle is only partly
    // inside.
    if (inside) return inside == 4 ? kTestInside : kTestCrossing;
    // No side meets the fence: it either lies inside the rectangle or apart from it.
    const PickPoly& f = gPickPoly;
    // One vertex is enough, as the fence does not cross the sides. A fence wholly within the
    // rectangle is thus reported as crossing.
    for (i32 i = 0; i < f.count; ++i)
        if (f.v[i][0] >= xmin && f.v[i][0] <= xmax && f.v[i][1] >= ymin && f.v[i][1] <= ymax)
            return kTestCrossing;
    return kTestOutside;
}

i32 diTestPoint(const float* p) {
    if (gPickPoly.count) {
        const double q[2] = {p[0], p[1]};
        // The box spares most distant points the polygon test. A point on the fence's outline is a
        // hit.
        if (!inPolyBox(q[0], q[1])) return 0;
        return polyClass(q) != kPolyOutside ? 1 : 0;
    }
    const DspPickVars& r = QmDispPubVars::get()->pick;
    return p[0] >= r.xmin && p[0] <= r.xmax && p[1] >= r.ymin && p[1] <= r.ymax ? 1 : 0;
}

i32 diTestLine(const float* a, const float* b) {
    if (gPickPoly.count) {
        const double da[2] = {a[0], a[1]}, db[2] = {b[0], b[1]};
        return pickLineVsPoly(da, db);
    }
    return lineVsRect(a, b, dspCurPub()->pick);
}

namespace {

// Width and height may be negative: corner x 10 with width -4 becomes 6 to 10.
struct Span {
    double xmin, xmax, ymin, ymax;
    Span(const float* corner, double w, double h) {
        xmin = corner[0], xmax = corner[0] + w;
        ymin = corner[1], ymax = corner[1] + h;
        if (xmin > xmax) std::swap(xmin, xmax);
        if (ymin > ymax) std::swap(ymin, ymax);
    }
};

}  // namespace

i32 diTestRect(const float* corner, double w, double h) {
    const Span s(corner, w, h);
    if (gPickPoly.count)
        return pickRectVsPoly(float(s.xmin), float(s.xmax), float(s.ymin), float(s.ymax));
    const DspPickVars& p = QmDispPubVars::get()->pick;
    // Strict comparisons, so rectangles that merely touch are crossing, not outside. Equal
    // rectangles are inside.
    if (p.xmin > s.xmax || s.xmin > p.xmax || p.ymin > s.ymax || s.ymin > p.ymax) return kTestOutside;
    if (s.xmin >= p.xmin && s.xmax <= p.xmax && s.ymin >= p.ymin && s.ymax <= p.ymax) return kTestInside;
    return kTestCrossing;
}

// Refines only a crossing against the pick rectangle: a pick area of 2 to 4 within a span of 0 to
// 10 becomes enclosing. With a fence the answer of diTestRect stands.
i32 diTestRect2(const float* corner, double w, double h) {
    const i32 r = diTestRect(corner, w, h);
    if (r != kTestCrossing || gPickPoly.count) return r;
    const Span s(corner, w, h);
    const DspPickVars& p = QmDispPubVars::get()->pick;
    if (s.xmin <= p.xmin && s.xmax >= p.xmax && s.ymin <= p.ymin && s.ymax >= p.ymax) return kTestEncloses;
    return r;
}
