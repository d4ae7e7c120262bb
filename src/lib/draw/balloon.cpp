// Balloons: a text block or an image in an optional filled and framed box beside a model
// point or a window pixel, with a tail wedge or a leader line back to the anchor.
#include <cmath>
#include <cstring>

#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/fonts.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/tess.h"
#include "disp/util.h"
#include "draw/balloon_geom.h"
#include "draw/screen_parts.h"
#include "gl/text/glyph_ranges.h"
#include "norx_core.h"
#include "norx_gl.h"

// Lays out a balloon in pixels from the view's lower-left corner and draws it in layers: box fill,
// tail wedge, frame, leader line, then image or text. drBalloon first finds the anchor and the
// content size, and dspBalloonBox turns them into the corners and tail points that the later
// layers share. The current device and pass decide which layers run. A nonzero answer from a layer
// ends the drawing early, except on the extents device.
BalloonBox dspBalloonBox(u8 dir, bool hasLeader, float offX, float offY, float x0, float y0, float W, float H,
                         float m, float L, float s) {
    BalloonBox b{};
    b.sx = dir == 1 || dir == 3 ? 1.0f : -1.0f;
    b.sy = dir == 1 || dir == 2 ? 1.0f : -1.0f;
    if (hasLeader) b.dx = b.sx * offX, b.dy = b.sy * offY;
    const float bw = 2 * m + W, bh = 2 * m + H;
    if (dir == 5) {
        b.minX = x0 - (W / 2 + m), b.minY = y0 - (H / 2 + m), b.w = bw, b.h = bh;
        b.xA = b.minX, b.xB = b.minX + bw, b.yA = b.minY, b.yB = b.minY + bh;
        b.xL = b.xL2 = b.nearX = x0;
        return b;
    }
    // Edge yA runs from xA to xB in the direction of sy, which keeps the outline counter-clockwise
    // for directions 1 to 4. For direction 1 xA is the corner nearest the anchor; for direction 2
    // that corner is xB.
    const bool same = b.sx == b.sy;
    b.xA = same ? x0 + b.dx : x0 + b.dx + b.sx * bw;
    b.xB = b.xA + b.sy * bw;
    b.yA = y0 + b.dy;
    b.yB = b.yA + b.sy * bh;
    // The near tail point is always s from the near corner. For direction 2 with xB = 100, s = 10
    // and L = 25, xL is 65 and xL2, the near one, is 90.
    b.xL = same ? b.xA + b.sx * s : b.xB + b.sx * (s + L);
    b.xL2 = b.xL + b.sy * L;
    b.nearX = same ? b.xL : b.xL2;
    b.minX = std::fmin(b.xA, b.xB), b.minY = std::fmin(b.yA, b.yB), b.w = bw, b.h = bh;
    return b;
}

namespace {

constexpr float kOnTopDepth = -0.63f;

// The first code point of a text, -1 for an empty one.
i32 firstCodePoint(const char* text) {
    if (!text || !*text) return -1;
    char16_t u[3] = {0, 0, 0};
    if (LuMultiByteToWideChar(text, -1, u, 3) == 0) LuMultiByteToWideChar(text, 4, u, 3);
    u32 cp = u[0];
    // A leading surrogate is joined with the unit after it; if that fails, the lone unit serves as
    // the code point.
    if (u[0] >= 0xD800 && u[0] < 0xDC00 && LuSurrogateToUTF32(u[0], u[1], &cp) == 0) cp = u[0];
    return static_cast<i32>(cp);
}

// Window pixels of a point given in pixels from the view's lower-left corner.
void toDevice(const DviewRec& v, float px, float py, float d[2]) {
    d[0] = px + v.left;
    // With cy midway between top and bottom, 2 * cy - top is the bottom edge, and py counts up
    // from it: top 100, cy 300 and py 50 give 450.
    d[1] = 2 * v.cy - v.top - py;
}

// On the pick device a leader is tested between object points.
i32 pickLeader(DspEntTable& ent, const DviewRec& v, const DwireAt& at, const float a[2], const float b[2]) {
    float da[2], db[2];
    toDevice(v, a[0], a[1], da);
    toDevice(v, b[0], b[1], db);
    Dline3Rec r{};
    r.at = at;
    // Three floats are written through this pointer, so x1 and the two members after it must lie
    // together in the record; the same holds for x2.
    diRdevToObj(da, &r.x1);
    diRdevToObj(db, &r.x2);
    return ent.entLine3(0, &r);
}

}  // namespace

