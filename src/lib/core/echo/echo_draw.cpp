// The library's own echoes, drawn in whole device pixels through the device table.
#include "core/echo/echo_internal.h"
#include "disp/QmDispVars.h"
#include "disp/echo.h"
#include "disp/glcontext.h"
#include "disp/layouts.h"
#include "disp/pick.h"

namespace {

// Draws the pick box, the cross-hair and the rubber rectangle as lines on integer device pixels.
// Each drawing entry first hands its line attributes to the device, because the device keeps
// whatever was set last, then truncates its float coordinates, sends the points and flushes. The
// box and the cross-hair share one attribute record and the rectangle has its own; both records
// serve the whole process.
DwireAt gEchoAt = {};   // set by start-up
DwireAt gRectAt = {};
i32 gLastRect[4] = {};

DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

// Truncation towards zero, as the integer-pixel entries expect.
i32 px(float v) { return static_cast<i32>(v); }

void crossAt(const float* p) {
    const DviewRec& v0 = QmDispPubVars::get()->win->views[0];
    dev().devSetAttrib(&gEchoAt);
    // Truncation makes 120.9 into 120 and -0.5 into 0.
    const i32 y = px(p[1]), x = px(p[0]);
    const i32 a[2] = {px(v0.left), y}, b[2] = {px(v0.right), y};
    dev().devLineDev(a, b);
    const i32 c[2] = {x, px(v0.top)}, d[2] = {x, px(v0.bottom)};
    dev().devLineDev(c, d);
}

}  // namespace

const i32* diEchoLastRect() { return gLastRect; }

i32 diEchoSetAttrib(const DwireAt* rec) {
    gEchoAt = *rec;
    return 0;
}

i32 diEchoGetAttrib(DwireAt* out) {
    *out = gEchoAt;
    return 0;
}

i32 diRectSetAttrib(const DwireAt* rec) {
    gRectAt = *rec;
    return 0;
}

i32 diRectGetAttrib(DwireAt* out) {
    *out = gRectAt;
    return 0;
}

// The box drawn is exactly the pick rectangle that the next pick uses.
i32 diAper(const float* centre) {
    QmDispPubVars* pv = QmDispPubVars::get();
    dev().devSetAttrib(&gEchoAt);
    diSetPickCenter(centre);
    // Read after diSetPickCenter, which has just placed the rectangle around the new centre.
    const DspPickVars& r = pv->pick;
    const i32 x0 = px(r.xmin), x1 = px(r.xmax), y0 = px(r.ymin), y1 = px(r.ymax);
    const i32 pts[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int i = 0; i < 5; ++i) {
        pv->echo.outline[i][0] = pts[i][0];
        pv->echo.outline[i][1] = pts[i][1];
    }
    dev().devPolylineDev(5, &pv->echo.outline[0][0]);
    diFlushLog();
    return 0;
}

// The cross-hair spans view 0's pixel edges whichever view is active.
i32 diCross(const float* p) {
    diPntVuAct(p);
    crossAt(p);
    diFlushLog();
    return 0;
}

// Differs from diCross in leaving out the diPntVuAct call.
i32 diCrossExpt(const float* p) {
    crossAt(p);
    diFlushLog();
    return 0;
}

i32 diRect(const float* c1, const float* c2) {
    QmDispPubVars* pv = QmDispPubVars::get();
    dev().devSetAttrib(&gRectAt);
    // Ordered as floats first, then truncated.
    const i32 xl = px(c1[0] < c2[0] ? c1[0] : c2[0]), xh = px(c1[0] < c2[0] ? c2[0] : c1[0]);
    const i32 yl = px(c1[1] < c2[1] ? c1[1] : c2[1]), yh = px(c1[1] < c2[1] ? c2[1] : c1[1]);
    // Recorded before the early return, so diEchoLastRect also reports a rectangle too small to
    // draw.
    gLastRect[0] = xl;
    gLastRect[1] = xh;
    gLastRect[2] = yl;
    gLastRect[3] = yh;
    // Corners inside one pixel draw nothing: (10.2, 5.1) and (10.9, 5.8) both become (10, 5).
    if (xl == xh && yl == yh) return 0;
    i32(*o)[2] = pv->echo.outline;
    i32 n = 5;
    // A rectangle without width or height is sent as a single two-point line, since a closed loop
    // would run over the same pixels twice.
    if (xl == xh) {
        o[0][0] = xl, o[0][1] = yl, o[1][0] = xl, o[1][1] = yh;
        n = 2;
    } else if (yl == yh) {
        o[0][0] = xl, o[0][1] = yl, o[1][0] = xh, o[1][1] = yl;
        n = 2;
    } else {
        const i32 pts[5][2] = {{xl, yl}, {xh, yl}, {xh, yh}, {xl, yh}, {xl, yl}};
        for (int i = 0; i < 5; ++i) o[i][0] = pts[i][0], o[i][1] = pts[i][1];
    }
    dev().devPolylineDev(n, &o[0][0]);
    diFlushLog();
    return 0;
}
