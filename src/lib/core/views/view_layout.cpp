// Viewport layouts: views 1 to 4 arranged as a third-angle drawing, and the border and
// activation rules of the visible views.
#include "core/views/view_index.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/layouts.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"

namespace {

struct LayoutView {
    i32 view;
    float xmin, xmax, ymin, ymax;   // fractions, y downwards
    i32 stdView;
};

// Third-angle arrangement: the top view above the front view, the right view to its right.
const LayoutView kLayout1[] = {{1, 0, 0.5f, 0, 1, 0}, {2, 0.5f, 1, 0, 1, 4}};
const LayoutView kLayout2[] = {{1, 0, 0.5f, 0, 1, 0}, {2, 0.5f, 1, 0.5f, 1, 4}, {3, 0.5f, 1, 0, 0.5f, 6}};
const LayoutView kLayout3[] = {{1, 0, 1, 0.5f, 1, 0}, {2, 0, 1, 0, 0.5f, 2}};
const LayoutView kLayout4[] = {{1, 0, 1, 0.5f, 1, 0}, {2, 0.5f, 1, 0, 0.5f, 6}, {3, 0, 0.5f, 0, 0.5f, 2}};
const LayoutView kLayout5[] = {
    {1, 0, 0.5f, 0.5f, 1, 0}, {2, 0.5f, 1, 0.5f, 1, 4}, {3, 0.5f, 1, 0, 0.5f, 6}, {4, 0, 0.5f, 0, 0.5f, 2}};

struct Layout {
    const LayoutView* views;
    int count;
};
const Layout kLayouts[] = {{kLayout1, 2}, {kLayout2, 3}, {kLayout3, 2}, {kLayout4, 3}, {kLayout5, 4}};

void rebuildVisibleList(DwinRec* w) {
    w->visCount = 0;
    for (i32 i = 0; i < kMaxViews; ++i) {
        w->visList[i] = -1;
        if (w->views[i].visible) w->visList[w->visCount++] = i;
    }
}

}  // namespace

i32 diVportWorkSet(i32 k) {
    if (diVuBadIndex(k)) return 1;
    DwinRec* w = QmDispPubVars::get()->win;
    w->active = 0;
    w->visCount = 1;
    w->visList[0] = 0;
    DviewRec& v0 = w->views[0];
    if (k != 0) v0 = w->views[k];
    // Placed while hidden, so that neither a refresh nor a border is drawn.
    v0.visible = 0;
    diSetVuPort(0, v0.xmin, v0.ymin, v0.xmax, v0.ymax);
    v0.visible = 1;
    return diUpdVu();
}

i32 diVportTypeSet(i32 type) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DwinRec* w = pv->win;
    const DviewRec tmpl = w->views[0];
    const i32 work = w->layoutWorkView;
    if (work > 0 && !diVportWorkSet(work)) w->views[work] = *pv->curVu;
    bool inLayout[kMaxViews] = {};
    if (type >= 1 && type <= 5) {
        const Layout& l = kLayouts[type - 1];
        for (int n = 0; n < l.count; ++n) {
            const LayoutView& lv = l.views[n];
            DviewRec& v = w->views[lv.view];
            v = tmpl;
            v.border = type == 1 && lv.view == 1 ? 2 : 1;
            v.visible = 0;
            v.xmin = lv.xmin, v.xmax = lv.xmax, v.ymin = lv.ymin, v.ymax = lv.ymax;
            diGetStdVuMat(lv.stdView, &v.orient);
            diVportWorkSet(lv.view);
            diZoomAllUtil();
            v = *pv->curVu;
            inLayout[lv.view] = true;
        }
        w->views[0].visible = 0;
        w->active = 1;
    } else {
        DviewRec& v0 = w->views[0];
        v0.border = 0;
        v0.visible = 1;
        v0.xmin = 0, v0.xmax = 1, v0.ymin = 0, v0.ymax = 1;
        diVportWorkSet(0);
        w->active = 0;
        inLayout[0] = true;
    }
    // Views of an earlier layout would otherwise stay listed and bordered.
    for (i32 i = 0; i < kMaxViews; ++i)
        if (!inLayout[i]) w->views[i].visible = 0;
    rebuildVisibleList(w);
    diVportBorderSet(w);
    // The next drawing uses the active view's camera, not the hidden work view's.
    if (pv->curVu != &w->views[w->active]) {
        pv->curVu = &w->views[w->active];
        DspSetVu();
    }
    return 0;
}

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
