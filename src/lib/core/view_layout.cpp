// Viewport layouts: views 1 to 4 arranged as a third-angle drawing, and the border and
// activation rules of the visible views.
#include "disp/QmDispVars.h"
#include "disp/layouts.h"
#include "disp/views.h"

i32 diVportBorderSet(DwinRec* w) {
    if (!w) return 0;
    if (w->visCount == 1) {
        w->views[w->active].border = 0;
        return 0;
    }
    for (i32 i = 0; i < kMaxViews; ++i)
        if (w->views[i].visible) w->views[i].border = i == w->active ? 2 : 1;
    return 0;
}

// Only listed views can be activated: a hidden view's stale rectangle must not catch the point.
i32 diPntVuAct(const float* p) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DwinRec* w = pv->win;
    if (w->visCount < 2 || diPntInVu(p)) return 0;
    for (i32 k = 0; k < w->visCount && k < kMaxViews; ++k) {
        const i32 i = w->visList[k];
        if (i < 0 || i >= kMaxViews || i == w->active) continue;
        if (!diPntInVu2(i, p)) continue;
        w->active = i;
        diVportBorderSet(w);
        pv->curVu = &w->views[i];
        return 1;
    }
    return 0;
}
