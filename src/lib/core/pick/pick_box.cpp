// Box checks of whole entities against the current device, and the frame-marker pick test.
#include <cmath>

#include "core/disp_err.h"
#include "core/frame/frame_extents.h"
#include "core/pick/pick_area.h"
#include "core/pick/pick_poly.h"
#include "disp/pick.h"
#include "disp/devices.h"
#include "core/views/project.h"

namespace {

// The bounds start inverted, so the first point added sets all four of them. A rectangle that got
// no points keeps min above max.
struct DevRect {
    float xmin = kExtEmpty, xmax = -kExtEmpty, ymin = kExtEmpty, ymax = -kExtEmpty;
    void add(const float* p) {
        if (p[0] < xmin) xmin = p[0];
        if (p[0] > xmax) xmax = p[0];
        if (p[1] < ymin) ymin = p[1];
        if (p[1] > ymax) ymax = p[1];
    }
};

// Vector devices and the pick variant draw every entity whole.
bool drawsEverything(i32 code) {
    return code == kDspDevHpgl || code == kDspDevEps || code == kDspDevPickVar || code == kDspDevEmf;
}

// Classifies an entity box, already a device rectangle, for the current device: the pick
// device tests it against the pick area, the extents device takes it into the extents
// rectangle, a drawing device compares it with the view: -1 inside, 0 partly, 1 outside.
i32 classify(QmDispPubVars* pv, const DevRect& r) {
    const i32 code = pv->dev.devCode;
    if (code == kDspDevPick) {
        // In any mode but touch nothing is ruled out early: 0 sends the entity on to be tested
        // piece by piece.
        if (pv->pick.mode != kPickTouch) return 0;
        // A fence takes precedence over the pick rectangle. Inside and crossing both become 0, so
        // the pick device never answers -1.
        if (gPickPoly.count) return pickRectVsPoly(r.xmin, r.xmax, r.ymin, r.ymax) != kTestOutside ? 0 : 1;
        const DspPickVars& p = pv->pick;
        return r.xmin <= p.xmax && r.xmax >= p.xmin && r.ymin <= p.ymax && r.ymax >= p.ymin ? 0 : 1;
    }
    if (code == kDspDevExtent) {
        DspExtRect& e = pv->pick.ext;
        // The results are gathered with |= rather than ||, so each of the four bounds is tried
        // even after one was refused, and error 197 is raised at most once per box.
        bool beyond = !extWidenMax(r.xmax, e.xmax);
        beyond |= !extWidenMin(r.xmin, e.xmin);
        beyond |= !extWidenMax(r.ymax, e.ymax);
        beyond |= !extWidenMin(r.ymin, e.ymin);
        if (beyond) dspErr(197);
        return 0;
    }
    const DviewRec* v = pv->curVu;
    if (!v) return 0;
    // Strict comparisons: a box that touches the view's border is partly inside. With a view of 0
    // to 100 both ways, x from 10 to 100 gives 0, and x from 101 to 110 gives 1. The top must be
    // the smaller y.
    if (r.xmin > v->left && r.xmax < v->right && r.ymin > v->top && r.ymax < v->bottom) return -1;
    if (r.xmin <= v->right && r.xmax >= v->left && r.ymin <= v->bottom && r.ymax >= v->top) return 0;
    return 1;
}

}  // namespace

// All eight corners are projected because in a turned view any of them can become the extreme one.
// The bits of c choose the bounds: c = 5 takes high x, low y, high z.
i32 diBoxCheck(const float* lo, const float* hi) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drawsEverything(pv->dev.devCode)) return 0;
    const DevProj proj(pv);
    DevRect r;
    for (int c = 0; c < 8; ++c) {
        float d[2];
        proj((c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1], (c & 4) ? hi[2] : lo[2], d);
        r.add(d);
    }
    return classify(pv, r);
}

// The flat counterpart of diBoxCheck, with four corners. The extents device leaves before
// classify, so a flat box never widens the extents rectangle here.
i32 diBox2Check(const float* lo, const float* hi) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const i32 code = pv->dev.devCode;
    if (drawsEverything(code) || code == kDspDevExtent) return 0;
    const DevProj proj(pv);
    DevRect r;
    for (int c = 0; c < 4; ++c) {
        float d[2];
        proj.pt2((c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1], d);
        r.add(d);
    }
    return classify(pv, r);
}


i32 diPickFrameUtil(const DframeRec* f) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const double extent = pv->curVu ? pv->curVu->extent : 0.0;
    // The size follows the view, so the frame keeps its proportion to it: width 2 and extent 100
    // give (1 + 1) * 2.5 = 5. Without a current view s is 0.
    const double s = (f->at.width * 0.5 + 1.0) * (extent * 0.025);
    const DframeExtents e = dspFrameExtents(*f, dspFrameSteps(*f), s);
    const double xmin = e.xmin, xmax = e.xmax, ymin = e.ymin, ymax = e.ymax;
    const DevProj proj(pv);
    DspDevTable& t = pv->dev.dev;
    // A non-zero result of a device call ends the function at once and is handed to the caller;
    // the remaining lines are then not sent.
    auto line = [&](double x0, double y0, double z0, double x1, double y1, double z1) {
        float a[2], b[2];
        proj(x0, y0, z0, a);
        proj(x1, y1, z1, b);
        return t.devLine2(a, b);
    };
    if (f->axes) {
        if (i32 r = line(xmin, 0, 0, xmax, 0, 0)) return r;
        if (i32 r = line(0, ymin, 0, 0, ymax, 0)) return r;
    }
    if (f->normalAxis) {
        if (i32 r = line(0, 0, 0, 0, 0, s)) return r;
    }
    if (f->outline) {
        float pts[10];
        const double xs[5] = {xmin, xmax, xmax, xmin, xmin}, ys[5] = {ymin, ymin, ymax, ymax, ymin};
        for (int i = 0; i < 5; ++i) proj.pt2(xs[i], ys[i], pts + 2 * i);
        return t.devPolyline2(5, pts);
    }
    return 0;
}
