// Display limits: emptying, growing and merging boxes, and bounding spheres.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/geom.h"
#include "disp/matrix.h"
#include "disp/util.h"

// The box is stored inside out, so the first point or box taken in by fmin and fmax replaces every
// bound.
_Dlimit3* diDispLimitsInit(_Dlimit3* lim) {
    lim->xmin = lim->ymin = lim->zmin = kLimEmpty;
    lim->xmax = lim->ymax = lim->zmax = -kLimEmpty;
    return lim;
}

// With fmin and fmax a NaN bound on one side gives way to the number on the other side.
void diMergeLimits(_Dlimit3* out, const _Dlimit3* a, const _Dlimit3* b) {
    // out may alias a or b: read everything before writing.
    const float xmin = std::fmin(a->xmin, b->xmin), ymin = std::fmin(a->ymin, b->ymin),
                zmin = std::fmin(a->zmin, b->zmin);
    const float xmax = std::fmax(a->xmax, b->xmax), ymax = std::fmax(a->ymax, b->ymax),
                zmax = std::fmax(a->zmax, b->zmax);
    out->xmin = xmin;
    out->ymin = ymin;
    out->zmin = zmin;
    out->xmax = xmax;
    out->ymax = ymax;
    out->zmax = zmax;
}

// Grows the drawn limits by a box given in object coordinates. All eight corners are transformed,
// because under a rotation any of them can become the extreme one. While the limits are frozen,
// neither the box nor the curvature maxima change.
i32 diDispLimitAdd(const _Dlimit3* box, double gauss, double mean) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspLimitVars& lim = pub->lim;
    if (lim.frozen) return 0;
    const float xs[2] = {box->xmin, box->xmax}, ys[2] = {box->ymin, box->ymax}, zs[2] = {box->zmin, box->zmax};
    static const int kCorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    _Dlimit3& d = lim.drawn;
    for (const auto& c : kCorner) {
        float p[3] = {xs[c[0]], ys[c[1]], zs[c[2]]};
        diXformPt3(&pub->mat.obj, p);
        d.xmin = std::fmin(d.xmin, p[0]);
        d.xmax = std::fmax(d.xmax, p[0]);
        d.ymin = std::fmin(d.ymin, p[1]);
        d.ymax = std::fmax(d.ymax, p[1]);
        d.zmin = std::fmin(d.zmin, p[2]);
        d.zmax = std::fmax(d.zmax, p[2]);
    }
    // Values of magnitude 100 or more are ignored, and so is a NaN, as it fails the comparison.
    // The maxima can only rise.
    if (std::fabs(gauss) < 100.0 && gauss > lim.gaussMax) lim.gaussMax = gauss;
    if (std::fabs(mean) < 100.0 && mean > lim.meanMax) lim.meanMax = mean;
    return 0;
}

// The box is ordered min, max per axis. The sphere is centred on its middle and its radius is half
// of the distance between two opposite corners, so a box 2 by 3 by 6 with a diagonal of 7 gets
// 3.5.
float* diDispGetSphere(float* out, const double* box) {
    out[0] = static_cast<float>(box[0] + (box[1] - box[0]) * 0.5);
    out[1] = static_cast<float>(box[2] + (box[3] - box[2]) * 0.5);
    out[2] = static_cast<float>(box[4] + (box[5] - box[4]) * 0.5);
    const double lo[3] = {box[0], box[2], box[4]};
    const double hi[3] = {box[1], box[3], box[5]};
    out[3] = 0.5f * static_cast<float>(diPntDist2Pnt(3, lo, hi));
    return out;
}

// Centre and radius are compared number by number, and a difference of exactly tol still counts as
// the same.
i32 diSphereSame(double tol, const float* a, const float* b) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > tol) return 0;
    return 1;
}
