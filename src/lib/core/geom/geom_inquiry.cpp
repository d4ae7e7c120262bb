// Arc division by the current zoom: the angular step that keeps chords within one pixel.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/geom.h"
#include "disp/inquiry.h"
#include "disp/output.h"
#include "norx_core.h"

namespace {

// A circle is never cut finer than this many steps a half turn (200,000 points a circle):
// finer steps only come from radii of billions of pixels, whose chords are off the device
// anyway, and would cost gigabytes and minutes for a single entity.
constexpr double kMaxHalfSteps = 1.0e5;

i32 calcStep(bool halving, double radius, double* step) {
    if (!step) return 1;
    *step = 1.0;
    QmDispPubVars* pv = QmDispPubVars::get();
    double s;
    if (LgPrintActive) {
        s = pv->grow.printArcStep;
    } else {
        const DviewRec* v = pv->curVu;
        if (!v) return 1;
        const double pixel = v->sx * QmDispPriVars::get()->symbolScale;
        const double sym = pv->textScale;
        double tol;
        if (halving) {
            tol = sym / pixel;
        } else {
            tol = 1.0 / pixel;
            if (sym < 1.0) tol *= sym;
        }
        if ((halving ? diArc2BinDiv : diArc2Div)(tol, radius, &s)) return 1;
        if (LgWireImgQuality == 0 && s < 1.0) return 0;
    }
    if (!(s > 0.0) || !std::isfinite(s)) return 1;
    double half = std::trunc(180.0 / s);
    if (half <= 180.0) {
        *step = s;
        return 0;
    }
    if (half > kMaxHalfSteps) {
        half = kMaxHalfSteps;
        s = 180.0 / kMaxHalfSteps;
    }
    if (halving) *step = s;
    const i32 n = static_cast<i32>(half) * 2 + 4;
    DspGrowBufs& g = pv->grow;
    if (g.ptsCap < n) {
        // A failed resize keeps the old buffer and its capacity.
        float* p = g.pts;
        if (LuMemResize(static_cast<size_t>(n) * 2 * sizeof(float), &p) == 0) {
            g.pts = p;
            g.ptsCap = n;
        }
    }
    if (g.ptsCap < n) return 1;
    *step = s;
    return 0;
}

}  // namespace

i32 diCalcArcDiv(double radius, double* step) { return calcStep(false, radius, step); }

i32 diCalcArcBinDiv(double radius, double* step) { return calcStep(true, radius, step); }
