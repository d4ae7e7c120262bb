// Screen-space labels: symbol texts, PMI leader texts with their filled background, and text
// backgrounds. On the pick device each is tested by a rectangle; elsewhere the font layer
// draws the text inside the pixel mapping.
#include <cmath>
#include <cstring>

#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/events.h"
#include "disp/fonts.h"
#include "disp/glstate.h"
#include "disp/screen_utils.h"
#include "disp/tess.h"
#include "draw/screen_parts.h"
#include "norx_core.h"

namespace {

// Screen text lies in a thin band behind the near plane, in the order of its anchors.
float textDepth(float z) { return z * 0.045f - 0.945f; }

// The configured value is an index into the colour table. An index at or past kColorCount gives
// black, so the table is never read outside its range.
_Dcolor backgroundColor() {
    const u8 k = LuConfigColor("Lu.ToolsDimBGDColor");
    return k < kColorCount ? LgColorEnv.colors[k] : _Dcolor{0, 0, 0};
}

// The filled box and its frame in pixels from the view's lower-left corner; the frame's result.
i32 boxAndFrame(DspEntTable& ent, _Dcolor bg, float x, float y, float d, float W, float H) {
    // The quad goes out first, so the frame lies on an existing fill. A nonzero result from it
    // returns before the frame and before the shader is switched on.
    const DtexQuadRec q = scr::quad(DwireAt{0, bg.r, bg.g, bg.b, 0, 1}, x, y, d, W, H);
    if (const i32 res = ent.entTextureQuad2(&q)) return res;
    // Five points close the rectangle by repeating the first corner; frame.count counts points,
    // not the ten floats.
    const float pts[10] = {x, y, x + W, y, x + W, y + H, x, y + H, x, y};
    Dpline2Rec frame{};
    frame.at = DwireAt{1, 0, 0, 0, 0, 0};
    frame.kind = 1;
    frame.count = 5;
    frame.lo[0] = x, frame.lo[1] = y, frame.hi[0] = x + W, frame.hi[1] = y + H;
    frame.pts = pts;
    scr::screenShader(PkDi::WireScreen, d);
    // The result is held until the shader is off again, so a failing polyline can't leave the
    // screen projection pushed for the next drawing.
    const i32 res = ent.entPline2(&frame);
    scr::screenShaderOff(false);
    return res;
}

}  // namespace

// Draws the text at a model anchor, or on the pick device hands over a rectangle of the same
// width. Two positions are kept side by side: s, from diObjToScr, feeds the font layer, and ox,
// oy, from the untransformed anchor, feed the pick rectangle. An alignment shift has to be made to
// both.
i32 diDrawScreenSymbText(const _Dpt3f* anchor, i32 align, const char* text, const char* font, i32 size,
                         i32 screenStr) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!anchor || !text || !v) return 0;
    char* copy = nullptr;
    const size_t len = std::strlen(text);
    // Nothing has to be freed yet on this return. Its result is 0, the same as for a drawn text,
    // so a caller can't tell the two apart.
    if (LuMemAlloc(len + 1, &copy)) return 0;
    std::memcpy(copy, text, len + 1);
    const float a[3] = {anchor->x, anchor->y, anchor->z};
    float s[3];
    diObjToScr(a, s);
    float ox = a[0], oy = a[1];
    const float w = diGetScreenSymbTextWidth(copy, font, size);
    const float hs = v->sx, vs = v->sy;
    // Alignment 1 centres the text both ways, 2 and above only moves it left by its full width,
    // and the rest leave it at the anchor. Widths are pixels and s is multiplied by the view scale
    // later, hence the division: 80 pixels at a scale of 2 shift by 20 when centred and by 40 when
    // right-aligned.
    if (align == 1) {
        s[0] -= w / 2 / hs, ox -= w / 2 / hs;
        scr::TextLines l;
        const float h = l.convert(copy) ? l.firstHeight(font, size) : 0.0f;
        s[1] -= h / 2 / vs, oy -= h / 2 / vs;
    } else if (align >= 2) {
        s[0] -= w / hs, ox -= w / hs;
    }
    i32 res = 0;
    if (scr::pickDevice(pv)) {
        // The rectangle is as high as the font size, not the measured first line, and starts at
        // the shifted corner.
        const float pts[8] = {ox, oy, ox + w / hs, oy, ox + w / hs, oy + size / vs, ox, oy + size / vs};
        const i32 four = 4;
        const _Dcolor c = pv->screen.textPickColor;
        const Dpoly2Rec poly{DwireAt{0, c.r, c.g, c.b, 0, 1}, 1, &four, pts};
        res = pv->dev.ent.entPoly2(&poly);
    } else {
        // Rounding down puts the text on whole pixels: 120.7 becomes 120.
        const float px = std::floor(hs * s[0]), py = std::floor(vs * s[1]);
        if (screenStr) {
            float d[3];
            diObjToScr2(a, d);
            // A smaller depth is nearer. An anchor depth of 1 maps to -0.9 and -1 maps to -0.99;
            // the extra 0.0001 brings the text in front of things drawn at exactly its anchor's
            // band depth.
            glFontDispScreenStr(font, size, copy, px, py, textDepth(d[2]) - 0.0001f);
        } else {
            glFontDispStr(DISP_SYSTEM_FONT, LgDefaultFontSize, copy, px, py, s[2]);
        }
    }
    // Both branches meet here, so the copy is released whether the text was picked or drawn.
    LuMemFree(&copy);
    return res;
}