i32 drBalloon(const DballoonRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!r || !v || diDrawTransCheck(r->transFlag)) return 0;
    DspEntTable& ent = pv->dev.ent;
    const bool pick = scr::pickDevice(pv), extents = pv->dev.devCode == kDspDevExtent;
    // On the extents device every part is measured whatever the slots answer.
    auto ends = [extents](i32 res) { return res != 0 && !extents; };
    diShdrOff();

    // The fallback search may change this local copy. Measuring and rendering both use it, so the
    // box fits the font that is drawn.
    char font[64] = "";
    LuStrCpy(font, r->font ? r->font : "", sizeof font);
    const bool image = r->imageFlags != 0;
    if (!image) {
        const i32 cp = firstCodePoint(r->text);
        if (cp >= 0) LU::TTFont::findFallbackFont(font, sizeof font, cp);
    }

    float x0, y0, z;
    float scale = 1.0f;
    if (r->screenPos) {
        x0 = r->pos[0], y0 = v->height - r->pos[1], z = kOnTopDepth;
        // Off-screen, the window position is rescaled from the saved size to the view. Saved 800 x
        // 600 and a view of 1600 x 1800 turn (100, 50) into x0 = 200 and y0 = (600 - 50) * 3 =
        // 1650; images grow by the smaller factor, 2, and keep their proportions.
        if (pv->osr.active && diOSRSavedWidth() > 0 && diOSRSavedHeight() > 0) {
            const float kx = v->width / diOSRSavedWidth(), ky = v->height / diOSRSavedHeight();
            x0 = r->pos[0] * kx;
            y0 = (diOSRSavedHeight() - r->pos[1]) * ky;
            scale = std::fmin(kx, ky);
        }
    } else {
        float s[3];
        diObjToScr2(r->pos, s);
        x0 = s[0], y0 = s[1], z = s[2];
    }
    if (r->onTop) z = kOnTopDepth;

    // Sizes in points become pixels: at 144 dpi pt is 2, so the margin is 10, the tail base 50 and
    // the inset 20.
    const float pt = glFontDPIGet() / 72.0f;
    const float m = 5 * pt, L = 25 * pt, s = 10 * pt;
    scr::TextLines text;
    float W, H;
    if (image) {
        W = r->imageWidth * scale, H = r->imageHeight * scale;
    } else {
        if (!text.measure(r->text, font, r->fontSize)) return 0;
        W = text.box[2] - text.box[0], H = text.box[3] - text.box[1];
    }
    const BalloonBox b =
        dspBalloonBox(r->direction, r->leader != 0, r->offX * pt, r->offY * pt, x0, y0, W, H, m, L, s);

    i32 res = 0;
    bool filled = false;
    // The extents and pick devices get the box even when the balloon has no fill, so an unfilled
    // balloon can still be measured and picked.
    if ((scr::facePass(pv) && r->fill) || extents || pick) {
        DtexQuadRec q = scr::quad(DwireAt{r->frameAt.flags, r->fillColor.r, r->fillColor.g, r->fillColor.b, 0, 1},
                                  v->left + b.minX, b.minY - v->top, z, b.w, b.h);
        q.quadMode = static_cast<i32>(r->quadMode);
        res = ent.entTextureQuad2(&q);
        if (ends(res)) return res;
        filled = true;
    }
    const float anchor[2] = {x0, y0};
    if (r->leader == 1 && filled && !pick) {
        const float wedge[6] = {b.xL, b.yA, x0, y0, b.xL2, b.yA};
        const i32 three = 3;
        const Dpoly2Rec tail{DwireAt{0, r->fillColor.r, r->fillColor.g, r->fillColor.b, r->frameAt.style, r->frameAt.width},
                             1, &three, wedge};
        scr::screenShader(PkDi::Quad2, z);
        res = ent.entPoly2(&tail);
        scr::screenShaderOff(false);
        if (ends(res)) return res;
    }
    // In draw mode 3 a balloon with neither fill nor leader gets its frame even when none is asked
    // for, as nothing else would outline it.
    if (scr::wirePass(pv) && !pick && (r->frame || (pv->drawMode == 3 && r->leader == 0 && !r->fill))) {
        const float box5[10] = {b.xA, b.yA, b.xB, b.yA, b.xB, b.yB, b.xA, b.yB, b.xA, b.yA};
        // Starting at xL2 and going round to xL, the anchor and back leaves the edge between the
        // tail points undrawn, so box and tail form one outline.
        const float box8[16] = {b.xL2, b.yA, b.xB, b.yA, b.xB, b.yB, b.xA, b.yB, b.xA, b.yA, b.xL, b.yA, x0, y0, b.xL2, b.yA};
        const bool tail = r->leader == 1 && r->direction != 5;
        const Dpline2Rec frame = scr::pline(r->frameAt, tail ? 8 : 5, tail ? box8 : box5, W, H);
        scr::screenShader(PkDi::WireScreen, z - 0.0001f);
        res = ent.entPline2(&frame);
        scr::screenShaderOff(true);
        if (ends(res)) return res;
    }
    if (r->leader == 2) {
        const float near[2] = {b.nearX, b.yA};
        if (pick) {
            res = pickLeader(ent, *v, r->frameAt, near, anchor);
        } else {
            const Dline2Rec leader{r->frameAt, near[0], near[1], x0, y0};
            scr::screenShader(PkDi::WireScreen, z);
            res = ent.entLine2(0, &leader);
            scr::screenShaderOff(true);
        }
        if (ends(res)) return res;
    }
    if (!scr::drawsContent(pv)) return extents ? 0 : res;
    if (image) {
        DtexQuadRec q = scr::quad(DwireAt{r->frameAt.flags, 0, 0, 0, 0, 1}, b.minX + m, b.minY + m, z - 0.0001f, W, H);
        scr::balloonImage(pv, *r, q);
        return ent.entTextureQuad2(&q);
    }
    const i32 n = text.n;
    float tx, ty;
    if (r->direction == 5) {
        tx = x0 - W / 2, ty = y0 - H / 2;
    } else {
        // A box left of the anchor shifts the text by W, and one below it by H: n * advance - H -
        // advance is the upper case's (n - 1) * advance less H.
        tx = x0 + b.dx + b.sx * m - text.box[0] - (b.sx < 0 ? W : 0);
        ty = y0 + b.dy + b.sy * m - text.box[1] + (b.sy > 0 ? (n - 1) * text.advance : n * text.advance - H - text.advance);
    }
    // The text origin is made relative to the view centre instead of the lower-left corner.
    tx -= v->cx - v->left;
    ty -= v->cy - v->top;
    diShdrOff();
    if (r->frameAt.flags == 0) QmGLColor(r->textColor.r, r->textColor.g, r->textColor.b);
    glFontPushProjection(0, z - 0.0001);
    glFontRenderLines(font, r->fontSize, n, text.lines, tx, ty);
    glFontPopProjection();
    return res;
}
