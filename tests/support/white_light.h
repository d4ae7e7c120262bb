// The light most GL tests draw their faces under: white and directional.
#pragma once
#include "disp/QmDispVars.h"

namespace disptest {

// A white directional light of the given intensity travelling along (dx, dy, dz).
inline DlightRec whiteLight(float dx, float dy, float dz, float intensity = 1.0f) {
    DlightRec L{};
    L.on = 1;
    L.kind = 2;
    L.color[0] = L.color[1] = L.color[2] = 255;
    L.intensity = intensity;
    L.dir[0] = dx;
    L.dir[1] = dy;
    L.dir[2] = dz;
    return L;
}

// Every light of the display state off except light 0, which becomes whiteLight(...).
inline DlightRec& soleWhiteLight(QmDispPubVars* pub, float dx, float dy, float dz, float intensity = 1.0f) {
    for (DlightRec& L : pub->lights) L = DlightRec{};
    return pub->lights[0] = whiteLight(dx, dy, dz, intensity);
}

}  // namespace disptest
