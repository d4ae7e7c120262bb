// Screen-space drawing utilities: arrowheads, lines, points, solid markers, icons and text
// boxes given in screen terms, each handed to the entity table as a record of its kind.
#include <cmath>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/fonts.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/screen_utils.h"
#include "disp/vbo.h"
#include "draw/marker_frame.h"
#include "norx_core.h"

// A plain global read at each call, so a change reaches the texts drawn afterwards.
i32 LgDefaultFontSize = 14;

namespace {

// The table is looked up on each call and not kept, so a record goes to the device installed at
// that moment.
DspEntTable& ent() { return QmDispPubVars::get()->dev.ent; }
float symbolScale() { return QmDispPubVars::get()->textScale; }

// The attribute heads of the three forms: none (what is applied already), a colour, a record.
DwireAt applied(u8 style, u8 width) { return DwireAt{1, 0, 0, 0, style, width}; }
DwireAt colored(_Dcolor c, u8 style, u8 width) { return DwireAt{0, c.r, c.g, c.b, style, width}; }

// Narrows to float and writes three consecutive values. Callers pass the address of a record's
// first coordinate, so x, y and z must stay adjacent in those records.
void put(float* out, const _Dpt3d& p) {
    out[0] = static_cast<float>(p.x), out[1] = static_cast<float>(p.y), out[2] = static_cast<float>(p.z);
}

// The direction leads away from the tip: a tip at (10, 0, 0) with direction (-1, 0, 0) gives p0 at
// (9, 0, 0) and p1 at the tip. The size is multiplied by the text scale, so heads grow with the
// symbols.
i32 arrowHead(const DwireAt& at, float size, const _Dpt3d* tip, const _Dpt3d* dir) {
    Darrow3Rec r{};
    r.at = at;
    r.scale = size * symbolScale();
    put(r.p0, _Dpt3d{tip->x + dir->x, tip->y + dir->y, tip->z + dir->z});
    put(r.p1, *tip);
    r.headOnly = 1;
    return ent().entArrow3(LgVBOID_ArrowHead_Standard, &r);
}

i32 line(const DwireAt& at, const _Dpt3d* p0, const _Dpt3d* p1) {
    Dline3Rec r{};
    r.at = at;
    put(&r.x1, *p0);
    put(&r.x2, *p1);
    return ent().entLine3(LgVBOID_Line_Standard, &r);
}

i32 marker(const DwireAt& at, float size, const _Dpt3d* pos, const _Dpt3d* n, const _Dpt3d* x) {
    DsolidRec r{};
    r.at = at;
    r.size = size * symbolScale();
    _Dmatrix3 m;
    diMarkerFrame(pos, n, x, &m);
    // The byte count comes from the record, so r.xf and the matrix must agree in element type and
    // row layout.
    std::memcpy(r.xf, m.m, sizeof r.xf);
    return ent().entMarker3(&r);
}

}  // namespace

// Builds a placement whose columns are the x, y and z axes and the position. A given axis is
// stored at the length the caller passed; only the computed ones are normalised.
void diMarkerFrame(const _Dpt3d* pos, const _Dpt3d* n, const _Dpt3d* x, _Dmatrix3* out) {
    _Dmatrix3& m = *out;
    m = LgIdentMat;
    // The copy of the identity brings its flag along, and the flag must go because a position and
    // axes are written next.
    m.ident = 0;
    m.m[0][3] = pos->x, m.m[1][3] = pos->y, m.m[2][3] = pos->z;
    auto col = [&m](int c, double a, double b, double d) { m.m[0][c] = a, m.m[1][c] = b, m.m[2][c] = d; };
    if (n) col(2, n->x, n->y, n->z);
    if (x) {
        col(0, x->x, x->y, x->z);
    } else {
        // A normal along x, either way and of any length, leaves z x x with nothing: take y.
        const double zy = m.m[1][2], zz = m.m[2][2];
        // The default x axis serves as a helper unless the normal is parallel to it. The test is
        // relative to the normal's x part, so length doesn't matter: (5, 0, 0) takes y as its
        // helper and ends with y = (0, 0, 1) and x = (0, 1, 0).
        if (std::sqrt(zy * zy + zz * zz) <= 1e-12 * std::fabs(m.m[0][2]) || (zy == 0 && zz == 0)) col(0, 0, 1, 0);
    }
    auto cross = [&m](int a, int b, double v[3]) {
        v[0] = m.m[1][a] * m.m[2][b] - m.m[2][a] * m.m[1][b];
        v[1] = m.m[2][a] * m.m[0][b] - m.m[0][a] * m.m[2][b];
        v[2] = m.m[0][a] * m.m[1][b] - m.m[1][a] * m.m[0][b];
    };
    // With neither axis given the identity columns stand, which is how cubes and spheres are
    // placed.
    if (n || x) {
        double y[3];
        cross(2, 0, y);
        diV3Normalize(y);
        col(1, y[0], y[1], y[2]);
    }
    // The helper x need not be perpendicular to the normal, so it is recomputed from y and z. An x
    // from the caller is kept as it is, even when it is not at right angles to n.
    if (!x) {
        double v[3];
        cross(1, 2, v);
        diV3Normalize(v);
        col(0, v[0], v[1], v[2]);
    }
}

