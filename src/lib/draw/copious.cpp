// The copious-data decoder: a flat drawing coded as a float stream, drawn primitive by
// primitive through the entity table so that every device sees it.
#include <cmath>
#include <cstring>

#include "core/copious/copious_walk.h"
#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/dr.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/passes.h"
#include "disp/util.h"
#include "draw/dr_common.h"
#include "gl/state/stencil_mask.h"
#include "norx_gl.h"

namespace {

// Size of the stack array of loop counts in polygon(). A polygon of 24 loops is drawn, one of 25
// is stepped over without an error.
constexpr int kMaxLoops = 24;

// Lives for one record. run() reads the primitive count from the first float, copPrim() finds each
// primitive and prim() acts on its code. The record members double as the current drawing state: a
// colour code rewrites their attributes, so it holds for the primitives after it, and a positive
// result_ ends the walk.
class Decoder {
public:
    // The record's own attributes are the starting state of every kind of primitive. A word of
    // zero or less gives no length, so copPrim() then gets kCopUnbounded as its limit.
    Decoder(QmDispPubVars* pv, const DcopiousRec* r)
        : pv_(pv), ent_(pv->dev.ent), rec_(r), s_(r->data), len_(r->word > 0 ? r->word : kCopUnbounded) {
        const DwireAt& at = r->at;
        poly_.at = triag_.at = circle_.at = arc_.at = pline_.at = line_.at = point_.at = at;
        pline_.kind = 1;
    }

    i32 run();

private:
    // Gate for points, lines, polylines, polygons, circles and arcs. Triangles, stencil masks and
    // images do not ask it, so they are handled in other passes too.
    bool wire() const { return devCode() == 1 || pv_->pass.passKind == 2; }
    i32 devCode() const { return pv_->dev.devCode; }
    // A slot's answer: in pick modes inside and outside every primitive is tested, and the
    // extents device measures the whole stream whatever its slots answer.
    void answer(i32 r) {
        // An answer that counts is stored as 1, which ends the loop in run() before the next
        // primitive. One that does not count is dropped and the walk goes on.
        if (r && devCode() != 5 && drHitStops(pv_->pick.mode)) result_ = 1;
    }
    void bad() {
        if (!logged_) dspErr(204);
        logged_ = true;
    }
    float v(int64_t i) const { return s_[i]; }
    // Keeps the low eight bits only, so 300 becomes 44.
    u8 byte(int64_t i) const { return static_cast<u8>(copInt(v(i))); }

    void setColor(u8 r, u8 g, u8 b);
    void paletteColor(const CopPrim& p, bool withStyle);
    void polygon(const CopPrim& p);
    void markedPoint(float x, float y);
    void orient(const CopPrim& p);
    void stencilMask(const CopPrim& p);
    bool image(const CopPrim& p);
    void prim(const CopPrim& p);

