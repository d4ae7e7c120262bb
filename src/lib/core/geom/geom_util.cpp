// Point in polygon, distances, bounding boxes and segment intersection.
#include <cmath>

#include "disp/geom.h"
#include "norx_core.h"

namespace {

// Cartesian coordinates of a point of the given dimension; returns the coordinate count.
int cartesian(i32 dim, const double* p, double* out) {
    // A negative dim marks homogeneous points: -4 means three coordinates followed by a weight at
    // p[3], and 3 is returned.
    if (dim >= 0) {
        for (i32 i = 0; i < dim; ++i) out[i] = p[i];
        return dim;
    }
    const int d = -dim - 1;
    const double w = p[d];
    // A weight near zero stands for a point at infinity; the large factor puts it very far away
    // instead of dividing by zero.
    const double f = std::fabs(w) <= 1e-12 ? 1e20 : 1.0 / w;
    for (int i = 0; i < d; ++i) out[i] = p[i] * f;
    return d;
}

// Size of the coordinate buffers in diPntDist2Pnt and diPntSame, which must clamp dim before
// calling cartesian.
constexpr int kMaxDim = 16;

int clampDim(i32 dim) {
    if (dim > kMaxDim) return kMaxDim;
    // One lower than the positive limit, since -17 means 16 coordinates and a weight. The weight
    // is not copied, so the buffers still suffice.
    if (dim < -kMaxDim - 1) return -kMaxDim - 1;
    return dim;
}

}  // namespace

i32 diPolyInPtChk(i32 n, const double* poly, const double* pt, i32* result) {
    // Two-ray crossing count with the point moved to the origin; works on the fly so
    // that no scratch copy is needed.
    for (i32 i = 0; i < n; ++i) {
        // All vertices are tested before any edge is counted, with a tolerance of 0.01 on each
        // axis.
        const double x = poly[2 * i] - pt[0], y = poly[2 * i + 1] - pt[1];
        if (LuDoubleEqTol(x, 0.0, 0.01) && LuDoubleEqTol(y, 0.0, 0.01)) {
            *result = kPolyOnVertex;
            return 0;
        }
    }
    int right = 0, left = 0;
    for (i32 i = 0; i < n; ++i) {
        const i32 j = i == 0 ? n - 1 : i - 1;
        const double xi = poly[2 * i] - pt[0], yi = poly[2 * i + 1] - pt[1];
        const double xj = poly[2 * j] - pt[0], yj = poly[2 * j + 1] - pt[1];
        // The two rules differ only for an end exactly at y = 0: the first groups it with the
        // points below, the second with those above. A vertex on the ray is thus not counted
        // twice.
        const bool upCross = (yi > 0) != (yj > 0);
        const bool downCross = (yi < 0) != (yj < 0);
        if (!upCross && !downCross) continue;
        // Where the edge meets y = 0. One of the rules held, so yi and yj differ and the divisor
        // is not zero. For (3, 2) and (1, -2) it gives (-6 - 2) / -4 = 2.
        const double x = (xi * yj - xj * yi) / (yj - yi);
        if (upCross && x > 0) ++right;
        if (downCross && x < 0) ++left;
    }
    // Off the boundary both rays have the same parity. With the point on the right side of a
    // square, the right ray counts 0 and the left ray 1, which reveals the edge.
    if ((right & 1) != (left & 1)) *result = kPolyOnEdge;
    else *result = (right & 1) ? kPolyInside : kPolyOutside;
    return 0;
}

double diPntDist2Pnt(i32 dim, const double* a, const double* b) {
    double ca[kMaxDim], cb[kMaxDim];
    // Coordinates beyond the limit are ignored, not reported.
    dim = clampDim(dim);
    const int d = cartesian(dim, a, ca);
    cartesian(dim, b, cb);
    double s = 0;
    for (int i = 0; i < d; ++i) s += (ca[i] - cb[i]) * (ca[i] - cb[i]);
    return std::sqrt(s);
}

i32 diPntSame(i32 dim, const double* a, const double* b, double tol) {
    double ca[kMaxDim], cb[kMaxDim];
    dim = clampDim(dim);
    const int d = cartesian(dim, a, ca);
    cartesian(dim, b, cb);
    const double t2 = tol * tol;
    double s = 0;
    for (int i = 0; i < d; ++i) {
        s += (ca[i] - cb[i]) * (ca[i] - cb[i]);
        // The sum only grows, so the first excess over the squared tolerance settles it. A
        // distance of exactly tol still counts as the same.
        if (s > t2) return 0;
    }
    return 1;
}

