// Least behaviour of the matrix, view-record and mapping functions the view operations call,
// replaced by their definitions at link time.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/matrix.h"
#include "disp/util.h"
#include "disp/views.h"

// Moves points and directions between world, view-local and device coordinates, and changes the
// current view. A matrix holds a rotation in columns 0 to 2 and a translation in column 3 and maps
// local to world; the way back uses the transposed rotation, so it holds only for matrices without
// scale. diSetVuExt, diSetVuMat and diSetVu first store the new view state and then call DspSetVu,
// which rebuilds the object-to-view matrix before the device is told.
#define WEAK __attribute__((weak))

namespace {
QmDispPubVars* pv() { return QmDispPubVars::get(); }
DviewRec* cur() { return pv()->curVu; }
}  // namespace

// The result is a * b, so b acts on a point first. Past the two identity shortcuts c is written
// while a and b are still being read, so it must be neither of them.
WEAK i32 diMultMat(const _Dmatrix3* a, const _Dmatrix3* b, _Dmatrix3* c) {
    if (a->ident) return *c = *b, 0;
    if (b->ident) return *c = *a, 0;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) {
            // Column 3 ends as a's translation plus b's translation turned by a.
            double s = k == 3 ? a->m[r][3] : 0.0;
            for (int j = 0; j < 3; ++j) s += a->m[r][j] * b->m[j][k];
            c->m[r][k] = s;
        }
    }
    c->ident = 0;
    return 0;
}

WEAK void diInvMat(const _Dmatrix3* a, _Dmatrix3* b) {
    if (a->ident == 1) {
        *b = *a;
        return;
    }
    // Building the result in r lets a and b be the same matrix. A pure shift of (5, 0, 0) inverts
    // to (-5, 0, 0).
    _Dmatrix3 r = *a;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.m[i][j] = a->m[j][i];
        r.m[i][3] = -(a->m[0][i] * a->m[0][3] + a->m[1][i] * a->m[1][3] + a->m[2][i] * a->m[2][3]);
    }
    r.ident = 0;
    *b = r;
}

// The axis must have unit length, as it is not normalised here, and the angle is in radians. The
// turn acts after m, so m's translation is rotated too. A quarter turn about z takes (1, 0, 0) to
// (0, 1, 0).
WEAK i32 diRotMat(double x, double y, double z, double angle, _Dmatrix3* m) {
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    _Dmatrix3 rot = {0, {0, 0, 0},
                     {{x * x * k + c, x * y * k - z * s, x * z * k + y * s, 0},
                      {x * y * k + z * s, y * y * k + c, y * z * k - x * s, 0},
                      {x * z * k - y * s, y * z * k + x * s, z * z * k + c, 0}}};
    // m is both input and output, which diMultMat does not allow, hence the copy.
    const _Dmatrix3 copy = *m;
    return diMultMat(&rot, &copy, m);
}

// Returns 0 for equal. When only one matrix has ident set the elements are compared, so an
// identity matrix needs its elements filled in as well.
WEAK i32 diMatCmp(const _Dmatrix3* a, const _Dmatrix3* b) {
    if (a->ident && b->ident) return 0;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            if (std::fabs(a->m[r][k] - b->m[r][k]) > 1e-12) return 1;
    return 0;
}

// Leaves out column 3, since a direction has no position to shift.
WEAK void diXformDir(const _Dmatrix3* m, double* v) {
    const double x = v[0], y = v[1], z = v[2];
    for (int r = 0; r < 3; ++r) v[r] = m->m[r][0] * x + m->m[r][1] * y + m->m[r][2] * z;
}

// Stores the same inverse as diInvMat, but always computes it from the elements, whatever ident
// says.
WEAK void diViewSetPipe() {
    const _Dmatrix3& o = cur()->orient;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) pv()->proj.objToView[r][k] = o.m[k][r];
        pv()->proj.objToView[r][3] =
            -(o.m[0][r] * o.m[0][3] + o.m[1][r] * o.m[1][3] + o.m[2][r] * o.m[2][3]);
    }
}

WEAK i32 DspSetVu() {
    diViewSetPipe();
    pv()->dev.dev.devSetView();
    // The application hears of the change only after the device, and only for device code 0.
    if (pv()->app.appViewChanged && pv()->dev.devCode == 0) pv()->app.appViewChanged();
    return 0;
}