    QmDispPubVars* pv_;
    DspEntTable& ent_;
    const DcopiousRec* rec_;
    const float* s_;
    int64_t len_;
    Dpoly2Rec poly_{};
    Dtriag2Rec triag_{};
    Dcircle2Rec circle_{};
    Darc2Rec arc_{};
    Dpline2Rec pline_{};
    Dline2Rec line_{};
    DpointRec point_{};
    // Set by code 14 and only handed to the colour hook; -1 means that the stream has not chosen
    // one yet.
    i32 selector_ = -1;
    // Matrices pushed by this decoder and not yet popped. Code 17 pops only while this is positive
    // and run() pops the rest, so the caller's matrix is on top again at the end.
    i32 pushes_ = 0;
    i32 result_ = 0;
    bool logged_ = false;
    bool allocFailed_ = false;
};

void Decoder::setColor(u8 r, u8 g, u8 b) {
    // All seven records change together because the next primitive may use any of them. Images and
    // marked points take their attributes from rec_->at and are not recoloured.
    for (DwireAt* a : {&poly_.at, &triag_.at, &circle_.at, &arc_.at, &pline_.at, &line_.at, &point_.at}) {
        a->red = r;
        a->green = g;
        a->blue = b;
    }
}

void Decoder::paletteColor(const CopPrim& p, bool withStyle) {
    u8 k = byte(p.vals), style = 0, width = 0;
    if (withStyle) {
        style = byte(p.vals + 1);
        width = byte(p.vals + 2);
    }
    // The hook gets pointers, so it can replace the index, style and width before they are used;
    // without a style it gets null for the last two.
    LgDspPtrs.dspColorHook(selector_, &k, withStyle ? &style : nullptr, withStyle ? &width : nullptr);
    // An index above 20 is split into two values: the first is used unless it is zero, then the
    // second.
    if (k > 20) {
        u8 pal, val;
        diDecodeClr2in1(&pal, &val, k);
        k = pal ? pal : val;
    }
    // An index outside the table leaves the colour as it was, but the style and width below still
    // take effect.
    if (k < kColorCount) {
        const _Dcolor c = LgColorEnv.colors[k];
        setColor(c.r, c.g, c.b);
    }
    if (withStyle)
        for (DwireAt* a : {&poly_.at, &triag_.at, &circle_.at, &arc_.at, &pline_.at, &line_.at, &point_.at}) {
            a->style = style;
            a->width = width;
        }
}

void Decoder::polygon(const CopPrim& p) {
    // Layout: the loop count m, then m point counts, then the points. With m = 2 the counts are at
    // vals + 1 and vals + 2 and the points start at vals + 3.
    const int64_t m = copInt(v(p.vals));
    if (m > kMaxLoops) return;
    i32 counts[kMaxLoops];
    for (int64_t i = 0; i < m; ++i) counts[i] = copInt(v(p.vals + 1 + i));
    poly_.contours = static_cast<i32>(m);
    // This points into the stack frame, so it is good only during the entPoly2 call below. Other
    // users of poly_ may read its attributes, not its counts.
    poly_.counts = counts;
    poly_.pts = s_ + p.vals + 1 + m;
    answer(ent_.entPoly2(&poly_));
}

// Two filled squares, grey under blue, that stay the same size in pixels.
void Decoder::markedPoint(float x, float y) {
    const DviewRec* vu = pv_->curVu;
    // Written as a negation so that a NaN scale is refused along with zero and negative ones; the
    // divisions below need a positive scale.
    if (!vu || !(vu->sx > 0)) return;
    const i32 four = 4;
    const struct {
        float half;
        // Half sides in drawing units: at a scale of 2 they are 2.0 and 1.5. The larger square
        // goes first, so a grey rim stays visible around the blue one.
        u8 r, g, b;
    } squares[2] = {{4.0f / vu->sx, 91, 91, 91}, {3.0f / vu->sx, 0, 127, 255}};
    for (const auto& q : squares) {
        const float pts[8] = {x - q.half, y - q.half, x + q.half, y - q.half, x + q.half, y + q.half, x - q.half, y + q.half};
        const Dpoly2Rec sq{DwireAt{rec_->at.flags, q.r, q.g, q.b, 1, 1}, 1, &four, pts};
        // Does not go through answer(), so a hit counts whatever the pick mode is. The second
        // square is still sent after a hit on the first.
        if (ent_.entPoly2(&sq) && devCode() != 5) result_ = 1;
    }
}

// Mirrors text so that it reads from the left and from above, whichever way the view turns.
void Decoder::orient(const CopPrim& p) {
    // Mode 0 tests for both upside down and seen from behind, mode 1 only for behind, mode 2 only
    // for upside down. The values after it are the text angle in radians and the point that stays
    // fixed.
    const i32 mode = copInt(v(p.vals));
    const double a = v(p.vals + 1);
    const float px = v(p.vals + 2), py = v(p.vals + 3);
    _Dmatrix3 G = LgIdentMat, F = LgIdentMat, T = LgIdentMat;
    const float o[3] = {0, 0, 0};
    float d0[2], s0[3];
    diObjToDev(o, d0);
    diObjToScr(o, s0);
    bool upside = false;
    if (mode == 0 || mode == 2) {
        const float up[3] = {static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)), 0};
        float d1[2];
        diObjToDev(up, d1);
        if (d1[1] > d0[1]) {
            upside = true;
            const float nx = static_cast<float>(-std::sin(a)), ny = static_cast<float>(std::cos(a));
            // Mirror in the text's baseline through (px, py), with n the unit normal and d its
            // distance from the origin. For angle 0 and point (5, 3), n is (0, 1) and d is 3, so y
            // becomes 6 - y: 3 stays and 4 goes to 2.
            const float d = nx * px + ny * py;
            F.ident = 0;
            F.m[0][0] = 1 - 2 * nx * nx;
            F.m[0][1] = F.m[1][0] = -2 * nx * ny;
            F.m[1][1] = 1 - 2 * ny * ny;
            F.m[0][3] = 2 * d * nx;
            F.m[1][3] = 2 * d * ny;
        }
    }
    bool cross = upside;
    if (mode == 0 || mode == 1) {
        const float z[3] = {0, 0, 1};
        float s1[3];
        diObjToScr(z, s1);
        // Upside down from the front needs both mirrors, which make a half turn and keep the
        // letters readable. Upside down from behind needs only the first, and upright from behind
        // only the second.
        cross = upside != (s0[2] > s1[2]);
    }
    if (cross) {
        // Here the normal runs along the text, so the mirror line stands across it at the same
        // point. For angle 0 and point (5, 3), x becomes 10 - x.
        const double nx = -std::cos(a), ny = -std::sin(a);
        const double d = nx * px + ny * py;
        G.ident = 0;
        G.m[0][0] = 1 - 2 * nx * nx;
        G.m[0][1] = G.m[1][0] = -2 * nx * ny;
        G.m[1][1] = 1 - 2 * ny * ny;
        G.m[0][3] = 2 * d * nx;
        G.m[1][3] = 2 * d * ny;
    }
    // The two mirror lines cross at right angles in the fixed point, so the order of the factors
    // makes no difference beyond rounding.
    diMultMat(&G, &F, &T);
    T.ident = 0;
    const double(&m)[3][4] = T.m;
    const bool ident = std::fabs(m[0][0] - 1) < 1e-12 && std::fabs(m[1][1] - 1) < 1e-12 &&
                       std::fabs(m[2][2] - 1) < 1e-12 && std::fabs(m[0][3]) < 1e-12 && std::fabs(m[1][3]) < 1e-12 &&
                       std::fabs(m[2][3]) < 1e-12;
    // Only a push that succeeded is counted; counting a refused one would later pop a matrix of
    // the caller.
    if (!ident && diMatPush(&T) == 0) ++pushes_;
}

