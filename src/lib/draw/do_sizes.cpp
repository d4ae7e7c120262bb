// Size queries of the solid and marker functions.
#include "disp/QmDispVars.h"
#include "disp/do.h"

namespace {
// Off-screen tiles show a part of the view extent: sizes that follow it are scaled back to
// the whole image, so a tiled image equals an untiled one.
float offscreenScaled(const QmDispPubVars* pub, float size) {
    if (pub->osr.scaleActive && pub->osr.scaleDen != 0)
        size = size * static_cast<float>(pub->osr.scaleNum) / static_cast<float>(pub->osr.scaleDen);
    return size;
}
}  // namespace

double diArrowSize() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const float extent = pub->curVu ? pub->curVu->extent : 0.0f;
    return offscreenScaled(pub, extent * 0.06f);
}

double diMarkerSize() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    return pub->curVu ? offscreenScaled(pub, pub->curVu->extent * 0.015f) : 0.0f;
}

float diArrowHeadFraction() { return 0.33333334f; }
