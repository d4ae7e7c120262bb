// The animated change from one view record to another: a screw motion in steps of 1/30 s,
// drawn by the host at each notification; late steps are computed but not drawn.
#include <algorithm>
#include <cmath>

#include "core/host_entries.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/matrix.h"
#include "disp/output.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "norx_core.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int64_t kHalfSecond = 500000;   // microseconds; a step slot is a fifteenth of it
constexpr i32 kMaxSteps = 15;

int64_t slotEnd(int64_t k) { return k * kHalfSecond / kMaxSteps; }

int64_t nowUs() {
    LuTimeval tv = {0, 0};
    gettimeofday(&tv);
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
}

}  // namespace

void diViewAnimChange(i32 mode, const DviewRec* from, const DviewRec* to, i32 minSteps) {
    if (!LgDspAnimateView) {
        hostent::viewModified();
        return;
    }
    QmDispPubVars* pv = QmDispPubVars::get();
    _Dmatrix3 inv, d;
    diInvMat(&from->orient, &inv);
    diMultMat(&to->orient, &inv, &d);
    double angle = 0;
    _Dpt3d axis = {0, 0, 1};
    LuMatAngAxis(&d, &angle, &axis);
    const double len = std::sqrt(d.m[0][3] * d.m[0][3] + d.m[1][3] * d.m[1][3] + d.m[2][3] * d.m[2][3]);
    if (angle < 1e-12 && len < 1e-12 && std::fabs(double(to->extent) - from->extent) < 1e-12) {
        hostent::viewModified();
        return;
    }
    // Counts round half up; the tolerance keeps an exact quarter turn at 8 steps although the
    // angle comes back a rounding below pi / 2.
    const double extent = pv->curVu->extent;
    const i32 byAngle = i32(angle * kMaxSteps / kPi + 0.5 + 1e-9);
    const i32 byMove = i32(len * kMaxSteps / (2 * extent) + 0.5 + 1e-9);
    i32 n = std::max({byAngle, byMove, minSteps});
    n = std::min(n, kMaxSteps);
    if (n < 1) n = 1;
    // A machine slower than the step rate shows only the end state.
    if (pv->lim.frameTime > double(n * kHalfSecond / kMaxSteps)) {
        hostent::viewModified();
        return;
    }
    const float dExt = (to->extent - from->extent) / n, dFront = (to->front - from->front) / n;
    const float dBack = (to->back - from->back) / n, dEye = (to->eye - from->eye) / n;
    _Dmatrix3 inc;
    LuMatGetIncr(&d, n, &inc);

    diSetVuMat(&from->orient);
    *pv->curVu = *from;
    DspSetVu();
    const int64_t start = nowUs();
    if ((pv->win->visCount < 1 || mode == 0) && pv->osr.dshadowDirty) diDShadowSave();
    hostent::viewModified();

    for (i32 k = 0; k < n; ++k) {
        const bool last = k == n - 1;
        const int64_t elapsed = nowUs() - start;
        const bool redraw = last || elapsed <= slotEnd(k + 1);
        if (elapsed < slotEnd(k)) Usleep(slotEnd(k) - elapsed);
        DviewRec* v = pv->curVu;
        _Dmatrix3 next;
        diMultMat(&inc, &v->orient, &next);
        if (last) {
            diSetVuMat(&to->orient);
            diViewCopy(pv->curVu, to);   // ends on the to record's camera exactly
        } else {
            diSetVuMat(&next);
            v = pv->curVu;
            v->extent += dExt;
            v->front += dFront;
            v->back += dBack;
            v->eye += dEye;
            diSetVuConv(v);
        }
        DspSetVu();
        if (redraw) hostent::viewModified();
        double t[3] = {inc.m[0][3], inc.m[1][3], inc.m[2][3]};
        diXformDir(&inc, t);
        inc.m[0][3] = t[0], inc.m[1][3] = t[1], inc.m[2][3] = t[2];
    }
}