WEAK i32 diWldToLocDP(const _Dmatrix3* m, double* p) {
    const double d[3] = {p[0] - m->m[0][3], p[1] - m->m[1][3], p[2] - m->m[2][3]};
    for (int i = 0; i < 3; ++i) p[i] = m->m[0][i] * d[0] + m->m[1][i] * d[1] + m->m[2][i] * d[2];
    return 0;
}

WEAK i32 diWldToLoc(const _Dmatrix3* m, float* p) {
    double d[3] = {p[0], p[1], p[2]};
    diWldToLocDP(m, d);
    for (int i = 0; i < 3; ++i) p[i] = float(d[i]);
    return 0;
}

WEAK i32 diLocToWldDP(const _Dmatrix3* m, double* p) {
    const double d[3] = {p[0], p[1], p[2]};
    for (int r = 0; r < 3; ++r) p[r] = m->m[r][0] * d[0] + m->m[r][1] * d[1] + m->m[r][2] * d[2] + m->m[r][3];
    return 0;
}

WEAK i32 diLocToWld(const _Dmatrix3* m, float* p) {
    double d[3] = {p[0], p[1], p[2]};
    diLocToWldDP(m, d);
    for (int i = 0; i < 3; ++i) p[i] = float(d[i]);
    return 0;
}

WEAK i32 diWldToRdev(const float* p, float* out) {
    const DviewRec* v = cur();
    double d[3] = {p[0], p[1], p[2]};
    diWldToLocDP(&v->orient, d);
    if (v->perspective) {
        // Distance from the eye along local z: with eye 10, a point at z 5 is doubled and one at z
        // 0 keeps its place. The floor keeps points at or behind the eye from dividing by zero or
        // changing sign.
        double den = v->eye - d[2];
        if (den < 1e-12) den = 1e-12;
        d[0] *= v->eye / den;
        d[1] *= v->eye / den;
    }
    out[0] = float(v->sx * d[0] + v->cx);
    out[1] = float(v->cy - v->sy * d[1]);
    return 0;
}

// Undoes diWldToRdev for the plane z = 0, where the perspective factor is 1, so no depth division
// is needed. sx and sy must not be 0.
WEAK i32 diRdevToPln(const float* d, float* out) {
    const DviewRec* v = cur();
    out[0] = (d[0] - v->cx) / v->sx;
    out[1] = (v->cy - d[1]) / v->sy;
    out[2] = 0;
    return 0;
}

WEAK i32 diRdevToWld(const float* d, float* out) {
    diRdevToPln(d, out);
    return diLocToWld(&cur()->orient, out);
}

WEAK i32 diSetVuPort(i32 i, double xmin, double ymin, double xmax, double ymax) {
    DwinRec* w = pv()->win;
    if (diSetVuPortWin(w, i, xmin, ymin, xmax, ymax)) return 1;
    if (w->views[i].visible) DspSetVu();
    return 0;
}

WEAK i32 diSetVuExt(double e) {
    // Zero and negative extents become 0.001.
    cur()->extent = float(e < 0.001 ? 0.001 : e > 1e6 ? 1e6 : e);
    diSetVuConv(&pv()->win->views[pv()->win->active]);
    return DspSetVu();
}

WEAK i32 diSetVuMat(const _Dmatrix3* m) {
    cur()->orient = *m;
    return DspSetVu();
}

WEAK i32 diSetVu(i32 i) {
    DwinRec* w = pv()->win;
    // Choosing the active view again returns before the device or the application is called.
    if (i == w->active) return 0;
    w->active = i;
    pv()->curVu = &w->views[i];
    return DspSetVu();
}

// Moves curVu to view 0 but leaves win->active as it was, so the two can differ afterwards. Unlike
// DspSetVu it does not call the application.
WEAK i32 diUpdVu() {
    pv()->curVu = &pv()->win->views[0];
    diViewSetPipe();
    return pv()->dev.dev.devSetView();
}

WEAK i32 diViewPush(i32) { return 0; }

// Each low starts above its high, so the first point compared against the limits replaces both.
WEAK _Dlimit3* diDispLimitsInit(_Dlimit3* lim) {
    *lim = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    return lim;
}