i32 diBndBoxMk(i32 d, i32 n, const double* pts, double* box) {
    if (d < 1 || n < 1) return 1;
    // The box holds min and max side by side for each axis: xmin, xmax, ymin, ymax and so on.
    // Starting from the first point avoids sentinel values.
    for (i32 k = 0; k < d; ++k) box[2 * k] = box[2 * k + 1] = pts[k];
    for (i32 i = 1; i < n; ++i) {
        const double* p = pts + static_cast<long>(i) * d;
        for (i32 k = 0; k < d; ++k) {
            if (p[k] < box[2 * k]) box[2 * k] = p[k];
            if (p[k] > box[2 * k + 1]) box[2 * k + 1] = p[k];
        }
    }
    return 0;
}

i32 diBndBoxPrjAx(const double* box, const double* origin, const double* axis, double* out) {
    double lo = 0, hi = 0;
    for (int c = 0; c < 8; ++c) {
        double v = 0;
        // Bit k of c chooses min or max on axis k: c = 5 reads box[1], box[2] and box[5]. The axis
        // is not normalised, so the results scale with its length.
        for (int k = 0; k < 3; ++k) v += axis[k] * (box[2 * k + ((c >> k) & 1)] - origin[k]);
        if (c == 0 || v < lo) lo = v;
        if (c == 0 || v > hi) hi = v;
    }
    out[0] = lo;
    out[1] = hi;
    return 0;
}

namespace {

// Compared with values of Line::at, which are the distance times the segment's length, and with
// the determinant; it is therefore not a plain distance.
constexpr double kLineTol = 1e-9;

// Implicit line a*x + b*y + c = 0 through p0 and p1.
struct Line {
    double a, b, c;
    Line(const double* p0, const double* p1)
        : a(p1[1] - p0[1]), b(p0[0] - p1[0]), c(p1[0] * p0[1] - p0[0] * p1[1]) {}
    double at(const double* p) const { return a * p[0] + b * p[1] + c; }
};

// Classifies q0 and q1 against line l: 6 both on it, 5 both strictly on one side, else the
// pending code of the end that lies on it (onFirst / onSecond), 0 for none.
i32 sides(const Line& l, const double* q0, const double* q1, i32 onFirst, i32 onSecond, const double** at) {
    const double r0 = l.at(q0), r1 = l.at(q1);
    const bool z0 = std::fabs(r0) <= kLineTol, z1 = std::fabs(r1) <= kLineTol;
    if (z0 && z1) return kIsectParallel;
    if (z0) {
        *at = q0;
        return onFirst;
    }
    if (z1) {
        *at = q1;
        return onSecond;
    }
    // Both ends strictly on one side rule out a crossing. Ends on opposite sides return 0, which
    // leaves the decision to the other test and the determinant.
    if ((r0 > 0) == (r1 > 0)) return kIsectNone;
    return 0;
}

}  // namespace

// Each segment is tested against the line of the other. pt is written only when a touching end or
// a crossing is returned.
i32 diIsect2dLineSeg(const double* a0, const double* a1, const double* b0, const double* b1, double* pt) {
    const Line la(a0, a1), lb(b0, b1);
    const double* onB = nullptr;
    const double* onA = nullptr;
    const i32 rb = sides(la, b0, b1, kIsectStartB, kIsectEndB, &onB);
    // An end of B on A's line is not yet a hit, as it may lie beyond A; the second test must rule
    // that out before rb is returned.
    if (rb == kIsectParallel || rb == kIsectNone) return rb;
    const i32 ra = sides(lb, a0, a1, kIsectStartA, kIsectEndA, &onA);
    if (ra == kIsectParallel || ra == kIsectNone) return ra;
    // When ends of both segments touch, the one of B is reported.
    if (rb) {
        pt[0] = onB[0];
        pt[1] = onB[1];
        return rb;
    }
    if (ra) {
        pt[0] = onA[0];
        pt[1] = onA[1];
        return ra;
    }
    const double det = la.a * lb.b - lb.a * la.b;
    if (std::fabs(det) <= kLineTol) return kIsectParallel;
    // Cramer's rule on the two line equations. For (0,0)-(2,2) and (0,2)-(2,0), det is -8 and both
    // numerators are -8, which gives (1, 1).
    pt[0] = (la.b * lb.c - lb.b * la.c) / det;
    pt[1] = (lb.a * la.c - la.a * lb.c) / det;
    return kIsectCross;
}
