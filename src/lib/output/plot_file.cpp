/*
 * Carries one plot file from opening to its end while the shared line scale is swapped for the
 * plot's own. begin replaces the scale, and finish, fail or a failed open puts it back. In
 * between, clip prepares each segment in seg for the caller to write.
 */
#include "output/plot_file.h"

#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/sheets.h"
#include "disp/util.h"
#include "output/plot_attr.h"

bool PlotFile::begin(const char* path, const DplotParam& plot) {
    // An open plot must give its scale back first, or savedScale_ would pick up that plot's scale
    // instead of the original.
    if (live()) fail();
    double s = 1;
    if (diGetDwgScale(&s)) return false;
    dwgScale = s;
    rec = plot;
    DspPlotVars& pv = QmDispPubVars::get()->plot;
    savedScale_ = pv.lineScale;
    scaleSaved_ = true;
    pv.lineScale = static_cast<float>(plot.plotScale);
    double w = 0, h = 0;
    plotPaper(plot, &w, &h);
    pageHeight = h * s;
    if (!out.open(path)) {
        restoreScale();
        return false;
    }
    return true;
}

void PlotFile::restoreScale() {
    // The flag makes a second call harmless.
    if (scaleSaved_) QmDispPubVars::get()->plot.lineScale = savedScale_;
    scaleSaved_ = false;
}

i32 PlotFile::fail() {
    out.discard();
    restoreScale();
    return 1;
}

i32 PlotFile::finish() {
    if (!live()) return 1;
    const bool good = out.close();
    restoreScale();
    return good ? 0 : 1;
}

i32 PlotFile::clip(const float* a, const float* b) {
    seg[0] = a[0], seg[1] = a[1], seg[2] = b[0], seg[3] = b[1];
    // A point that cannot be placed on the page is left out, like one outside the plot area.
    for (float v : seg)
        if (!std::isfinite(v)) return 0;
    if (!rec.plotClip) return 1;
    float q0[2] = {a[0], a[1]}, q1[2] = {b[0], b[1]};
    const i32 r = diLineClip(a, b, LgPlotArea, q0, q1);
    seg[0] = q0[0], seg[1] = q0[1], seg[2] = q1[0], seg[3] = q1[1];
    return r;
}
