// The rubber band of a view border while the user drags a divider, a corner, an edge or a
// whole view of the layout.
#include <algorithm>
#include <cmath>

#include "core/util/saturate.h"
#include "disp/QmDispVars.h"
#include "disp/echo.h"
#include "disp/glcontext.h"
#include "disp/glstate.h"
#include "disp/sheets.h"
#include "norx_gl.h"

namespace {

// Applied only when a dragged edge meets or crosses the opposite one, so a narrower view that has
// not crossed is left as it is.
constexpr float kGap = 0.05f;   // the least width a dragged view keeps, as a window fraction

// Edges as window fractions: 0 and 1 are the window's own borders.
struct Frac {
    float x0, x1, y0, y1;
};

// A dragged low edge stays below the high edge, a dragged high edge above the low one.
float lowEdge(float v, float high) { return v >= high ? std::max(high - kGap, 0.0f) : v; }
// With low at 0.5, 0.51 stays, while 0.5 or less becomes 0.55. Near the border the limit of 1
// wins: low at 0.98 gives 1.0.
float highEdge(float v, float low) { return v <= low ? std::min(low + kGap, 1.0f) : v; }

// Works on a copy, so the view record stays unchanged. fx and fy are already fractions, while s is
// in pixels and is divided by the window size here.
Frac dragged(const DviewRec& v, i32 k, float fx, float fy, const float* s, const DwinRec& w) {
    Frac f{v.xmin, v.xmax, v.ymin, v.ymax};
    switch (k) {
        case 4: f.x0 = lowEdge(fx, f.x1), f.y0 = lowEdge(fy, f.y1); break;
        case 5: f.x0 = lowEdge(fx, f.x1), f.y1 = highEdge(fy, f.y0); break;
        case 6: f.x1 = highEdge(fx, f.x0), f.y0 = lowEdge(fy, f.y1); break;
        case 7: f.x1 = highEdge(fx, f.x0), f.y1 = highEdge(fy, f.y0); break;
        case 8: f.x0 = lowEdge(fx, f.x1); break;
        case 9: f.x1 = highEdge(fx, f.x0); break;
        case 10: f.y0 = lowEdge(fy, f.y1); break;
        case 11: f.y1 = highEdge(fy, f.y0); break;
        default: {
            // diBorder lets only 12 through to here. Without a start point the shift is zero and
            // the view keeps its place.
            float dx = s ? fx - s[0] / w.width : 0.0f, dy = s ? fy - s[1] / w.height : 0.0f;
            // Limits the shift, not the edges, so the view keeps its size: at y0 0.5 and y1 0.9 a
            // dy of 0.3 becomes 0.1.
            dy = std::clamp(dy, -f.y0, 1.0f - f.y1);
            dx = std::clamp(dx, -f.x0, 1.0f - f.x1);
            f = Frac{f.x0 + dx, f.x1 + dx, f.y0 + dy, f.y1 + dy};
            break;
        }
    }
    return f;
}

}  // namespace

void diBorder(i32 layout, i32 k, const float* s, const float* c) {
    if (!c) return;
    // Below 4 only 2 and 3 pass, the vertical and the horizontal divider.
    if (k < 4 && (layout < 1 || layout > 5 || k < 2)) return;
    if (k >= 4 && (layout > 5 || k > 12)) return;
    QmDispPubVars* pv = QmDispPubVars::get();
    const DwinRec* w = pv->win;
    if (!w || w->width <= 0 || w->height <= 0) return;
    // Corners, edges and moves edit the layout work view; unset (-1), there is none to draw.
    const i32 work = w->layoutWorkView;
    if (k >= 4 && (work < 0 || work >= kMaxViews)) return;

    ddSetPixelMapping(1, 1);
    // The returned state is handed back after drawing, so the caller's scissor setting survives.
    const int scissor = QmGLScissorTest(0);
    DwireAt at;
    diEchoGetAttrib(&at);
    DspDevTable& t = pv->dev.dev;
    t.devSetAttrib(&at);
    if (k == 2) {
        const i32 e = layout == 4 ? dspTruncI32(w->views[2].height) : w->height;
        const i32 a[2] = {dspTruncI32(c[0]), 0}, b[2] = {dspTruncI32(c[0]), e};
        t.devLineDev(a, b);
    } else if (k == 3) {
        const i32 b0 = layout == 2 ? dspTruncI32(w->views[1].width) : 0;
        const i32 a[2] = {b0, dspTruncI32(c[1])}, b[2] = {w->width, dspTruncI32(c[1])};
        t.devLineDev(a, b);
    } else {
        const float fx = std::clamp(c[0] / w->width, 0.0f, 1.0f), fy = std::clamp(c[1] / w->height, 0.0f, 1.0f);
        const Frac f = dragged(w->views[work], k, fx, fy, s, *w);
        // The 1 added or taken off after rounding puts the band inside the view. A width of 1000,
        // x 0 and fractions 0.25 to 1 give left 250 and right 999, so l is 251 and r 998.
        double left = double(w->width) * f.x0 + w->x, right = double(w->width - 1) * f.x1 + w->x;
        double low = double(w->height) * f.y0 + w->y, high = double(w->height - 1) * f.y1 + w->y;
        if (left >= 10) left = std::ceil(left);
        else right = std::floor(right);
        if (low >= 10) low = std::ceil(low);
        else high = std::floor(high);
        const i32 l = dspTruncI32(left) + 1, r = dspTruncI32(right) - 1;
        const i32 lo = dspTruncI32(low) + 1, hi = dspTruncI32(high) - 1;
        i32(*o)[2] = pv->echo.outline;
        const i32 pts[5][2] = {{l, lo}, {r, lo}, {r, hi}, {l, hi}, {l, lo}};
        for (int i = 0; i < 5; ++i) o[i][0] = pts[i][0], o[i][1] = pts[i][1];
        t.devPolylineDev(5, &o[0][0]);
    }
    if (QmDispPriVars::get()->gl.pixMapDepth > 0) ddRestoreMapping();
    QmGLScissorTest(scissor);
    diFlushLog();
}
