// Zoom and fit: each fit moves the view centre and sets the extent so that a rectangle of the
// view plane fits the viewport.
#include <algorithm>
#include <cmath>

#include "core/host_entries.h"
#include "core/views/view_index.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/frame.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "norx_core.h"

namespace {

constexpr float kEmpty = 1e12f;
constexpr double kMaxExtent = 1e6;

QmDispPubVars* pv() { return QmDispPubVars::get(); }

// Within 1 of its sentinel.
bool emptyMin(float v) { return std::fabs(v - kEmpty) < 1; }
bool emptyMax(float v) { return std::fabs(v + kEmpty) < 1; }

bool emptyBox(const _Dlimit3& b) {
    return emptyMin(b.xmin) || emptyMax(b.xmax) || emptyMin(b.ymin) || emptyMax(b.ymax) || emptyMin(b.zmin) ||
           emptyMax(b.zmax);
}

DspExtRect& ext() { return pv()->pick.ext; }

bool extEmpty() {
    const DspExtRect& e = ext();
    return emptyMin(e.xmin) || emptyMax(e.xmax) || emptyMin(e.ymin) || emptyMax(e.ymax);
}

void emptyExt() { ext() = DspExtRect{}; }

// Zoom all keeps the rectangle it fits, in view-plane units, in the extents rectangle.
void storeExt(const float* rect) { ext() = {rect[0], rect[1], rect[2], rect[3]}; }

// The device corners (x min, y min) and (x max, y max) of the extents rectangle.
void extCorners(float* lo, float* hi) {
    const DspExtRect& e = ext();
    lo[0] = e.xmin, lo[1] = e.ymin, hi[0] = e.xmax, hi[1] = e.ymax;
}

double clampExtent(double e) { return e < 0.001 ? 0.001 : e > kMaxExtent ? kMaxExtent : e; }

// The view-plane rectangle covering the projections of all eight corners of a world box, so
// that a rotated box stays wholly in view.
void projectBox(const _Dlimit3& b, float* rect) {
    rect[0] = rect[2] = kEmpty;
    rect[1] = rect[3] = -kEmpty;
    for (int k = 0; k < 8; ++k) {
        const float w[3] = {k & 1 ? b.xmax : b.xmin, k & 2 ? b.ymax : b.ymin, k & 4 ? b.zmax : b.zmin};
        float d[2], p[3];
        diWldToRdev(w, d);
        diRdevToPln(d, p);
        rect[0] = std::min(rect[0], p[0]);
        rect[1] = std::max(rect[1], p[0]);
        rect[2] = std::min(rect[2], p[1]);
        rect[3] = std::max(rect[3], p[1]);
    }
}

// The same rectangle in the view frame itself (no perspective), from the current view.
void localBox(const _Dlimit3& b, float* rect) {
    const _Dmatrix3& o = pv()->curVu->orient;
    rect[0] = rect[2] = kEmpty;
    rect[1] = rect[3] = -kEmpty;
    for (int k = 0; k < 8; ++k) {
        float p[3] = {k & 1 ? b.xmax : b.xmin, k & 2 ? b.ymax : b.ymin, k & 4 ? b.zmax : b.zmin};
        diWldToLoc(&o, p);
        rect[0] = std::min(rect[0], p[0]);
        rect[1] = std::max(rect[1], p[0]);
        rect[2] = std::min(rect[2], p[1]);
        rect[3] = std::max(rect[3], p[1]);
    }
}

// Moves the view centre to the world position of a plane point (z 0 in the view frame).
void centreOn(DviewRec* v, double x, double y) {
    double c[3] = {x, y, 0};
    diLocToWldDP(&v->orient, c);
    v->orient.m[0][3] = c[0];
    v->orient.m[1][3] = c[1];
    v->orient.m[2][3] = c[2];
    v->orient.ident = 0;
}

// Fits the view to the device rectangle the model was measured into: nothing for a rectangle
// under 0.001 across; the view takes the rectangle's area and 5 % more extent, or the largest
// extent when the rectangle is beyond it.
i32 fitRect(const float* rect) {
    const double dx = std::fabs(double(rect[1]) - rect[0]), dy = std::fabs(double(rect[3]) - rect[2]);
    if (dx < 0.001 && dy < 0.001) return 0;
    double e = kMaxExtent;
    if (dx <= kMaxExtent && dy <= kMaxExtent) {
        diSetVuArea(pv()->curVu, rect);
        e = pv()->curVu->extent * 1.05;
    }
    diSetVuExt(e);
    return 0;
}

}  // namespace

void* diZoomAllInit() {
    emptyExt();
    return pv();
}

i32 diInqZoomLimits() {
    if (diVuBadIndex(pv()->win->active)) return 1;
    emptyExt();
    diSetDspDev(kDspDevExtent);
    diDrawActVuNoDblBuff();
    diSetDspDev(kDspDevScreen);
    return 0;
}

i32 diZoomAllUtil() {
    const i32 mode = hostent::zoomMode();
    _Dlimit3& world = pv()->lim.stored;
    float rect[4];
    if (mode != 3 && !emptyBox(world)) {
        projectBox(world, rect);
    } else {
        if (diInqZoomLimits()) return 1;
        if (extEmpty()) {
            if (mode != 2) return 0;
            hostent::modelLimits(&world.xmin);
            // A host with no model limits leaves the view as it was.
            if (emptyBox(world)) return 0;
            projectBox(world, rect);
        } else {
            float lo[2], hi[2], plo[3], phi[3], wlo[3], whi[3];
            extCorners(lo, hi);
            diRdevToPln(lo, plo);
            diRdevToPln(hi, phi);
            diRdevToWld(lo, wlo);
            diRdevToWld(hi, whi);
            rect[0] = plo[0], rect[1] = phi[0], rect[2] = plo[1], rect[3] = phi[1];
            world = {wlo[0], whi[0], wlo[1], whi[1], wlo[2], whi[2]};
        }
    }
    storeExt(rect);
    return fitRect(rect);
}

