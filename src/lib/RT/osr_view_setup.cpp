// Setting a view up to draw one tile of an off-screen image.
#include "RT/osr_internal.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/offscreen.h"
#include "disp/views.h"
#include "core/disp_err.h"
#include "gl/context/gl_ready.h"

namespace {
i32 gWidthCase = -1;   // -1: decided here; else fixed by a caller that renders one view alone

void refresh(QmDispPubVars* pub) {
    diViewSetPipe();
    if (pub->dev.dev.devSetView) pub->dev.dev.devSetView();
}
}  // namespace

i32 diOSRViewSetup(i32 view, i32 w, i32 h) { return diOSRViewSetup(view, w, h, 0, 0, w, h); }

i32 diOSRViewSetup(i32 view, i32 w, i32 h, i32 col, i32 row, i32 fullW, i32 fullH) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DwinRec* win = pub->win;
    if (!win || view < 0 || view >= kMaxViews) return 1;
    // The target is one texture; the tile lies in an image of at least one pixel.
    if (!diGLReady("diOSRViewSetup") || !diGLTexSizeOk(w, h, "diOSRViewSetup")) return 1;
    if (col < 0 || row < 0 || fullW < 1 || fullH < 1) {
        dspErr(kErrTexture, "diOSRViewSetup: a tile outside its image");
        return 1;
    }
    const OsrSlot& slot = diOSRSlot(1);
    const double savedW = slot.win.width, savedH = slot.win.height;
    const DviewRec& S = diOSRSavedView(view);
    const bool oneView = win->visCount <= 1;

    win->width = w;
    win->height = h;
    DviewRec& v = win->views[view];
    v.visible = 0;
    if (oneView) diSetVuPort(view, 0, 0, 1, 1);
    else diSetVuPort(view, v.xmin, v.ymin, v.xmax, v.ymax);
    v.visible = 1;

    // Image pixels per saved pixel, along the side that grows more: the whole image shows
    // what the saved view showed.
    const double nw = v.width, nh = v.height;
    const bool widthCase = gWidthCase >= 0 ? gWidthCase != 0 : (fullH - savedH) < (fullW - savedW);
    const double k = widthCase ? (double(fullW) / w) * nw / S.width : (double(fullH) / h) * nh / S.height;
    const double p = win->pixelAspect;
    if (nh / (p * nw) <= 1.0) {
        const double ys = S.sy * k;
        v.extent = static_cast<float>(nh / ys);
        v.sy = static_cast<float>(ys);
        v.sx = static_cast<float>(ys / p);
    } else {
        const double xs = S.sx * k;
        v.extent = static_cast<float>(nw / xs);
        v.sx = static_cast<float>(xs);
        v.sy = static_cast<float>(p * xs);
    }

    // In a window of several views the view keeps its place when the image's shape differs
    // from the window's.
    double shiftX = v.cx, shiftY = v.cy;
    if (!oneView) {
        if (widthCase) {
            if (v.ymax < 0.9 || v.ymin > 0.1) {
                const double d = (nh - (nw / S.width) * S.height) * 0.5;
                shiftY += v.ymax > 0.9 ? d : -d;
            }
        } else if (v.xmax < 0.9 || v.xmin > 0.1) {
            const double d = (nw - (nh / S.height) * S.width) * 0.5;
            shiftX += v.xmax > 0.9 ? d : -d;
        }
    }
    double dx = (shiftX - v.cx) / v.sx - (fullW - w) * 0.5 / v.sx;
    double dy = (v.cy - shiftY) / v.sy - (fullH - h) * 0.5 / v.sy;
    if (oneView) {
        dx += double(w) * col / v.sx;
        dy += double(h) * row / v.sy;
    }
    float d[3] = {static_cast<float>(dx), static_cast<float>(dy), 0.0f};
    diLocToWld(&v.orient, d);
    v.orient.ident = 0;
    v.orient.m[0][3] = d[0];
    v.orient.m[1][3] = d[1];
    v.orient.m[2][3] = d[2];
    refresh(pub);
    return 0;
}

void diOSRViewSetupAll(i32 w, i32 h) {
    DwinRec* win = QmDispPubVars::get()->win;
    if (!win) return;
    for (i32 k = 0; k < win->visCount; ++k) {
        const i32 view = win->visList[k];
        if (view < 0) break;
        diOSRViewSetup(view, w, h);
    }
    if (win->visCount < 1) diOSRViewSetup(win->active, w, h);
}

void diOSRViewSetupWidthCase(i32 widthCase) { gWidthCase = widthCase; }
