// Mark-up balloons: a text with an arrow leader to its anchor, or an image placed by
// fractions of the view, at the fixed mark-up depth.
#include <cmath>

#include "disp/coords.h"
#include "disp/dr.h"
#include "disp/fonts.h"
#include "disp/glstate.h"
#include "disp/tess.h"
#include "disp/util.h"
#include "draw/balloon_geom.h"
#include "draw/screen_parts.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

constexpr float kMarkupDepth = -0.64f;

// Pick and drawing place the image in different coordinates: the pick quad adds the view's left
// and subtracts its top, the drawn quad stays relative to the view. offY counts down from the
// upper edge, so 0.25 of a height of 800 gives a drawn y of 600.
i32 imageMode(QmDispPubVars* pv, const DmkpBlnRec* r) {
    const DviewRec* v = pv->curVu;
    DspEntTable& ent = pv->dev.ent;
    pv->frame.markupImage = 1;
    if (scr::pickDevice(pv)) {
        const DtexQuadRec q = scr::quad(DwireAt{0, r->fillColor.r, r->fillColor.g, r->fillColor.b, 0, 1},
                                        v->width * r->offX + v->left, v->height - (v->height * r->offY + v->top),
                                        kMarkupDepth, r->imageWidth, r->imageHeight);
        return ent.entTextureQuad2(&q);
    }
    if (!scr::facePass(pv)) return 0;
    const float z = (r->imageFlags & 4) ? kMarkupDepth - 0.0001f : kMarkupDepth;
    DtexQuadRec q = scr::quad(DwireAt{r->frameAt.flags, 0, 0, 0, 0, 1}, r->offX * v->width,
                              v->height - r->offY * v->height, z, r->imageWidth, r->imageHeight);
    scr::balloonImage(pv, *r, q);
    // Drawn with the frame's colour and as framed content, while slot 10 says no.
    q.at.red = r->frameAt.red, q.at.green = r->frameAt.green, q.at.blue = r->frameAt.blue;
    // Only the bit of value 2 goes, the other flags stay: 3 becomes 1.
    q.at.flags = static_cast<u8>(q.at.flags & ~2u);
    q.quadMode = 4;
    pv->frame.framedContent = 1;
    return scr::withoutHilite([&] { return ent.entTextureQuad2(&q); });
}

}  // namespace

i32 drMkpBln(const DmkpBlnRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!r || !v || diDrawTransCheck(r->transFlag)) return 0;
    if (r->imageFlags & 1) return imageMode(pv, r);
    DspEntTable& ent = pv->dev.ent;
    const bool pick = scr::pickDevice(pv);
    float a[3];
    diObjToScr2(r->pos, a);
    scr::TextLines text;
    if (!text.measure(r->text, r->font, r->fontSize)) return 0;
    const float W = text.box[2] - text.box[0], H = text.box[3] - text.box[1];
    // Offsets are given in points, 72 to the inch: at 96 dpi an offset of 30 becomes 40.
    const float pt = glFontDPIGet() / 72.0f;
    const bool arrow = r->leader == 4;
    const BalloonBox b = dspBalloonBox(r->direction, arrow, r->offX * pt, r->offY * pt, a[0], a[1], W, H, 0, 0, 0);
    if (pick) {
        const DtexQuadRec q = scr::quad(DwireAt{r->frameAt.flags, r->fillColor.r, r->fillColor.g, r->fillColor.b, 0, 1},
                                        v->left + b.minX, b.minY - v->top, kMarkupDepth, b.w, b.h);
        // A nonzero answer ends the entity here; on 0 the leader is tested as well.
        if (const i32 res = ent.entTextureQuad2(&q)) return res;
    }
    if (arrow) {
        const float P[2] = {a[0] + b.dx, a[1] + b.dy};
        float ux = P[0] - a[0], uy = P[1] - a[1];
        const float len = std::hypot(ux, uy);
        // Keeps the division below from a zero length when the leader's end falls on the anchor.
        if (len < 1e-9f) return 0;
        ux /= len, uy /= len;
        // The head is 20 long from the anchor and 10 wide at its base. With the anchor at (0, 0)
        // and P at (100, 0), K is (20, 0), the head corners are (20, -5) and (20, 5), and the
        // shaft runs from P to K.
        const float K[2] = {a[0] + 20 * ux, a[1] + 20 * uy};
        if (pick) {
            // The leader between object points: the anchor and the offset point mapped back.
            float w[3] = {r->pos[0], r->pos[1], r->pos[2]};
            diObjToWld(w);
            float d[2];
            diWldToRdev(w, d);
            const float sxs[5] = {0, 1, -1, 1, -1}, sys[5] = {0, -1, -1, 1, 1};
            // The code indexes the sign tables, whose entry 0 is not used: 1 gives (1, -1), 4
            // gives (-1, 1), and a direction outside 1 to 4 takes 4.
            const int code = r->direction >= 1 && r->direction <= 4 ? r->direction : 4;
            d[0] += sxs[code] * r->offX, d[1] += sys[code] * r->offY;
            Dline3Rec line{};
            line.at = r->frameAt;
            line.x1 = r->pos[0], line.y1 = r->pos[1], line.z1 = r->pos[2];
            diRdevToWld(d, &line.x2);
            if (const i32 res = ent.entLine3(0, &line)) return res;
        } else {
            const float head[6] = {a[0], a[1], K[0] + 5 * uy, K[1] - 5 * ux, K[0] - 5 * uy, K[1] + 5 * ux};
            const i32 three = 3;
            const Dpoly2Rec poly{DwireAt{1, r->frameAt.red, r->frameAt.green, r->frameAt.blue, r->frameAt.style,
                                         r->frameAt.width},
                                 1, &three, head};
            scr::screenShader(PkDi::WireScreen, kMarkupDepth);
            // The result is held until the shader is off, so that the early return does not leave
            // it on.
            i32 res = ent.entPoly2(&poly);
            scr::screenShaderOff(false);
            if (res) return res;
            const Dline2Rec shaft{r->frameAt, P[0], P[1], K[0], K[1]};
            scr::screenShader(PkDi::WireScreen, kMarkupDepth);
            res = ent.entLine2(0, &shaft);
            scr::screenShaderOff(true);
            if (res) return res;
        }
    }
    if (!scr::drawsContent(pv)) return 0;
    const i32 n = text.n;
    float tx, ty;
    if (r->direction == 5) {
        tx = a[0] - W / 2, ty = a[1] - H / 2;
    } else {
        tx = a[0] + b.dx - text.box[0] - (b.sx < 0 ? W : 0);
        // Both cases place the text's origin and differ by exactly H, as the box lies above or
        // below the leader's end. With 3 lines, an advance of 12 and H = 36 the terms are 24 and
        // -12.
        ty = a[1] + b.dy - text.box[1] + (b.sy > 0 ? (n - 1) * text.advance : n * text.advance - H - text.advance);
    }
    // Rebases the position from the view's corner to the point (cx, cy) before the font projection
    // is pushed.
    tx -= v->cx - v->left;
    ty -= v->cy - v->top;
    diShdrOff();
    if (r->frameAt.flags == 0) QmGLColor(r->textColor.r, r->textColor.g, r->textColor.b);
    // One step of 0.0001 off the leader's depth; the pop below must pair with this push.
    glFontPushProjection(0, kMarkupDepth - 0.0001);
    glFontRenderLines(r->font, r->fontSize, n, text.lines, tx, ty);
    glFontPopProjection();
    return 0;
}
