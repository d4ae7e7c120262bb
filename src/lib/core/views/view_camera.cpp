// Camera operations on the current view. Each ends with the view refresh; the user-level ones
// also tell the host, which redraws.
#include <cmath>

#include "core/host_entries.h"
#include "core/views/view_camera_bkgd.h"
#include "core/views/view_index.h"
#include "disp/QmDispVars.h"
#include "disp/camera.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/matrix.h"
#include "disp/views.h"
#include "disp/zoom.h"

namespace {

// The accessors look the state up on each call, so a record pointer taken from cur() goes stale
// once curVu moves to another view.
QmDispPubVars* pv() { return QmDispPubVars::get(); }
DviewRec* cur() { return pv()->curVu; }

// The eye lies above the front plane. Scaling a front plane at or below 0 would not lift
// the eye above it, so such a front gets an eye on the positive side instead.
void eyeRule(DviewRec* v) {
    // A front of 100 with an eye of 90 moves the eye to 102. A front of -50 with an extent of 200
    // gives the larger of 200 and 51, so 200.
    if (v->front < v->eye) return;
    v->eye = v->front > 0 ? v->front * 1.02f : std::fmax(v->extent, -v->front * 1.02f);
}

void backRule(DviewRec* v) {
    // Subtracting the eye lands below the front as long as the eye is positive, so callers that
    // need both rules run eyeRule first.
    if (v->back >= v->front) v->back = v->front - v->eye;
}

i32 rotAboutOwnAxis(int axis, double angle) {
    _Dmatrix3& o = cur()->orient;
    // Column 0, 1 or 2 of the orientation is the view's own x, y or z axis in model space, so the
    // turn follows the view as it currently stands.
    diRotMat(o.m[0][axis], o.m[1][axis], o.m[2][axis], angle, &o);
    DspSetVu();
    hostent::viewModified();
    return 0;
}

// An index the caller got wrong is refused rather than written past the window record.
bool badIndex(i32 i) { return diVuBadIndex(i); }

}  // namespace

DclearBkgd diClearBkgd() {
    const bool sheet = pv()->lim.sheetBg != 0;
    // The pointers lead into LgColorEnv and nothing is copied: the caller owns neither, and a
    // later colour change shows through them.
    return {sheet ? 0 : static_cast<int8_t>(LgColorEnv.gradient), &LgColorEnv.colors[sheet ? 33 : 32].r,
            &LgColorEnv.colors[43]};
}

i32 diRotVuX(double angle) { return rotAboutOwnAxis(0, angle); }
i32 diRotVuY(double angle) { return rotAboutOwnAxis(1, angle); }
i32 diRotVuZ(double angle) { return rotAboutOwnAxis(2, angle); }

i32 diRotVu(double x, double y, double z, double angle) {
    diRotMat(x, y, z, angle, &cur()->orient);
    DspSetVu();
    return 0;
}

i32 diSetVuLoc(const float* p) {
    _Dmatrix3& o = cur()->orient;
    o.m[0][3] = p[0];
    o.m[1][3] = p[1];
    o.m[2][3] = p[2];
    // The identity flag must drop with any direct write to the elements, or the matrix would still
    // claim to be the identity.
    o.ident = 0;
    DspSetVu();
    return 0;
}

i32 diFlipVu() {
    _Dmatrix3& o = cur()->orient;
    // Negating two axis columns is a half turn about the view's y axis. Negating just one would
    // mirror the picture. Column 3, the view's location, stays.
    for (int r = 0; r < 3; ++r) {
        o.m[r][0] = -o.m[r][0];
        o.m[r][2] = -o.m[r][2];
    }
    o.ident = 0;
    DspSetVu();
    hostent::viewModified();
    return 0;
}

i32 diSetVuProj(u8 mode) {
    cur()->perspective = mode;
    DspSetVu();
    return 0;
}

i32 diTogVuProj() {
    DviewRec* v = cur();
    v->perspective ^= 1;
    if (v->perspective) {
        diInqZoomLimits();
        v = cur();
        const DspExtRect& e = pv()->pick.ext;
        double dx = std::fabs(double(e.xmax) - e.xmin), dy = std::fabs(double(e.ymax) - e.ymin);
        if (dx > 1e12 || dy > 1e12) dx = dy = v->extent;
        // Dividing the pixel diagonal by the scale gives model units: 300 by 400 pixels at 2
        // pixels per unit give 250. The next line keeps the eye at least one extent away.
        double eye = std::sqrt(dx * dx + dy * dy) / v->sx;
        if (eye < v->extent) eye = v->extent;
        v->eye = float(eye);
        eyeRule(v);
        backRule(v);
    }
    DspSetVu();
    hostent::viewModified();
    return 0;
}