i32 diZoomAll(i32 redraw) {
    diViewPush(pv()->win->active);
    if (diZoomAllUtil()) return 1;
    if (redraw) {
        if (pv()->hostRedraw) hostent::viewModified();
        else diDrawActVuNoDblBuff();
    }
    return 0;
}

i32 diZoomAllExt() {
    if (extEmpty()) return 0;
    float lo[2], hi[2], plo[3], phi[3];
    extCorners(lo, hi);
    diRdevToPln(lo, plo);
    diRdevToPln(hi, phi);
    const float rect[4] = {plo[0], phi[0], plo[1], phi[1]};
    storeExt(rect);
    return fitRect(rect);
}

i32 diZoomLimits() {
    diViewPush(pv()->win->active);
    _Dlimit3 lim = {kEmpty, -kEmpty, kEmpty, -kEmpty, kEmpty, -kEmpty};
    hostent::modelLimits(&lim.xmin);
    if (emptyMin(lim.xmin) || emptyMax(lim.xmax) || emptyMin(lim.ymin) || emptyMax(lim.ymax)) return 0;
    if (double(lim.xmax) - lim.xmin > kMaxExtent || double(lim.ymax) - lim.ymin > kMaxExtent) {
        diSetVuExt(kMaxExtent);
        return 0;
    }
    const bool flat = emptyMin(lim.zmin) || emptyMax(lim.zmax);
    if (flat) lim.zmin = lim.zmax = 0;
    float rect[4];
    localBox(lim, rect);
    DviewRec* v = pv()->curVu;
    v->orient.m[0][3] = (double(lim.xmin) + lim.xmax) / 2;
    v->orient.m[1][3] = (double(lim.ymin) + lim.ymax) / 2;
    v->orient.m[2][3] = (double(lim.zmin) + lim.zmax) / 2;
    v->orient.ident = 0;
    diCalcVuExt(v, rect);
    DspSetVu();
    hostent::viewModified();
    return 0;
}

i32 diSetVuBndBox(i32 notify, i32 push, double x0, double y0, double z0, double x1, double y1, double z1) {
    return diSetVuBndBox2(notify, push, 4.0, x0, y0, z0, x1, y1, z1);
}

i32 diSetVuBndBox2(i32 notify, i32 push, double margin, double x0, double y0, double z0, double x1, double y1,
                   double z1) {
    if (std::fabs(x1 - x0) < 1e-12 && std::fabs(y1 - y0) < 1e-12 && std::fabs(z1 - z0) < 1e-12) return 0;
    QmDispPubVars* p = pv();
    if (push) diViewPush(p->win->active);
    DviewRec* v = p->curVu;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (int k = 0; k < 8; ++k) {
        double c[3] = {k & 1 ? x1 : x0, k & 2 ? y1 : y0, k & 4 ? z1 : z0};
        diWldToLocDP(&v->orient, c);
        for (int a = 0; a < 2; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
    }
    if (x0 > kMaxExtent || y0 > kMaxExtent) {
        v->extent = float(kMaxExtent);
        diSetVuConv(v);
        DspSetVu();
        return 0;
    }
    const float rect[4] = {float(lo[0]), float(hi[0]), float(lo[1]), float(hi[1])};
    centreOn(v, (lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2);
    diCalcVuExt(v, rect);
    v->extent = float(clampExtent(double(v->extent) * margin));
    diSetVuConv(v);
    DspSetVu();
    if (notify) hostent::viewModified();
    return 0;
}

i32 diSetVuArea(DviewRec* v, const float* rect) {
    centreOn(v, (double(rect[0]) + rect[1]) / 2, (double(rect[2]) + rect[3]) / 2);
    return diCalcVuExt(v, rect);
}

i32 diSetVuAreaById(i32 i, const float* rect) {
    if (diVuBadIndex(i)) return 1;
    return diSetVuArea(&pv()->win->views[i], rect);
}

i32 diSetVuRegion(i32 i, const float* lim) {
    if (diVuBadIndex(i)) return 1;
    DviewRec* v = &pv()->win->views[i];
    float a[3] = {lim[0], lim[2], 0}, b[3] = {lim[1], lim[3], 0};
    diWldToLoc(&v->orient, a);
    diWldToLoc(&v->orient, b);
    const float rect[4] = {a[0], b[0], a[1], b[1]};
    return diSetVuArea(v, rect);
}

i32 diCalcVuExt(DviewRec* v, const float* rect) {
    const double w = std::max(std::fabs(double(rect[1]) - rect[0]), 0.001);
    const double h = std::max(std::fabs(double(rect[3]) - rect[2]), 0.001);
    const double pw = double(v->sx) * v->width, ph = double(v->sy) * v->height;
    double e;
    if (!(pw > 0) || !(ph > 0)) {
        e = std::max(w, h);   // a viewport without pixels has no shape to fit
    } else {
        const double rv = ph / pw, rr = h / w;
        if (h > w) {
            if (pw > ph) e = h;
            else if (LuDoubleGreaterThanEqTol(rv, rr, 1e-12)) e = w;
            else e = (rr - rv) / (rr - 1) * (h - w) + w;
        } else {
            if (ph > pw) e = w;
            else if (LuDoubleLessThanEqTol(rv, rr, 1e-12)) e = h;
            else e = (rv - rr) / (1 - rr) * (w - h) + h;
        }
    }
    v->extent = float(clampExtent(e));
    return diSetVuConv(v);
}
