// The screen's frame marker: a work-plane frame with a grid of dots or lines, axes with
// labels and an outline, drawn in the frame's own coordinates.
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>

#include "core/frame/frame_extents.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/fonts.h"
#include "disp/glscreen.h"

namespace {

// Positions from `from` every `step` while below `limit`, by index so that a step too small
// for the position's precision still ends.
struct Walk {
    double from, step, limit;
    bool has(double i) const { return from + i * step < limit; }
    double at(double i) const { return from + i * step; }
};

// More rows or columns than a counter holds would never finish drawing.
constexpr double kMaxLines = 2147483647.0;

bool bounded(const Walk& w) { return (w.limit - w.from) / w.step < kMaxLines; }

// Which intersections of a subdivided grid: every d-th row and column, the others, or all.
enum class Dots { major, minor, all };

void dots(const Walk& wx, const Walk& wy, int d, Dots which) {
    const double stride = which == Dots::major ? d : 1;
    glBegin(GL_POINTS);
    for (double j = 0; wy.has(j); j += stride) {
        const bool majorRow = std::fmod(j, d) == 0.0;
        for (double i = 0; wx.has(i); i += stride) {
            if (which == Dots::minor && majorRow && std::fmod(i, d) == 0.0) continue;
            glVertex2d(wx.at(i), wy.at(j));
        }
    }
    glEnd();
}

void gridLines(const DframeExtents& e, const Walk& wx, const Walk& wy) {
    if (!(e.xmax > 0.0 && e.ymax > 0.0)) return;
    glBegin(GL_LINES);
    for (double j = 0; wy.has(j); ++j) {
        glVertex2d(e.xmin, wy.at(j));
        glVertex2d(e.xmax, wy.at(j));
    }
    for (double i = 0; wx.has(i); ++i) {
        glVertex2d(wx.at(i), e.ymin);
        glVertex2d(wx.at(i), e.ymax);
    }
    glEnd();
}

void drawGrid(const DframeRec& f, const DframeSteps& s, const DframeExtents& e) {
    // A zero or unusable spacing has no grid to draw.
    if (!dspFrameWalkable(s.x) || !dspFrameWalkable(s.y)) return;
    const double limX = e.xmax + s.x / 100.0, limY = e.ymax + s.y / 100.0;
    if (s.d > 1) {
        const Walk wx{e.xmin, s.x, limX}, wy{e.ymin, s.y, limY};
        if (!bounded(wx) || !bounded(wy)) return;
        glPointSize(2.0f);
        dots(wx, wy, s.d, Dots::major);
        glPointSize(1.0f);
        dots(wx, wy, s.d, Dots::minor);
    } else {
        const Walk wx{e.xmin + f.offsetX, s.x, limX}, wy{e.ymin + f.offsetY, s.y, limY};
        if (!bounded(wx) || !bounded(wy)) return;
        if (f.gridStyle == 2) {
            gridLines(e, wx, wy);
        } else {
            glPointSize(1.0f);
            dots(wx, wy, 1, Dots::all);
        }
    }
    glPointSize(QmDispPriVars::get()->glAttF);
}

// The label of an axis end, drawn only when the end shows strictly inside the view.
void label(const char (&text)[4], double x, double y, double z) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    // The record gives four bytes; a label that fills them has no terminator of its own.
    char s[5];
    std::memcpy(s, text, 4);
    s[4] = '\0';
    if (!v || !s[0]) return;
    const float p[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    float d[2];
    diObjToDev(p, d);
    const int dx = static_cast<int>(d[0]), dy = static_cast<int>(d[1]);
    if (!(static_cast<int>(v->left) < dx && dx < static_cast<int>(v->right) && static_cast<int>(v->top) < dy &&
          dy < static_cast<int>(v->bottom)))
        return;
    float scr[3];
    diObjToScr(p, scr);
    glFontDispStr(DISP_SYSTEM_FONT, LgDefaultFontSize, s, v->sx * scr[0], v->sy * scr[1], scr[2]);
}

}  // namespace

i32 diGLDevFrameMarker(const DframeRec* frame) {
    if (!frame) return 0;
    const DframeRec& f = *frame;
    const float axisLen = static_cast<float>(f.at.width * 0.014 * f.width);
    const DframeSteps s = dspFrameSteps(f);
    const DframeExtents e = dspFrameExtents(f, s, axisLen);
    if (f.grid) drawGrid(f, s, e);

    const DspDevTable& t = QmDispPubVars::get()->dev.dev;
    if (f.axes) {
        const float x0[2] = {static_cast<float>(e.xmin), 0.0f}, x1[2] = {static_cast<float>(e.xmax), 0.0f};
        t.devObjLine2(0, x0, x1);
        label(f.xLabel, e.xmax, 0.0, 0.0);
        const float y0[2] = {0.0f, static_cast<float>(e.ymin)}, y1[2] = {0.0f, static_cast<float>(e.ymax)};
        t.devObjLine2(0, y0, y1);
        label(f.yLabel, 0.0, e.ymax, 0.0);
    }
    if (f.normalAxis) {
        const float o[3] = {0.0f, 0.0f, 0.0f}, z[3] = {0.0f, 0.0f, axisLen};
        t.devObjLine3(0, o, z);
        label(f.zLabel, 0.0, 0.0, axisLen);
    }
    if (f.outline) {
        const float xa = static_cast<float>(e.xmin), xb = static_cast<float>(e.xmax);
        const float ya = static_cast<float>(e.ymin), yb = static_cast<float>(e.ymax);
        const float rect[10] = {xa, ya, xb, ya, xb, yb, xa, yb, xa, ya};
        const float lo[2] = {xa, ya}, hi[2] = {xb, yb};
        t.devObjPolyline2(1, 5, rect, lo, hi);
    }
    return 0;
}
