// Face attributes, the wire-attribute override and the per-environment attribute tables.
#include "disp/attrib.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/attrib/attrib_host.h"
#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/glscreen.h"
#include "disp/gllevel.h"
#include "disp/passes.h"
#include "norx_gl.h"

namespace {

i32 gOrMode = 0;   // override mode, shared by every environment

_Dcolorf toFloat(const _Dcolor& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }

}  // namespace

i32 diSetAt_Face(const DfaceDspAt* r) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspFaceVars& F = pub->face;

    float t;
    // The pass outranks the edge display mode, which outranks the record. Both sources are
    // percentages, so a record transparency of 30 gives 0.3.
    const i32 code = pub->pass.passCode;
    const bool thruFace = code == kPassFacetsThruFace || code == kPassGuiFacetsThruFace;
    if (thruFace) t = LgDispHiddenFade / 100.0f;   // facets seen through faces
    else if (pub->faceDispMode == kFaceModeEdges) t = 0.0f;
    else t = r->transparency / 100.0f;
    F.transparency = t;
    F.curTransparent = t != 0.0f ? 1 : 0;

    // First match wins: the back-face setting forces two-sided lighting on, then host option 6
    // forces it off, then the record decides. Failing these, a transparent face is lit on both
    // sides.
    int twoSided;
    if (diBackFacesGet()) twoSided = 1;
    else if (dspHostOption(6)) twoSided = 0;
    else if (r->twoSided) twoSided = 1;
    else twoSided = t != 0.0f ? 1 : 0;
    QmGLLightModel2Side(twoSided);

    F.diffuse = r->diffuse / 100.0f;
    F.front = toFloat(r->front);
    F.specular = r->specular / 100.0f;
    F.specColor = toFloat(r->specColor);
    F.emission = r->emission / 100.0f;
    F.shininess = static_cast<float>(r->shininess);
    // The record's back colour counts for opaque faces alone. Otherwise the back is the front
    // dimmed by diffuse: a front red of 0.8 with diffuse 0.5 gives 0.4.
    if (t == 0.0f) F.back = toFloat(r->back);
    else F.back = {F.front.r * F.diffuse, F.front.g * F.diffuse, F.front.b * F.diffuse};

    // Called last, so the hook finds the face state complete.
    if (LgDspUtil.setAtFace) LgDspUtil.setAtFace();
    return 0;
}

// A record opens an override and null closes one; the new depth is returned. Nested opens only
// count, so the outermost record and mode stay in force: two opens and one close leave depth 1
// with the first record. A close at depth 0 does nothing.
i32 diOrWireAt(const DwireAt* rec, i32 mode) {
    DspFaceVars& F = QmDispPubVars::get()->face;
    if (rec) {
        if (F.orDepth == 0) {
            F.orRec = *rec;
            gOrMode = mode;
        }
        ++F.orDepth;
    } else if (F.orDepth > 0) {
        --F.orDepth;
    }
    return F.orDepth;
}

// Starts from the caller's attributes and overlays the parts the mode selects; an unknown mode
// returns them unchanged. The depth is not consulted here, so callers must know whether an
// override is open.
DwireAt* diOrGetWireAt(DwireAt* out, const DwireAt* in) {
    *out = *in;
    const DwireAt& o = QmDispPubVars::get()->face.orRec;
    switch (gOrMode) {
    case 0:
        *out = o;
        break;
    case 1:
        out->red = o.red;
        out->green = o.green;
        out->blue = o.blue;
        break;
    case 2:
        out->style = o.style;
        break;
    case 3:
        out->width = o.width;
        break;
    default:
        break;
    }
    return out;
}

void diFastEchoSetFaceAt(DfaceDspAt* r) {
    const DspEchoVars& e = QmDispPubVars::get()->fastEcho;
    const i32 b = e.bright;
    // Mode 0 shifts each channel by the brightness and clamps it: 200 + 80 gives 255. Other modes
    // fade instead: brightness 255 keeps the record's transparency and 0 makes it 100.
    if (e.mode == 0) {
        for (u8* c : {&r->front.r, &r->front.g, &r->front.b}) *c = static_cast<u8>(std::clamp(*c + b, 0, 255));
    } else {
        const double k = b / 255.0;
        const double v = std::trunc(r->transparency * k + (1.0 - k) * 100.0);
        // A brightness outside 0 to 255 would leave the percentage range.
        r->transparency = static_cast<u8>(std::clamp(v, 0.0, 100.0));
    }
    r->back = r->front;
}

i32 diSetHitype(u32 type) {
    if (type > 15) {
        dspErr(110);
        return 1;
    }
    QmDispPubVars::get()->face.hiType = static_cast<u8>(type);
    return 0;
}

i32 diSetLstyleDef(u32 index, const char* text) {
    if (index > 15) {
        dspErr(142);
        return 1;
    }
    const size_t n = std::strlen(text);
    // Leaves room for the terminating zero, which the copy below includes.
    if (n > kLstyleDefLen - 1) {
        dspErr(143);
        return 1;
    }
    // Stored before it is registered, so the text stays in place even when registration fails and
    // 1 is returned.
    std::memcpy(QmDispPubVars::get()->face.lstyleDefs[index], text, n + 1);
    return diRegLstyleDef(index, text) ? 1 : 0;
}