i32 diDrawScreenPMILeaderText(const _Dpt3f* start, const _Dpt3f* anchor, const char* text, const char* font,
                              i32 size) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!start || !anchor || !text || !*text || !v) return 0;
    const _Dcolor bg = backgroundColor();
    const float A0[3] = {start->x, start->y, start->z}, B0[3] = {anchor->x, anchor->y, anchor->z};
    float A[3], B[3];
    diObjToScr2(A0, A);
    diObjToScr2(B0, B);
    const float d = textDepth(B[2]);
    // The box grows away from the leader's start, so the leader doesn't run through it. With the
    // start at (100, 100) and the anchor at (160, 80), the box begins at x 160 and its top edge is
    // at y 80.
    const bool right = A[0] <= B[0], above = A[1] <= B[1];
    scr::TextLines l;
    if (!l.measure(text, font, size)) return 0;
    const float* box = l.box;
    const float advance = l.advance;
    // The margin counts on both sides: a text box 60 by 16 becomes 70 by 26.
    const float M = 5, W = box[2] - box[0] + 2 * M, H = box[3] - box[1] + 2 * M;
    float bx = right ? B[0] : B[0] - W, by = above ? B[1] : B[1] - H;
    // Subtracting the box minimum brings the text's left edge to the margin. The pen starts at the
    // first line, so three lines with an advance of 18 raise it by 36.
    float tx = bx - box[0] + M, ty = by - box[1] + M + (l.n - 1) * advance;
    DspEntTable& ent = pv->dev.ent;
    i32 res = 0;
    if (scr::pickDevice(pv)) {
        // Device y runs downwards and the quad wants its lower edge measured upwards. In a view
        // 600 high, an anchor at device y 100 gives 500 for a box above it, and 474 for one 26
        // high below it.
        float D[2];
        diObjToDev(B0, D);
        bx = right ? D[0] : D[0] - W;
        by = v->height - (above ? D[1] : D[1] + H);
        const DtexQuadRec q = scr::quad(DwireAt{0, bg.r, bg.g, bg.b, 0, 1}, bx, by, d, W, H);
        if ((res = ent.entTextureQuad2(&q))) return res;
    }
    if (scr::wirePass(pv) || scr::facePass(pv)) {
        if ((res = boxAndFrame(ent, bg, bx, by, d, W, H))) return res;
    }
    if (scr::drawsContent(pv)) {
        // The text projection has its origin at the view's centre, while the box was placed from
        // the corner, so the offset to the centre comes off.
        tx -= v->cx - v->left;
        ty -= v->cy - v->top;
        diShdrOff();
        // The text is 0.0001 nearer than its box, which would otherwise share its depth. The push
        // needs the pop below.
        glFontPushProjection(0, d - 0.0001);
        glFontRenderLines(font, size, l.n, l.lines, tx, ty);
        glFontPopProjection();
    }
    return res;
}

// Centres a box on the anchor with 3 pixels of margin per side: a text 40 by 12 gets 46 by 18.
// Outside picking and the wire and face passes it returns 0 before measuring anything.
i32 diDrawScreenTextBackground(const _Dpt3f* centre, const char* text, const char* font, i32 size) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    const bool pick = scr::pickDevice(pv);
    if (!centre || !text || !v || !(pick || scr::wirePass(pv) || scr::facePass(pv))) return 0;
    const float w = diGetScreenSymbTextWidth(text, font, size);
    scr::TextLines l;
    const float h = l.convert(text) ? l.firstHeight(font, size) : 0.0f;
    const float c[3] = {centre->x, centre->y, centre->z};
    const _Dcolor bg = backgroundColor();
    if (pick) {
        float D[2];
        diObjToDev(c, D);
        // The device position has no depth, so the band's middle, -0.945, is used. Half the height
        // is added before the flip because the lower edge has the larger device y.
        const DtexQuadRec q = scr::quad(DwireAt{0, bg.r, bg.g, bg.b, 0, 1}, D[0] - w / 2 - 3,
                                        v->height - (D[1] + h / 2 + 3), textDepth(0), w + 6, h + 6);
        return pv->dev.ent.entTextureQuad2(&q);
    }
    float s[3];
    diObjToScr2(c, s);
    return boxAndFrame(pv->dev.ent, bg, s[0] - w / 2 - 3, s[1] - h / 2 - 3, textDepth(s[2]), w + 6, h + 6);
}
