// Window record start state and viewport placement on a given window record.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/views.h"

namespace {

// The extent is a divisor in setScales, so 0 or a negative size becomes 0.001.
float clampExtent(double e) {
    if (e < 0.001) return 0.001f;
    if (e > 1e6) return 1e6f;
    return static_cast<float>(e);
}

bool validFractions(double lo, double hi) { return !(lo < 0.0 || hi > 1.0 || lo > hi); }

// The extent spans the viewport's shorter side, after the pixel aspect a.
void setScales(DviewRec* v, float a) {
    // Both branches leave sy equal to sx * a. With width 400, height 200, extent 100 and a at 1,
    // both scales are 2, so the height shows 100 units and the width 200.
    if (v->height <= v->width * a) {
        v->sy = v->height / v->extent;
        v->sx = v->sy / a;
    } else {
        v->sx = v->width / v->extent;
        v->sy = v->sx * a;
    }
}

}  // namespace

// Works on the current window's aspect, or on square pixels when there is no window.
i32 diSetVuConv(DviewRec* v) {
    const DwinRec* w = QmDispPubVars::get()->win;
    setScales(v, w ? w->pixelAspect : 1.0f);
    return 0;
}

i32 diSetVuConvWin(DwinRec* win, i32 i) {
    setScales(&win->views[i], win->pixelAspect);
    return 0;
}

// Places view i by fractions of the window, from 0 to 1. Bad fractions are refused before anything
// is written, so the view keeps its old rectangle; equal ones pass.
i32 diSetVuPortWin(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax) {
    if (!validFractions(xmin, xmax) || !validFractions(ymin, ymax)) {
        dspErr(103);
        return 1;
    }
    DviewRec* v = &win->views[i];
    const double W = win->width, H = win->height, X = win->x, Y = win->y;
    // In a window 400 wide at x 0, the halves 0 to 0.5 and 0.5 to 1 give a right edge of 199.5,
    // floored to 199, and a left edge of 200. Each is then 200 pixels wide, with no shared column.
    float left = static_cast<float>(W * xmin + X);
    float right = static_cast<float>((W - 1) * xmax + X);
    float top = static_cast<float>(H * ymin + Y);
    float bottom = static_cast<float>((H - 1) * ymax + Y);
    // Snap one edge per axis so that adjacent viewports do not overlap.
    if (left < 10.0f) right = std::floor(right);
    else left = std::ceil(left);
    if (top < 10.0f) bottom = std::floor(bottom);
    else top = std::ceil(top);
    v->left = left;
    v->right = right;
    v->top = top;
    v->bottom = bottom;
    // Both edges belong to the viewport, hence the 1: 0 to 399 is 400 pixels with its centre at
    // 200.
    v->width = right - left + 1;
    v->cx = ((left + right) + 1) * 0.5f;
    v->height = bottom - top + 1;
    v->cy = ((top + bottom) + 1) * 0.5f;
    v->xmin = static_cast<float>(xmin);
    v->ymin = static_cast<float>(ymin);
    v->xmax = static_cast<float>(xmax);
    v->ymax = static_cast<float>(ymax);
    // The scales come last, as they are worked out from the new width and height.
    return diSetVuConvWin(win, i);
}

// The extent must be set before the viewport is placed, because placing it divides by the extent.
// The eye lies at twice the extent, beyond the front plane.
i32 diInitVuWin(DwinRec* win, i32 i, double size) {
    DviewRec* v = &win->views[i];
    float s = clampExtent(size);
    v->visible = 0;
    v->clipMode = 0;
    v->perspective = 0;
    v->orient = LgIdentMat;
    v->extent = s;
    v->front = s;
    v->back = -s;
    v->eye = 2 * s;
    return diSetVuPortWin(win, i, 0, 0, 1, 1);
}

// An existing window record is reused and reset. If the allocation fails, win stays null, and that
// is the state callers have to test for.
void QmDispPubVars::initDspWin() {
    if (!win) {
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
    win->layoutWorkView = -1;
    // The window's size, position and pixel aspect must be set by now, since each view's rectangle
    // and scales derive from them.
    for (i32 i = 0; i < kMaxViews; ++i) diInitVuWin(win, i, 200.0);
    win->views[0].visible = 1;
    win->visCount = 0;
    // Visible views are packed at the front and the rest stays -1. Here only view 0 is visible, so
    // visCount ends at 1.
    for (i32 i = 0; i < kMaxViews; ++i) win->visList[i] = -1;
    for (i32 i = 0; i < kMaxViews; ++i)
        if (win->views[i].visible) win->visList[win->visCount++] = i;
}
