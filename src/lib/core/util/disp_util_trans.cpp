// Which drawing pass an entity belongs to, and the highlight face record.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "disp/util.h"

namespace {
constexpr i32 kQueryTransparent = 9;

// The host's words: transparent entities may be drawn in the opaque passes; the override
// face stands for every face; the transparent passes draw nothing; everything is transparent.
i32 hostTransDisplay() { return *LgDspPtrs.dspHostMode; }
i32 hostFaceOverride() { return *LgDspPtrs.dspOverrideFlag; }
i32 hostNoTransPass() { return *LgDspPtrs.dspAlignFlag; }
i32 hostAllTransparent() { return *LgDspPtrs.dspAllTransparent; }
i32 hostTransparent() { return LgDspPtrs.dspOptionQuery(kQueryTransparent); }
}  // namespace

i32 diDrawTransCheck(u8 t) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspTransVars& tv = pub->trans;
    if (pub->dev.devCode == kDspDevPick || pub->pass.passKind == kPassKindLine) return 0;
    if (hostFaceOverride() && !tv.fastEcho) {
        t = LgDspPtrs.dspOverrideFace->transparency;
        if (tv.overrideOn) tv.overrideTrans = t;
    }
    switch (pub->pass.passCode) {
    case kPassFaceAll: case 4: case kPassFacetsThruFace: case kPassGuiFacetsThruFace: case kPassFaceSilhouettes:
    case kPassFaceSilhouettesHidden:
        return 0;   // these passes draw every entity
    case kPassTransparent:
        if (hostNoTransPass()) return 1;
        if (tv.overrideOn) return tv.overrideTrans == 0 ? 1 : 0;
        return (t == 0 && !hostAllTransparent() && !hostTransparent()) ? 1 : 0;
    default:
        break;
    }
    bool transparent;
    if (hostAllTransparent()) transparent = true;
    else if (hostTransparent()) transparent = true;
    else if (tv.overrideOn) transparent = tv.overrideTrans != 0;
    else transparent = t != 0 && !hostTransDisplay();
    if (!transparent) return 0;
    if (pub->pass.passKind == kPassKindFace) tv.pending = 1;
    else tv.facetsPending = 1;
    return 1;
}

DfaceDspAt* diHiliteColorFace(DfaceDspAt* dst, const DfaceDspAt* src) {
    *dst = *src;
    dst->diffuse = 70;
    dst->specular = 0;
    dst->emission = 100;
    dst->specColor = dst->front;
    return dst;
}