void Decoder::stencilMask(const CopPrim& p) {
    const i32 c = devCode();
    if (c != 0 && c != 4 && c != 5 && c != 8) return;
    glStencilMaskBegin(pv_->pass.copStencilClear != 0);
    // The request to clear is used up by the first mask, so later masks pass false until the flag
    // is set again.
    pv_->pass.copStencilClear = 0;
    // Written as one loop of four points; any other form draws nothing.
    if (copInt(v(p.vals)) == 1 && copInt(v(p.vals + 1)) == 4) {
        const i32 four = 4;
        const Dpoly2Rec loop{poly_.at, 1, &four, s_ + p.vals + 2};
        // The answer is ignored: a mask is never a hit and does not end the stream.
        ent_.entPoly2(&loop);
    }
    glStencilMaskEnd();
}

// False when the name cannot be had: the decoder ends then.
bool Decoder::image(const CopPrim& p) {
    const int64_t n = copInt(v(p.vals));
    char* name = nullptr;
    if (LuMemAlloc(static_cast<size_t>(n) + 1, &name)) return false;
    for (int64_t i = 0; i < n; ++i) name[i] = static_cast<char>(byte(p.vals + 1 + i));
    name[n] = '\0';
    // Past the length and the characters come x, y, width and height; for a name of three
    // characters they start at vals + 4.
    const int64_t q = p.vals + 1 + n;
    // A name that starts with a bar draws neither picture nor frame, yet counts as success, so the
    // walk continues.
    if (name[0] != '|') {
        const float x = v(q), y = v(q + 1), w = v(q + 2), h = v(q + 3);
        DtexQuad3Rec quad{};
        quad.at = rec_->at;
        quad.at.style = 254;
        quad.at.width = 255;
        quad.opacity = 1.0f;
        quad.transFlag = 0;
        quad.place = LgIdentMat;
        quad.place.ident = 0;
        quad.place.m[0][3] = x;
        quad.place.m[1][3] = y;
        quad.quadMode = 4;
        quad.image = name;
        quad.width = w;
        quad.height = h;
        quad.texScaleU = quad.texScaleV = 1.0;
        // The first corner is repeated, since the frame polyline needs a fifth point to close the
        // rectangle.
        const float box[10] = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
        if (pv_->pass.passKind == 3) {
            answer(ent_.entTextureQuad3(&quad));
        } else if (devCode() == 1 || devCode() == 8) {
            const i32 five = 5;
            DwireAt at = rec_->at;
            at.flags = 1;
            const Dpoly2Rec r{at, 1, &five, box};
            answer(ent_.entPoly2(&r));
        }
        if (rec_->at.flags & 2) {
            const _Dcolor c = LgDspPtrs.dspFrameColor(nullptr);
            Dpline2Rec frame{};
            frame.at = DwireAt{rec_->at.flags, c.r, c.g, c.b, 0, 3};
            frame.kind = 1;
            frame.count = 5;
            frame.pts = box;
            answer(ent_.entPline2(&frame));
        }
    }
    // Must come after the entity calls, because quad.image points at this buffer.
    LuMemFree(&name);
    return true;
}

