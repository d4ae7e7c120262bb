// Size queries of the solid and marker functions.
#include "disp/QmDispVars.h"
#include "disp/do.h"

double diArrowSize() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const float extent = pub->curVu ? pub->curVu->extent : 0.0f;
    float size = extent * 0.06f;
    // Off-screen images at another size keep arrows at the size they have on the screen.
    if (pub->osr.scaleActive && pub->osr.scaleDen != 0)
        size = size * static_cast<float>(pub->osr.scaleNum) / static_cast<float>(pub->osr.scaleDen);
    return size;
}

double diMarkerSize() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    return pub->curVu ? pub->curVu->extent * 0.015f : 0.0f;
}

float diArrowHeadFraction() { return 0.33333334f; }