i32 diDrawArrowHead(float size, const _Dpt3d* tip, const _Dpt3d* dir) { return arrowHead(applied(0, 1), size, tip, dir); }
i32 diDrawArrowHead(_Dcolor c, float size, const _Dpt3d* tip, const _Dpt3d* dir) {
    return arrowHead(colored(c, 0, 1), size, tip, dir);
}
i32 diDrawArrowHead(const DwireAt* at, float size, const _Dpt3d* tip, const _Dpt3d* dir) {
    return arrowHead(*at, size, tip, dir);
}

// Both integers are ignored here: the line takes the attributes already applied.
i32 diDrawLine(i32, i32, const _Dpt3d* p0, const _Dpt3d* p1) { return line(applied(0, 0), p0, p1); }
i32 diDrawLine(_Dcolor c, i32 width, i32 style, const _Dpt3d* p0, const _Dpt3d* p1) {
    // The caller gives width before style but the record head takes style first. Both are cut to 8
    // bits, so 256 becomes 0.
    return line(colored(c, static_cast<u8>(style), static_cast<u8>(width)), p0, p1);
}
i32 diDrawLine(const DwireAt* at, i32, i32, const _Dpt3d* p0, const _Dpt3d* p1) { return line(*at, p0, p1); }

i32 diDrawPoint(_Dcolor c, i32 width, i32 style, const _Dpt3d* pos) {
    Dpoint3Rec r{};
    r.at = colored(c, static_cast<u8>(style), static_cast<u8>(width));
    put(&r.x, *pos);
    return ent().entPoint3(&r);
}

// The kind travels in the style field of the attribute head.
i32 diDrawMarker(float size, i32 kind, const _Dpt3d* pos, const _Dpt3d* n, const _Dpt3d* x) {
    return marker(applied(static_cast<u8>(kind), 1), size, pos, n, x);
}
i32 diDrawMarker(_Dcolor c, float size, i32 kind, const _Dpt3d* pos, const _Dpt3d* n, const _Dpt3d* x) {
    return marker(colored(c, static_cast<u8>(kind), 1), size, pos, n, x);
}
// The integer kind is ignored in this form; the style inside the caller's record selects the
// marker.
i32 diDrawMarker(const DwireAt* at, float size, i32, const _Dpt3d* pos, const _Dpt3d* n, const _Dpt3d* x) {
    return marker(*at, size, pos, n, x);
}
i32 diDrawMarkerCube(float size, const _Dpt3d* pos) { return marker(applied(5, 1), size, pos, nullptr, nullptr); }
i32 diDrawMarkerCube(_Dcolor c, float size, const _Dpt3d* pos) {
    return marker(colored(c, 5, 1), size, pos, nullptr, nullptr);
}
i32 diDrawMarkerSphere(_Dcolor c, float size, const _Dpt3d* pos) {
    return marker(colored(c, 3, 1), size, pos, nullptr, nullptr);
}

i32 diDrawIcon(i32 number, const _Dpt3d* pos) {
    char name[24];
    // Pads to three digits: 7 gives ICON007.png, 42 gives ICON042.png and 123 gives ICON123.png.
    // Even the longest negative number fits the 24 bytes.
    LuSprintf(name, sizeof name, number < 10 ? "ICON00%d.png" : number < 100 ? "ICON0%d.png" : "ICON%d.png", number);
    // An icon that is not found keeps its bare name: the image then fails to load and
    // nothing is drawn, rather than a path that was never set.
    char path[512];
    if (!DmFileFind(name, path, sizeof path)) LuStrCpy(path, name, sizeof path);
    DballoonRec b{};
    // The record points at the local buffer, so the path is valid only until this function
    // returns.
    b.text = path;
    put(b.pos, *pos);
    b.direction = 1;
    b.imageFlags = 1;
    b.imageHeight = b.imageWidth = 36;
    b.transFlag = 1;
    const _Dcolor c = LgColorEnv.colors[15];
    b.frameAt = DwireAt{0, c.r, c.g, c.b, 0, 1};
    return ent().entBalloon(&b);
}

// The anchor is read without a test and must not be null. The text is passed on by pointer, so it
// has to live through the entity call.
i32 diDrawTextBox(const _Dpt3f* anchor, const char* text, _Dcolor textColor, _Dcolor boxColor) {
    DballoonRec b{};
    b.text = text;
    b.pos[0] = anchor->x, b.pos[1] = anchor->y, b.pos[2] = anchor->z;
    b.direction = 5;
    b.fill = b.frame = b.onTop = 1;
    b.fillColor = boxColor;
    b.textColor = textColor;
    b.font = DISP_SYSTEM_PIX_FONT;
    b.fontSize = LgDefaultFontSize;
    b.frameAt = DwireAt{0, 158, 158, 158, 0, 1};
    return ent().entBalloon(&b);
}
