// Selecting the active view, visibility and point tests.
#include "core/views/view_state.h"
#include "disp/camera.h"
#include "disp/coords.h"
#include "disp/events.h"
#include "disp/frame.h"
#include "disp/views.h"

i32 diSetVu(i32 i) {
    if (dspBadViewIndex(i)) return 1;
    QmDispPubVars* pv = QmDispPubVars::get();
    DwinRec* w = pv->win;
    // Selecting the view that is already active does not refresh; diSetVu2 is the call that does
    // so in that case.
    if (!w || i == w->active) return 0;
    w->active = i;
    pv->curVu = &w->views[i];
    return DspSetVu();
}

i32 diSetVu2(i32 i) {
    if (dspBadViewIndex(i)) return 1;
    DwinRec* w = QmDispPubVars::get()->win;
    if (!w) return 1;
    if (i == w->active) return DspSetVu();
    const i32 prev = w->active;
    // View i is selected only long enough to refresh it, and going back refreshes the previous
    // view as well.
    diSetVu(i);
    return diSetVu(prev);
}

i32 diUpdVu() {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!pv->win) return 1;
    // Only curVu moves to view 0 and the active index stays. The pipe and device are set directly,
    // so appViewChanged is not called as it would be through DspSetVu.
    pv->curVu = &pv->win->views[0];
    diViewSetPipe();
    pv->dev.dev.devSetView();
    return 0;
}

i32 diSetVuAct(i32 i) {
    if (dspBadViewIndex(i)) return 1;
    diDrawAllBorders();
    diSetVu(i);
    diDrawAllBorders();
    return 0;
}

i32 diSetVuVis(i32 i, i32 vis) {
    DviewRec* v = dspView(i);
    if (!v) return 1;
    // Only the low byte counts, so 256 hides the view.
    const u8 flag = static_cast<u8>(vis);
    if (v->visible == flag) return 0;
    DwinRec* w = QmDispPubVars::get()->win;
    v->visible = flag;
    diDrawAllBorders();
    dspRebuildVisList(w, true);
    diDrawAllBorders();
    const i32 saved = w->active;
    // Selected for a moment so that the notification or the clear applies to view i.
    diSetVu(i);
    if (flag) dspNotifyViewModified();
    else diClearActVu();
    diSetVu(saved);
    return 0;
}

i32 diInqVuVis(i32 i) {
    // An index out of range simply counts as not visible, with no error logged.
    if (static_cast<u32>(i) >= static_cast<u32>(kMaxViews)) return 0;
    const DwinRec* w = QmDispPubVars::get()->win;
    return w ? static_cast<int8_t>(w->views[i].visible) : 0;
}

i32 diAllVuOff() {
    diClearScreen(0);
    DwinRec* w = QmDispPubVars::get()->win;
    if (!w) return 0;
    for (DviewRec& v : w->views) v.visible = 0;
    // The list entries keep their old values; readers stop at the count.
    w->visCount = 0;
    return 0;
}

namespace {
i32 inEdges(const DviewRec* v, const float p[2]) {
    // All four edges count as inside.
    return v->left <= p[0] && p[0] <= v->right && v->top <= p[1] && p[1] <= v->bottom;
}
}  // namespace

i32 diPntInVu(const float p[2]) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    return v ? inEdges(v, p) : 0;
}

i32 diPntInVu2(i32 i, const float p[2]) {
    DviewRec* v = dspView(i);
    if (!v) return 0;
    float e[4];
    // The edges come from the fractions without snapping and are written to the record, so this
    // test changes the view: a right edge snapped to 199 can become 199.5. Width and centre are
    // not updated.
    dspPortEdges(QmDispPubVars::get()->win, v->xmin, v->ymin, v->xmax, v->ymax, e);
    v->left = e[0];
    v->right = e[1];
    v->top = e[2];
    v->bottom = e[3];
    return inEdges(v, p);
}
