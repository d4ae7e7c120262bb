// The screen device's wire-attribute entry and the draw-mode switch with XOR drawing.
#include <algorithm>

#include <epoxy/gl.h>

#include "core/attrib/attrib_host.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/glscreen.h"
#include "disp/glcontext.h"
#include "disp/glstate.h"
#include "gl/state/zbuffer_pixels.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "gl/screen/gl_dev_setup.h"
#include "gl/state/line_styles_gl.h"
#include "norx_gl.h"
#include "platform/wgl.h"

namespace {

// Turns a wire attribute record into GL line style, width or point size, and colour. The style and
// widths last sent are remembered, so that unchanged values cost no GL call. The draw mode then
// picks the record's colour, the background colour or XOR drawing, and the result also goes to the
// shaders and to the shared wire colour that other entries restore from.
constexpr i32 kNoStyle = 255;

struct AttribCache {
    // The starting value lies outside the style table, so the first line record sends its stipple
    // even when it is continuous.
    i32 lastStyle = kNoStyle;
    float lastWidth = 1.0f;
    i32 drawMode = 1;
    _Dcolor color = {0, 0, 0};
    i32 style = 0;
    uint64_t context = 0;   // serial of the context the caches hold for; never reused
};
AttribCache gCache;

// The hidden-line style as a table index; a configured value outside the table draws continuous.
i32 hiddenStyle() { return LgDispHiddenStyle >= 0 && LgDispHiddenStyle < 16 ? LgDispHiddenStyle : 0; }

}  // namespace

void dspGLAttribCacheReset() { gCache = AttribCache{}; }

i32 diGLDevSetAttrib(const DwireAt* a) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const uint64_t ctx = PfCurrentContextSerial();
    // Another context has its own GL state, so the remembered style no longer holds. This comes
    // before the early return below, so that a record already applied still drops it.
    if (ctx != gCache.context) {
        gCache.lastStyle = kNoStyle;
        gCache.context = ctx;
    }
    if (a->flags & kAtApplied) return 0;

    const bool hostColors = dspHostOverrideColor() != 0;
    _Dcolor c = {a->red, a->green, a->blue};
    if (pub->overrideColor && hostColors) c = dspHostFrameColor(&a);

    gCache.drawMode = pub->drawMode;
    // A width of 0 counts as 1. Under a host override the width is at least 3: 0 becomes 3, while
    // 5 stays 5.
    float w = a->width ? a->width : 1.0f;
    if ((pub->overrideColor || pub->overrideWidth) && hostColors) w = std::max(w, 3.0f);

    const DspPassVars& pass = pub->pass;
    i32 s = 0;
    if (!(a->flags & kAtPointDrawn)) {
        // In hidden-line mode the record's own style is ignored: two passes take the configured
        // hidden style and the others draw continuous. Outside it, a style of 16 or more becomes
        // 1.
        if (pass.hiddenLine && (pass.passCode == kPassFaceSilhouettesHidden || pass.passCode == kPassWireHidden)) s = hiddenStyle();
        else if (!pass.hiddenLine && a->style) s = a->style < 16 ? a->style : 1;
        // The cache holds the style in force, so it is compared with the style chosen.
        if (s != gCache.lastStyle) {
            glLineStipple(dspStippleFactor(s), dspStipplePattern(s));
            QmGLLineStipple(s != 0 ? 1 : 0);
        }
        if (w != gCache.lastWidth) {
            glLineWidth(w);
            gCache.lastWidth = w;
        }
    } else {
        float& pointSize = QmDispPriVars::get()->glAttF;
        if (w != pointSize) {
            glPointSize(w);
            pointSize = w;
        }
        // A point record sends no stipple, so it carries the remembered style through to the store
        // at the end and leaves it unchanged.
        s = gCache.lastStyle;
    }
    gCache.style = s;

    switch (gCache.drawMode) {
    case 1:
        gCache.color = c;
        diXorModeLeave();
        break;
    case 2:
        gCache.color = LgColorEnv.colors[kClrBackground];
        diXorModeLeave();
        break;
    case 3:
        gCache.color = c;
        diXorLogicOn();
        diZbufferSuspendForPixels();
        break;
    // Another mode keeps the colour of the previous call.
    default:
        break;
    }

    const _Dcolor& cur = gCache.color;
    if (!pass.hiddenLine && pass.passCode != kPassGuiWireThruFace && pass.passCode != kPassWireThruFace) {
        QmGLColor(cur.r, cur.g, cur.b);
    } else {
        // The fade is a percentage taken off the opacity: 70 gives an alpha of 0.3.
        QmGLColor(cur.r / 255.0f, cur.g / 255.0f, cur.b / 255.0f, 1.0f - LgDispHiddenFade / 100.0f);
    }
    diShdrSetColor(cur);
    pub->wireColorF[0] = cur.r / 255.0f;
    pub->wireColorF[1] = cur.g / 255.0f;
    pub->wireColorF[2] = cur.b / 255.0f;

    gCache.lastStyle = s;
    return 0;
}

// XOR logic switches at once, but the colour does not: the background colour of mode 2 is picked
// up at the next diGLDevSetAttrib that is not skipped.
void diDrawModeSet(i32 mode) {
    QmDispPubVars::get()->drawMode = mode;
    gCache.drawMode = mode;
    if (mode == 1 || mode == 2) diXorModeLeave();
    else if (mode == 3) diXorLogicOn();
}