i32 diSetVuPrp(double eye) {
    DviewRec* v = cur();
    // Written as a negated test so that a NaN eye is refused too. The record is untouched on
    // refusal.
    if (!(v->front < eye - 1e-12)) {
        dspErr(105);
        return 1;
    }
    v->eye = float(eye);
    DspSetVu();
    return 0;
}

i32 diSetVuFplane(double f) {
    DviewRec* v = cur();
    // The front plane has to stay between the back plane and the eye, with a small margin on both
    // sides.
    if (!(v->back + 1e-12 <= f && f <= v->eye - 1e-12)) {
        dspErr(106);
        return 1;
    }
    v->front = float(f);
    DspSetVu();
    return 0;
}

i32 diSetVuBplane(double b) {
    DviewRec* v = cur();
    if (!(b <= v->front - 1e-12)) {
        dspErr(107);
        return 1;
    }
    v->back = float(b);
    return 0;
}

i32 diClipPlanesSet(i32 i, float front, float back) {
    // Unlike badIndex, this returns 0 and logs nothing for an index out of range.
    if (static_cast<u32>(i) >= static_cast<u32>(kMaxViews)) return 0;
    DwinRec* w = pv()->win;
    DviewRec* v = &w->views[i];
    v->front = front;
    v->back = back;
    v->clipMode = 1;
    // Front 100 and back -100 give an eye of 100 + 100 = 200. The two rules then correct
    // combinations where the eye or back plane falls on the wrong side of the front.
    v->eye = (front - back) / 2 - back;
    eyeRule(v);
    backRule(v);
    // The pipe and device hold the active view's camera, so a change to another view needs no
    // refresh here.
    if (i == w->active) DspSetVu();
    return 0;
}

i32 diClipPlanesMode(i32 i, u8 mode) {
    if (badIndex(i)) return 1;
    DwinRec* w = pv()->win;
    DviewRec* v = &w->views[i];
    if (v->clipMode == mode) return 0;
    v->clipMode = mode;
    if (i == w->active) DspSetVu();
    return 0;
}

i32 diClipPlanesUpdate(i32 i) {
    if (badIndex(i)) return 1;
    DwinRec* w = pv()->win;
    DviewRec* v = &w->views[i];
    if (v->perspective) return 0;
    // Planes are widened once the extent outgrows either of them. An extent of 300 against planes
    // at 200 and -200 sets them to 450 and -450, and eyeRule lifts an eye of 400 to 459.
    if (v->extent > std::fabs(v->front) || v->extent > std::fabs(v->back)) {
        v->clipMode = 1;
        v->front = 1.5f * v->extent;
        v->back = -v->front;
        eyeRule(v);
        if (i == w->active) DspSetVu();
    }
    return 0;
}

void diClipPlanesCheck(DviewRec* v) {
    bool changed = false;
    if (std::fabs(v->back) > 1e6f) {
        v->back = v->back < 0 ? -1e6f : 1e6f;
        changed = true;
    }
    if (std::fabs(v->front) > 1e6f) {
        v->front = 1e6f;
        changed = true;
    }
    if (std::fabs(v->eye) > 1e6f) v->eye = 1e6f;
    else if (!changed) return;
    // Clamping can make planes and eye coincide, so the order is restored afterwards. With front
    // and eye both at 1e6 the eye ends at 1.02e6, above the clamp value.
    eyeRule(v);
    backRule(v);
}

i32 diClearActVu() {
    const DclearBkgd b = diClearBkgd();
    return pv()->dev.dev.devClearView(0, 1, b.kind, b.color, b.data);
}

i32 diClearAllVu(i32 kind, const u8* color, const void* data) {
    DwinRec* w = pv()->win;
    const i32 former = w->active;
    bool switched = false;
    for (i32 k = 0; k < w->visCount && k < kMaxViews; ++k) {
        const i32 i = w->visList[k];
        if (static_cast<u32>(i) >= static_cast<u32>(kMaxViews)) continue;
        // The active index and curVu can disagree, as after diUpdVu, so both are compared. diSetVu
        // would return early on a matching index and leave curVu where it was.
        if (i != w->active || pv()->curVu != &w->views[i]) {
            w->active = i;
            pv()->curVu = &w->views[i];
            DspSetVu();
            switched = true;
        }
        pv()->dev.dev.devClearView(0, 1, kind, color, data);
    }
    // If the last view cleared is the former one, diSetVu does nothing, and the loop has already
    // set curVu to it.
    if (switched) diSetVu(former);
    return 0;
}
