// The active view printed on a page: its print scale and its set-up for the page's pixels.
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/printer.h"
#include "disp/views.h"

namespace {

constexpr double kPrintDpi = 600.0, kMmPerInch = 25.4;

// The view record as it was before the last page set-up.
DviewRec gPrintSavedView{};

}  // namespace

float diPrintScaleFromActView() {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DwinRec* win = pub->win;
    const DviewRec* v = pub->curVu;
    if (!win || !v || win->width < 1 || win->height < 1 || !(v->sx > 0)) return 0.0f;
    float wmm = 0, hmm = 0;
    if (diPrinterSizeGetMM(&wmm, &hmm) != 0 || !(wmm > 0) || !(hmm > 0)) return 0.0f;
    // Page pixels at 600 dpi against the window's; a pixel of the window is the aspect
    // factor shorter than it is wide.
    const double a = win->pixelAspect > 0 ? win->pixelAspect : 1.0;
    const double pw = wmm / kMmPerInch * kPrintDpi, ph = hmm / kMmPerInch * kPrintDpi;
    const double W = win->width, H = win->height / a;
    const double pixelsPerMm = pw / W <= ph / H ? W / wmm : H / hmm;
    return static_cast<float>(pixelsPerMm / v->sx);
}

i32 diPrintActiveViewSetup(i32 width, i32 height) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DwinRec* win = pub->win;
    DviewRec* v = pub->curVu;
    if (!win || !v || width < 1 || height < 1) return 1;
    gPrintSavedView = *v;
    const DviewRec& S = gPrintSavedView;
    win->width = width;
    win->height = height;
    // The viewport again, on the page; no border is drawn on the way.
    const u8 vis = v->visible;
    v->visible = 0;
    diSetVuPort(win->active, v->xmin, v->ymin, v->xmax, v->ymax);
    v->visible = vis;
    // The side that fills first keeps the window's world length; the other shows more.
    if (S.width > 0 && S.height > 0 && S.sx > 0) {
        const double a = win->pixelAspect > 0 ? win->pixelAspect : 1.0;
        const double kx = v->width / S.width, ky = v->height / S.height;
        const double sx = S.sx * (kx < ky ? kx : ky), sy = sx * a;
        v->sx = static_cast<float>(sx);
        v->sy = static_cast<float>(sy);
        v->extent = static_cast<float>(v->height <= v->width * a ? v->height / sy : v->width / sx);
    }
    diViewSetPipe();
    if (pub->dev.dev.devSetView) pub->dev.dev.devSetView();
    return 0;
}