void Decoder::prim(const CopPrim& p) {
    const int64_t a = p.vals;
    switch (p.type) {
        case 1:
            if (!wire()) break;
            point_.x = v(a), point_.y = v(a + 1);
            answer(ent_.entPoint(&point_));
            break;
        case 2:
            if (!wire()) break;
            line_.x1 = v(a), line_.y1 = v(a + 1), line_.x2 = v(a + 2), line_.y2 = v(a + 3);
            answer(ent_.entLine2(0, &line_));
            break;
        case 3:
            if (!wire()) break;
            QmGLStencilTest(0);
            pline_.count = copInt(v(a));
            pline_.pts = s_ + a + 1;
            answer(ent_.entPline2(&pline_));
            break;
        case 4:
            if (wire()) polygon(p);
            break;
        case 5: case 20: case 22:
            if (!wire()) break;
            // Code 5 is the open circle; 20 and 22 both draw a filled one.
            circle_.fill = p.type == 5 ? 0 : 1;
            circle_.cx = v(a), circle_.cy = v(a + 1), circle_.radius = v(a + 2);
            answer(ent_.entCircle2(0, &circle_));
            break;
        case 6:
            if (!wire()) break;
            arc_.cx = v(a), arc_.cy = v(a + 1), arc_.radius = v(a + 2), arc_.start = v(a + 3), arc_.end = v(a + 4);
            answer(ent_.entArc2(0, &arc_));
            break;
        case 8: setColor(byte(a), byte(a + 1), byte(a + 2)); break;
        case 9: paletteColor(p, false); break;
        case 12: paletteColor(p, true); break;
        case 14: selector_ = byte(a); break;
        case 15:
            if (pv_->pass.passKind == 2) markedPoint(v(a), v(a + 1));
            break;
        case 16: orient(p); break;
        case 17:
            // A pop without a push of this decoder is ignored, which protects the caller's matrix.
            if (pushes_ > 0) {
                diMatPop();
                --pushes_;
            }
            break;
        case 18: stencilMask(p); break;
        case 21:
            triag_.prim = copInt(v(a));
            triag_.count = copInt(v(a + 1));
            triag_.pts = s_ + a + 2;
            answer(ent_.entTriag2(&triag_));
            break;
        case 28:
            if (!image(p)) {
                allocFailed_ = true;
                // Set directly and not through answer(), so a failed allocation is reported on
                // every device and in every pick mode.
                result_ = 1;
            }
            break;
        default: break;   // 7, 10, 11, 13 and unknown codes are stepped over
    }
}

i32 Decoder::run() {
    const bool mask = pv_->pass.copStencilMask != 0;
    if (mask) diStencilMode(-2);
    const float c = len_ == 0 ? 0.0f : v(0);
    if (!std::isfinite(c)) bad();
    // The fraction is dropped and the count is capped. The float constant rounds up to 2147483648,
    // which int64_t holds but i32 would not.
    const int64_t count = std::isfinite(c) && c > 0 ? static_cast<int64_t>(std::fmin(c, 2147483647.0f)) : 0;
    int64_t pos = 1;
    for (int64_t i = 0; i < count && result_ <= 0; ++i) {
        CopPrim p;
        if (!copPrim(s_, len_, pos, &p)) {
            bad();
            break;
        }
        // Moves on before the image filter, so a filtered primitive is still stepped over.
        pos = p.vals + p.count;
        // Selector changes stay active in an images-only pass; colours, matrices and all else are
        // passed by.
        if (pv_->pass.copImagesOnly == 1 && p.type != 14 && p.type != 28) continue;
        prim(p);
        if (allocFailed_) break;
    }
    if (mask) diStencilEnd();
    // Also reached after an early end, when the stream's own pops were not read.
    for (; pushes_ > 0; --pushes_) diMatPop();
    return result_;
}

}  // namespace

i32 drCopious2(const DcopiousRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    // A skipped pass, a null record and a null stream all answer 0, the same as no hit.
    if (drSkip(pv) || !r || !r->data) return 0;
    return Decoder(pv, r).run();
}
