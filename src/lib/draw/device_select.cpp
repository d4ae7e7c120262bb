// Selection of the output device and of its draw space.
#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/do.h"
#include "draw/draw_spaces.h"
#include "draw/null_entries.h"

i32 LgDmotionTimeout = 200;

namespace {
// Index into the device draw spaces of the display state.
enum SpaceOf { kOfScreen, kOfPick, kOfHpgl, kOfEps, kOfDev4, kOfExtent, kOfEmf };

constexpr i32 kErrDevCode = 172;

i32 spaceOf(const DspDevVars& d, SpaceOf which) { return d.devSpaces[which]; }

// Plot devices take facets through their own facet entry whatever the draw space.
void selectPlot(DspDevVars& d, SpaceOf which, i32 (*install)()) {
    diSetDspSpace(spaceOf(d, which));
    d.ent.entFacetSet3 = doFacetSet3;
    install();
}
}  // namespace

i32 diSetDspSpace(i32 space) {
    DspDevVars& d = QmDispPubVars::get()->dev;
    if (space == d.drawSpace) return 0;
    switch (space) {
    case kDspSpaceIndep: dspFillIndepSpace(d.ent); break;
    case kDspSpaceDirect: dspFillDirectSpace(d.ent); break;
    case kDspSpaceNull: dspFillNullSpace(d.ent); break;
    default: break;
    }
    d.drawSpace = space;
    return 0;
}

i32 diSetDspDev(i32 code) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspDevVars& d = pub->dev;
    i32 result = 0;
    switch (code) {
    case kDspDevScreen:
        if (pub->screenOff) {
            diSetDspSpace(kDspSpaceNull);
            diGLDevInstall();
            d.dev.devObjText3 = diNullDevObjText3;
        } else {
            diSetDspSpace(spaceOf(d, kOfScreen));
            diGLDevInstall();
        }
        break;
    case kDspDevPick:
        diSetDspSpace(spaceOf(d, kOfPick));
        diPickDev1Install();
        break;
    case kDspDevPickVar:
        diSetDspSpace(spaceOf(d, kOfPick));
        diPickDevInstall();
        break;
    case kDspDevHpgl: selectPlot(d, kOfHpgl, diHpglDevInstall); break;
    case kDspDevEps: selectPlot(d, kOfEps, diEpsDevInstall); break;
    case kDspDevEmf: selectPlot(d, kOfEmf, diEmfDevInstall); break;
    case kDspDevExtent:
        diSetDspSpace(spaceOf(d, kOfExtent));
        diExtentDevInstall();
        break;
    case kDspDevRefused4:
        // Device 4 has a draw space of its own but no device.
        diSetDspSpace(spaceOf(d, kOfDev4));
        dspErr(kErrDevCode);
        result = 1;
        break;
    default:
        dspErr(kErrDevCode);
        result = 1;
        break;
    }
    d.devCode = code;
    return result;
}

i32 diSetMotionTimeout(i32 t) {
    LgDmotionTimeout = t < 1 ? 0 : t;
    return 0;
}
