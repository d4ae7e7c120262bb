// Pieces the screen-space composites share: the device tests, the 2D records they hand to
// the entity table and the slot-10 swap around single slot calls.
#pragma once
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "disp/shaders.h"

namespace scr {

inline bool pickDevice(const QmDispPubVars* pv) {
    return pv->dev.devCode == kDspDevPick || pv->dev.devCode == kDspDevPickVar;
}
// A pick or extents device is installed.
inline bool queryDevice(const QmDispPubVars* pv) { return pickDevice(pv) || pv->dev.devCode == kDspDevExtent; }
// Content (images and text) is drawn only for the eye.
inline bool drawsContent(const QmDispPubVars* pv) { return !queryDevice(pv) && pv->drawMode == 1; }
inline bool facePass(const QmDispPubVars* pv) { return pv->pass.passKind == 3; }
inline bool wirePass(const QmDispPubVars* pv) { return pv->pass.passKind == 2; }

// A 2D quad at a corner in screen pixels.
inline DtexQuadRec quad(const DwireAt& at, float x, float y, float z, double w, double h) {
    DtexQuadRec q{};
    q.at = at;
    q.at.width = 1;
    q.x = x, q.y = y, q.z = z;
    q.opacity = 1.0f;
    q.width = w, q.height = h;
    return q;
}

// A polyline of float pairs with the box the screen entries want.
inline Dpline2Rec pline(const DwireAt& at, i32 n, const float* pts, float w, float h) {
    Dpline2Rec r{};
    r.at = at;
    r.kind = 1;
    r.count = n;
    r.lo[0] = -w, r.lo[1] = -h, r.hi[0] = w, r.hi[1] = h;
    r.pts = pts;
    return r;
}

// The screen shaders draw the records that follow in pixels from the view's lower-left
// corner at a depth; below level 20 the screen draws them under the text projection.
void screenShader(PkDi::LeShaderType kind, float depth);
// Ends what screenShader began; entity: the entity shader's switch, else the plain one.
void screenShaderOff(bool entity);

// The UTF-16 lines of a text with their box and line advance; freed with the object.
struct TextLines {
    TextLines() = default;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;
    ~TextLines();
    bool convert(const char* text);
    // Converts and measures; false when either fails.
    bool measure(const char* text, const char* font, i32 size);
    // Height of the first line's box, 0 without lines.
    float firstHeight(const char* font, i32 size) const;
    i32 n = 0;
    char16_t** lines = nullptr;
    float box[4] = {0, 0, 0, 0};   // x min, y min, x max, y max
    float advance = 0;
};

// The image quad of a balloon: its name, mode and colour, and for a translucent image the lit
// face attributes and 0.99 opacity.
void balloonImage(QmDispPubVars* pv, const DballoonRec& r, DtexQuadRec& q);

// Runs one slot call while the host's slot 10 answers 0, then puts the host's entry back.
template <class F>
i32 withoutHilite(F call) {
    const auto saved = LgDspPtrs.dspHiliteQuery;
    LgDspPtrs.dspHiliteQuery = DspPtrs{}.dspHiliteQuery;
    const i32 r = call();
    LgDspPtrs.dspHiliteQuery = saved;
    return r;
}

}  // namespace scr
