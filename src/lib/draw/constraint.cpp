// Constraint symbols: an icon beside a model point in one of seven placements, with an
// optional count label.
#include <cmath>

#include "disp/colors.h"
#include "disp/devices.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/dr.h"
#include "disp/fonts.h"
#include "disp/screen_utils.h"
#include "draw/measure_geom.h"
#include "draw/screen_parts.h"
#include "norx_core.h"

// Draws a constraint symbol as a textured icon placed around a projected model point or a given
// screen position, then a count label in a palette colour. drCns2 shifts the anchor, derives the
// icon corner from it, and sends the quad in the face pass or on a pick device and the label in
// the wire pass. The palette search serves labels of plain icons.
i32 dspNearestPaletteColor(u8 r, u8 g, u8 b) {
    if (r == 255 && g == 255 && b == 255) return 15;
    if (r == 0 && g == 0 && b == 0) return 16;
    i32 best = 1;
    double bestD = 1e20;
    // Squared distance is enough for ranking, and the strict comparison keeps the lowest index on
    // a tie.
    for (i32 k = 1; k <= 19; ++k) {
        const _Dcolor& c = LgColorEnv.colors[k];
        const double dr = double(c.r) - r, dg = double(c.g) - g, db = double(c.b) - b;
        const double d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = k;
        }
    }
    return best;
}

namespace {

// The icon's rectangle misses the view's pixel rectangle altogether.
bool outsideView(const DviewRec& v, float x, float y, float w, float h) {
    // The comparisons are strict, so an icon that just touches the view's edge still counts as
    // inside.
    return x + w < v.left || x > v.right || y + h < v.top || y > v.bottom;
}

}  // namespace

i32 drCns2(const DcnsRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!r || !v) return 0;
    const float u = r->iconWidth * 1.4f;
    const float s = static_cast<float>(std::sin(r->angle)), c = static_cast<float>(std::cos(r->angle));
    float p[3] = {r->pos[0], r->pos[1], 0.0f};
    if (!r->screenPos) diObjToScr2(r->pos, p);
    float x = p[0], y = p[1];
    const float d = r->offFactor * u;
    // This first switch moves the anchor; placement 4 leaves it where it is.
    switch (r->placement) {
        case 0: x += c * d, y += s * d; break;
        case 1: case 2: x += c * d; break;
        case 3: x -= c * d; break;
        case 5: case 6: x += d; break;
        default: break;
    }
    const float w = static_cast<float>(r->iconWidth), h = static_cast<float>(r->iconHeight), hw = w / 2;
    float cx = 0, cy = 0;
    switch (r->placement) {
        // Placement 0 steps u at right angles to the shift and centres the icon there. Width 20,
        // angle 0, factor 1 and point (100, 100) give u = 28, a shift to (128, 100) and the corner
        // (118, 118).
        case 0: cx = x - u * s - hw, cy = y + u * c - hw; break;
        case 1: cx = x - hw - u * s, cy = y - u - hw; break;
        case 2: cx = x + 0.8f * u, cy = y - hw; break;
        case 3: cx = x - w - 0.8f * u, cy = y - hw; break;
        case 4: cx = x + 0.7f * u, cy = y + u - hw; break;
        case 5: cx = x - hw, cy = y + h; break;
        case 6: cx = x - hw, cy = y - 2 * h; break;
        default: break;
    }
    // The variable pick device skips the view test, so icons outside the view rectangle still
    // reach it.
    const bool device8 = pv->dev.devCode == kDspDevPickVar;
    const bool hidden = !device8 && outsideView(*v, cx, cy, w, h);
    if ((scr::pickDevice(pv) || scr::facePass(pv)) && !hidden) {
        DtexQuadRec q = scr::quad(r->at, cx, cy, p[2], w, h);
        q.image = r->icon;
        q.quadMode = r->plain ? 1 : 4;
        // Translucent icons draw lit through the quad's own face attributes.
        if (LgDispTransIcon && !r->plain) q.opacity = 0.99f;
        if (const i32 res = pv->dev.ent.entTextureQuad2(&q)) return res;
    }
    if (r->count > 0 && LgDispTransIcon && scr::wirePass(pv) && !hidden) {
        // Twelve bytes hold the largest 32-bit count, ten digits, and its terminator.
        char text[12];
        if (const i32 res = LuSprintf(text, sizeof text, "%d", r->count)) return res;
        const i32 k = r->plain ? dspNearestPaletteColor(r->at.red, r->at.green, r->at.blue) : 16;
        const _Dpt3f at{cx + 12, cy, p[2]};
        return diDrawCns2Text(&at, text, DISP_SYSTEM_PIX_FONT, 8, static_cast<u8>(k));
    }
    return 0;
}
