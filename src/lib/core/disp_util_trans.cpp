// Which drawing pass an entity belongs to, and the highlight face record.
#include "core/disp_util_host.h"
#include "disp/QmDispVars.h"
#include "disp/util.h"

namespace {
enum : int {
    kHostTransDisplay = 31,   // nonzero: transparent entities may be drawn in the opaque passes
    kHostFaceOverride = 34,   // nonzero: the host's override face stands for every face
    kHostNoTransPass = 36,    // nonzero: the transparent passes draw nothing
    kHostAllTransparent = 37, // nonzero: every entity counts as transparent
};
constexpr i32 kQueryTransparent = 9;
}  // namespace

i32 diDrawTransCheck(u8 t) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspTransVars& tv = pub->trans;
    if (pub->dev.devCode == 1 || pub->pass.passKind == 2) return 0;
    if (dspHostWord(kHostFaceOverride) && !tv.fastEcho) {
        if (const DfaceDspAt* f = dspHostOverrideFace()) t = f->transparency;
        if (tv.overrideOn) tv.overrideTrans = t;
    }
    switch (pub->pass.passCode) {
    case 3: case 4: case 7: case 9: case 13: case 14:
        return 0;
    case 2:
        if (dspHostWord(kHostNoTransPass)) return 1;
        if (tv.overrideOn) return tv.overrideTrans == 0 ? 1 : 0;
        return (t == 0 && !dspHostWord(kHostAllTransparent) && !dspHostOption(kQueryTransparent)) ? 1 : 0;
    default:
        break;
    }
    bool transparent;
    if (dspHostWord(kHostAllTransparent)) transparent = true;
    else if (dspHostOption(kQueryTransparent)) transparent = true;
    else if (tv.overrideOn) transparent = tv.overrideTrans != 0;
    else transparent = t != 0 && !dspHostWord(kHostTransDisplay);
    if (!transparent) return 0;
    if (pub->pass.passKind == 1) tv.pending = 1;
    else tv.pendingFacets = 1;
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
