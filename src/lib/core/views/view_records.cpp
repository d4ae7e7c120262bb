// Window record start state, viewport placement and scales, and copying view records.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/disp_err.h"
#include "core/views/view_state.h"
#include "disp/callbacks.h"
#include "disp/coords.h"
#include "disp/frame.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/views.h"
#include "gl/context/gl_ready.h"

namespace {

// Equal limits pass, so a viewport of zero width or height in fractions is accepted.
bool validFractions(double lo, double hi) { return lo >= 0.0 && hi <= 1.0 && lo <= hi; }   // NaN fails

bool validPort(double xmin, double ymin, double xmax, double ymax) {
    if (validFractions(xmin, xmax) && validFractions(ymin, ymax)) return true;
    dspErr(kErrBadPort);
    return false;
}

// The extent spans the viewport's shorter side, after the pixel aspect a.
void setScales(DviewRec* v, float a) {
    // A port of 800 by 400 pixels with extent 200 and aspect 1 gives 2 pixels per unit on both
    // axes. With 300 by 400 and aspect 2, the height still counts as shorter (400 against 600), so
    // sy is 2 and sx is 1. The extent is the divisor and must not be 0, which dspClampExtent
    // ensures.
    if (v->height <= v->width * a) {
        v->sy = v->height / v->extent;
        v->sx = v->sy / a;
    } else {
        v->sx = v->width / v->extent;
        v->sy = v->sx * a;
    }
}

// Pixel rectangle, centre, size and fractions of view i; the scales are left to the caller.
void placePort(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax) {
    DviewRec* v = &win->views[i];
    float e[4];
    dspPortEdges(win, xmin, ymin, xmax, ymax, e);
    float left = e[0], right = e[1], top = e[2], bottom = e[3];
    // Snap one edge per axis so that adjacent viewports do not overlap.
    if (left < 10.0f) right = std::floor(right);
    else left = std::ceil(left);
    // The limit of 10 pixels is how an edge at the window's start is told from an inner one: the
    // first kind rounds its far edge down, the second rounds its near edge up.
    if (top < 10.0f) bottom = std::floor(bottom);
    else top = std::ceil(top);
    v->left = left;
    v->right = right;
    v->top = top;
    v->bottom = bottom;
    // Edges are inclusive, hence the added 1. In a 400 pixel window at x 0, the left half runs
    // from 0 to 199.5, snapped to 199, and the right half from 200 to 399, so each is 200 wide and
    // no pixel is shared.
    v->width = right - left + 1;
    v->cx = ((left + right) + 1) * 0.5f;
    v->height = bottom - top + 1;
    v->cy = ((top + bottom) + 1) * 0.5f;
    // The fractions are kept as given, not as snapped, because diResetVuPort works out the pixels
    // from them again after a resize.
    v->xmin = static_cast<float>(xmin);
    v->ymin = static_cast<float>(ymin);
    v->xmax = static_cast<float>(xmax);
    v->ymax = static_cast<float>(ymax);
}

void initRecord(DviewRec* v, double size) {
    // A size of 200 gives front 200, back -200 and eye 400, which keeps back below front and front
    // below eye. Border, port and scales are not set here; both callers place the port next, which
    // also computes the scales from this extent.
    const float s = dspClampExtent(size);
    v->visible = 0;
    v->clipMode = 0;
    v->perspective = 0;
    v->orient = LgIdentMat;
    v->extent = s;
    v->front = s;
    v->back = -s;
    v->eye = 2 * s;
}

// The camera fields that diModVu and diSetVuParam take over (not the border or the port).
void copyCamera(DviewRec* dst, const DviewRec* src) {
    dst->clipMode = src->clipMode;
    dst->perspective = src->perspective;
    dst->orient = src->orient;
    // The source may come from a caller, so its extent is clamped again. Its scales belong to its
    // own port and are not taken; callers run diSetVuConv afterwards.
    dst->extent = dspClampExtent(src->extent);
    dst->front = src->front;
    dst->back = src->back;
    dst->eye = src->eye;
}

// Keeps the visible list true to the flags when a copied record changes visibility.
void takeVisible(DwinRec* w, DviewRec* v, u8 visible) {
    if (v->visible == visible) return;
    v->visible = visible;
    dspRebuildVisList(w, true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared helpers

bool dspBadViewIndex(i32 i) {
    // As unsigned, -1 becomes a huge number, so a single comparison refuses both ends of the
    // range.
    if (static_cast<u32>(i) < static_cast<u32>(kMaxViews)) return false;
    dspErr(kErrBadView);
    return true;
}

DviewRec* dspView(i32 i) {
    if (dspBadViewIndex(i)) return nullptr;
    DwinRec* w = QmDispPubVars::get()->win;
    return w ? &w->views[i] : nullptr;
}

DviewRec* dspViewOrActive(i32 i) {
    // Handled before dspView, which would log -1 as a bad index.
    if (i == -1) {
        DwinRec* w = QmDispPubVars::get()->win;
        return w ? &w->views[w->active] : nullptr;
    }
    return dspView(i);
}

float dspClampExtent(double e) {
    // The negated test also catches NaN, which becomes 0.001 instead of passing through to the
    // scale division.
    if (!(e >= 0.001)) return 0.001f;
    if (e > 1e6) return 1e6f;
    return static_cast<float>(e);
}

void dspRebuildVisList(DwinRec* w, bool clearRest) {
    // Views enter the list in rising index order, whatever order they were shown in.
    w->visCount = 0;
    if (clearRest)
        for (i32& e : w->visList) e = -1;
    for (i32 i = 0; i < kMaxViews; ++i)
        if (w->views[i].visible) w->visList[w->visCount++] = i;
}

void dspNotifyViewModified() {
    LgDspPtrs.dspViewModified();
}

void dspPortEdges(const DwinRec* w, double xmin, double ymin, double xmax, double ymax, float edges[4]) {
    // The far edges use the size less 1, so that fraction 1 falls on the last pixel: in a 400
    // pixel window at 0, xmax 1 gives 399, while xmin 0.5 gives 200.
    const double W = w->width, H = w->height, X = w->x, Y = w->y;
    edges[0] = static_cast<float>(W * xmin + X);
    edges[1] = static_cast<float>((W - 1) * xmax + X);
    edges[2] = static_cast<float>(H * ymin + Y);
    edges[3] = static_cast<float>((H - 1) * ymax + Y);
}

// ---------------------------------------------------------------------------------------------
// On a given window record

i32 diSetVuConvWin(DwinRec* win, i32 i) {
    if (dspBadViewIndex(i)) return 1;
    setScales(&win->views[i], win->pixelAspect);
    return 0;
}

i32 diSetVuPortWin(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax) {
    if (dspBadViewIndex(i)) return 1;
    // Tested before placePort writes anything, so a refused port leaves the old one in place.
    if (!validPort(xmin, ymin, xmax, ymax)) return 1;
    placePort(win, i, xmin, ymin, xmax, ymax);
    return diSetVuConvWin(win, i);
}

i32 diInitVuWin(DwinRec* win, i32 i, double size) {
    if (dspBadViewIndex(i)) return 1;
    // The record comes first because placing the port ends in setScales, which divides by the
    // extent set here.
    initRecord(&win->views[i], size);
    return diSetVuPortWin(win, i, 0, 0, 1, 1);
}

void QmDispPubVars::initDspWin() {
    if (!win) {
        // Only a missing record is allocated; an existing one is reset in place, so pointers to it
        // stay valid. If the allocation fails, win stays null, a case many of the view functions
        // test for.
        win = static_cast<DwinRec*>(std::calloc(1, sizeof(DwinRec)));
        if (!win) return;
    }
    win->x = 0;
    win->y = 0;
    win->bufferMode = 3;
    win->height = 400;
    win->width = 400;
    win->pixelAspect = 1.0f;
    win->rowOffset = 0;
    win->active = 0;
    // A value of 0 or less tells diVportTypeSet that there is no work view to copy back.
    win->layoutWorkView = -1;
    // Window size and aspect must be set by now, since each port is computed from them. At 400 by
    // 400 with extent 200, every view starts with a scale of 2.
    for (i32 i = 0; i < kMaxViews; ++i) diInitVuWin(win, i, 200.0);
    win->views[0].visible = 1;
    dspRebuildVisList(win, true);
}

// ---------------------------------------------------------------------------------------------
// On the current display state

i32 diSetVuConv(DviewRec* v) {
    const DwinRec* w = QmDispPubVars::get()->win;
    setScales(v, w ? w->pixelAspect : 1.0f);
    return 0;
}

i32 diSetVuScale(i32 i) {
    DviewRec* v = dspView(i);
    return v ? diSetVuConv(v) : 1;
}

i32 diSetVuPort(i32 i, double xmin, double ymin, double xmax, double ymax) {
    DviewRec* v = dspView(i);
    if (!v) return 1;
    if (!validPort(xmin, ymin, xmax, ymax)) return 1;
    placePort(QmDispPubVars::get()->win, i, xmin, ymin, xmax, ymax);
    diSetVuScale(i);
    // A hidden view gets only its numbers. diVportWorkSet relies on this when it places view 0
    // without drawing.
    if (v->visible) {
        DspSetVu();
        diDrawVuBorder(i, 1);
    }
    return 0;
}

i32 diWinResize(i32 x, i32 y, i32 width, i32 height) {
    QmDispPubVars* pv = QmDispPubVars::get();
    // No view covers more than GL's largest viewport, and a window has no negative side: a
    // size beyond is held to the nearest one that can be drawn.
    const i32 limit = diGLMaxWindowSide();
    const i32 w = width < 0 ? 0 : width > limit ? limit : width;
    const i32 h = height < 0 ? 0 : height > limit ? limit : height;
    if (w != width || h != height) {
        const std::string d = "window size " + std::to_string(width) + " x " + std::to_string(height) +
                              " held to " + std::to_string(w) + " x " + std::to_string(h);
        // The adjustment is logged, but the resize goes ahead with the held size and still returns
        // 0.
        dspErr(kErrBadPort, d.c_str());
    }
    width = w;
    height = h;
    // The record has to carry the new size before diResetVuPort, which reads it to place every
    // port. The host function is called last, when the ports already fit.
    if (pv->win) {
        pv->win->x = x;
        pv->win->y = y;
        pv->win->width = width;
        pv->win->height = height;
    }
    diResetVuPort();
    if (pv->win) pv->app.appFunc3(pv->win->width, pv->win->height);
    return 0;
}

i32 diResetVuPort() {
    DwinRec* w = QmDispPubVars::get()->win;
    if (!w) return 0;
    // Hidden views are placed as well, so that one shown later already has a rectangle for the
    // present window size.
    for (i32 i = 0; i < kMaxViews; ++i) {
        const DviewRec& v = w->views[i];
        diSetVuPort(i, v.xmin, v.ymin, v.xmax, v.ymax);
    }
    return 0;
}

i32 diSetVuExt(double e) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!pv->curVu || !pv->win) return 1;
    // The scales depend on the extent and must be recomputed after it: halving the extent doubles
    // them, so the model appears twice as large.
    pv->curVu->extent = dspClampExtent(e);
    diSetVuConv(&pv->win->views[pv->win->active]);
    return DspSetVu();
}

i32 diInitVu(i32 i, double size) {
    DviewRec* v = dspView(i);
    if (!v) return 1;
    // This also clears the visible flag, so the diSetVuPort call below neither refreshes nor draws
    // a border.
    initRecord(v, size);
    return diSetVuPort(i, 0, 0, 1, 1);
}

i32 diViewCopy(DviewRec* dst, const DviewRec* src) {
    // The scales are copied together with an unclamped extent, so they suit the target only if its
    // port has the same pixel size and aspect. Port, border and visibility of the target remain.
    dst->clipMode = src->clipMode;
    dst->perspective = src->perspective;
    dst->orient = src->orient;
    dst->extent = src->extent;
    dst->front = src->front;
    dst->back = src->back;
    dst->eye = src->eye;
    dst->sx = src->sx;
    dst->sy = src->sy;
    return 0;
}

i32 diSetVuDef(i32 i, const DviewRec* rec) {
    DviewRec* v = dspView(i);
    if (!v) return 1;
    // Checked before anything is stored: a refused record leaves the view as it was.
    if (!validPort(rec->xmin, rec->ymin, rec->xmax, rec->ymax)) return 1;
    // The caller's record may be the view itself or another record of the window, so the later
    // steps work from a private copy.
    const DviewRec copy = *rec;
    *v = copy;
    // The pixel rectangle and scales that came with the record are replaced by ones computed for
    // this window.
    if (diSetVuPort(i, copy.xmin, copy.ymin, copy.xmax, copy.ymax)) return 1;
    dspRebuildVisList(QmDispPubVars::get()->win, false);
    return 0;
}

i32 diInqVuDef(i32 i, DviewRec* rec) {
    const DviewRec* v = dspViewOrActive(i);
    if (!v) return 1;
    *rec = *v;
    return 0;
}

i32 diSetVuParam(i32 i, const DviewRec* rec) {
    DviewRec* v = dspView(i);
    if (!v) return 1;
    // Copied first because rec may point at the very view being changed. No refresh or host
    // notification follows here, even for the active view.
    const DviewRec src = *rec;
    copyCamera(v, &src);
    takeVisible(QmDispPubVars::get()->win, v, src.visible);
    diSetVuConv(v);
    return 0;
}

i32 diModVu(i32 i, i32 notify, const DviewRec* rec) {
    DviewRec* v = dspViewOrActive(i);
    if (!v) return 1;
    DwinRec* w = QmDispPubVars::get()->win;
    // Worked out from the pointer because i may be -1, which cannot be passed to diSetVu.
    const i32 index = static_cast<i32>(v - w->views);
    const DviewRec src = *rec;
    copyCamera(v, &src);
    v->border = src.border;
    takeVisible(w, v, src.visible);
    diSetVuConv(v);
    if (index == w->active) {
        DspSetVu();
        if (notify) dspNotifyViewModified();
        return 0;
    }
    // A view that is not active is selected briefly, so that the refresh and the notification
    // happen with its camera in place, and then the former view is selected again. Each diSetVu
    // call changes the index and therefore refreshes.
    const i32 saved = w->active;
    diSetVu(index);
    if (notify) dspNotifyViewModified();
    diSetVu(saved);
    return 0;
}

// Returns 0 for a match. Port, border and scales are not compared, so diViewPush stores no new
// entry when only those have changed.
i32 diCmpVu(const DviewRec* a, const DviewRec* b) {
    if (a->visible != b->visible || a->clipMode != b->clipMode || a->perspective != b->perspective) return 1;
    const float d[4] = {a->extent - b->extent, a->front - b->front, a->back - b->back, a->eye - b->eye};
    for (float x : d)
        if (std::fabs(x) > 1e-12) return 1;
    return diMatCmp(&a->orient, &b->orient);
}

i32 diSetVuMat(const _Dmatrix3* m) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!pv->curVu) return 1;
    // This replaces the view's location too, which sits in column 3 of the same matrix.
    pv->curVu->orient = *m;
    return DspSetVu();
}
