// View borders and the frame-timing texts.
#include <charconv>
#include <string>

#include "core/disp_err.h"
#include "core/frame/frame_text.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "disp/frame.h"
#include "disp/output.h"
#include "norx_gl.h"

namespace {
// Passed to dspErr when diDrawVuBorder gets an index outside 0..kMaxViews-1.
constexpr i32 kErrViewIndex = 102;

// Object coordinates of a device point of view v, at view-frame depth z.
_Dpt3f deviceToObject(const DviewRec& v, const _Dmatrix3& obj, float dx, float dy, float z) {
    // Undoes the view's centre and scale. Device y grows downward, hence cy - dy: with cy = 300
    // and sy = 50, dy = 200 gives +2. The scales are divisors, which is why infoText returns early
    // when either is 0.
    double p[3] = {(dx - v.cx) / v.sx, (v.cy - dy) / v.sy, z};
    double w[3];
    for (int r = 0; r < 3; ++r)
        w[r] = v.orient.m[r][0] * p[0] + v.orient.m[r][1] * p[1] + v.orient.m[r][2] * p[2] + v.orient.m[r][3];
    double o[3];
    // Inverts obj by subtracting its translation and multiplying by the transposed 3x3 part. That
    // equals the inverse only while obj is a pure rotation plus translation; with scale in it the
    // text would land elsewhere.
    for (int c = 0; c < 3; ++c)
        o[c] = obj.m[0][c] * (w[0] - obj.m[0][3]) + obj.m[1][c] * (w[1] - obj.m[1][3]) +
               obj.m[2][c] * (w[2] - obj.m[2][3]);
    return _Dpt3f{float(o[0]), float(o[1]), float(o[2])};
}

// Draws one debug line at a device point of the current view.
void infoText(float dx, float dy, const std::string& text) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    if (!v || v->sx == 0 || v->sy == 0) return;
    float z = v->front - v->extent;
    // When extent exceeds front the depth would be negative, so a depth at 80% of front is used
    // instead.
    if (z < 0) z = 0.8f * v->front;
    _Dpt3f at = deviceToObject(*v, pub->mat.obj, float(i32(dx)), float(i32(dy)), z);
    diDrawSysText(&at, 0, text.c_str());
}
}  // namespace

std::string dspFixed(double v, int decimals, int width) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // If the digits do not fit the buffer, the text is empty and is still padded to width. A
    // longer text is never cut: 1.5 with 2 decimals and width 6 gives two blanks and "1.50".
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

std::string dspFpsText(double fps) { return "FPS:" + dspFixed(fps, 3, 0); }

std::string dspFrustumLine(const DviewRec& v, int line) {
    if (line < 3) {
        const double* row = v.orient.m[line];
        return dspFixed(row[0], 2, 6) + ", " + dspFixed(row[1], 2, 6) + ", " + dspFixed(row[2], 2, 6) + ", " +
               dspFixed(row[3], 2, 6) + "\n";
    }
    static const char* const kNames[3] = {" f_dist = ", " b_dist = ", " z_dist = "};
    const float values[3] = {v.front, v.back, v.eye};
    int i = line < 6 ? line - 3 : 2;
    return kNames[i] + dspFixed(values[i], 2, 0);
}

i32 diDrawVuBorder(i32 i, i32 mode) {
    // Index 0 is accepted quietly and draws nothing, so it must be tested before the range check
    // that reports an error.
    if (i == 0) return 0;
    if (i < 0 || i >= kMaxViews) {
        dspErr(kErrViewIndex);
        return 1;
    }
    QmDispPubVars* pub = QmDispPubVars::get();
    if (LgPrintActive || !pub->win) return 0;
    const DviewRec& v = pub->win->views[i];
    if (!v.border) return 0;

    // Depth test, rectangle attributes and draw mode are all changed for the border and put back
    // below. An early return added between here and the end would leak them into later drawing.
    int depth = QmGLDepthTest(0);
    DwireAt saved{};
    diRectGetAttrib(&saved);
    i32 savedMode = pub->drawMode;
    pub->drawMode = mode;
    int entry = v.border == 2 ? kClrBorder2 : v.border == 3 ? kClrHighlight : kClrBorder1;
    const _Dcolor& c = LgColorEnv.colors[entry];
    DwireAt at{0, c.r, c.g, c.b, 0, 1};
    diRectSetAttrib(&at);
    // The rectangle is pulled in by one unit on each side, so the border lies inside the view's
    // own area.
    float lo[2] = {v.left + 1, v.top + 1};
    float hi[2] = {v.right - 1, v.bottom - 1};
    diRect(lo, hi);
    pub->drawMode = savedMode;
    diRectSetAttrib(&saved);
    QmGLDepthTest(depth);
    return 0;
}

i32 diDrawAllBorders() { return 0; }

void diDrawFpsInfo(double fps) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    if (v) infoText(v->right - 100, v->top + 20, dspFpsText(fps));
}

void diDrawFrustumInfo() {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    if (!v) return;
    // Six lines, 20 apart, from top + 40 to top + 140, which keeps them below the FPS text at top
    // + 20.
    for (int line = 0; line < 6; ++line) infoText(v->right - 200, v->top + 40 + 20 * line, dspFrustumLine(*v, line));
}
