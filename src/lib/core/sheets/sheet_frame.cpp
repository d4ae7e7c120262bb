// The sheet frame echo: the paper, its printable area and the plot offset about a point.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/echo.h"
#include "disp/glcontext.h"
#include "disp/matrix.h"
#include "disp/module.h"
#include "disp/plot.h"
#include "disp/sheets.h"
#include "norx_core.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The order of the fields matters: diSheet passes the address of xmin as an array of four floats,
// which diInqSheetLim fills as x min, x max, y min, y max.
struct Rect {
    float xmin, xmax, ymin, ymax;
};

DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

// Goes through whole pixels, so edges that nearly coincide can come out a pixel apart; near allows
// for that.
void toDevice(const float p[2], float out[2]) {
    i32 d[2];
    diPlnToDev(p, d);
    out[0] = static_cast<float>(d[0]);
    out[1] = static_cast<float>(d[1]);
}

// Rotates a rectangle's two corners about c and maps them to device pixels.
void place(Rect& r, const float c[2], double rot) {
    float pts[4] = {r.xmin, r.ymin, r.xmax, r.ymax};
    // Two opposite corners are enough for quarter turns, where the sides stay parallel to the
    // axes. A rotation of zero or less leaves the rectangle unturned.
    if (rot > 0) diRotAboutPt(-rot * kPi / 180.0, c, 2, pts, pts);
    float a[2], b[2];
    toDevice(pts, a);
    toDevice(pts + 2, b);
    // The corners are not sorted again, so after a turn or a flipped axis xmin or ymin may be the
    // larger value. The names then mean first and second corner, which is why diSheet picks its
    // label corners by rotation.
    r = Rect{a[0], b[0], a[1], b[1]};
}

void outline(const Rect& r) {
    const float pts[10] = {r.xmin, r.ymin, r.xmax, r.ymin, r.xmax, r.ymax, r.xmin, r.ymax, r.xmin, r.ymin};
    dev().devPolyline2(5, pts);
}

void label(float x, float y, i32 msg) {
    const float p[2] = {x, y};
    dev().devText2(p, LuMsg(LuDispMsgID(), msg));
}

bool near(float a, float b) { return std::fabs(a - b) <= 1.0f; }

bool inset(const Rect& in, const Rect& out) {
    return !near(in.xmin, out.xmin) || !near(in.xmax, out.xmax) || !near(in.ymin, out.ymin) || !near(in.ymax, out.ymax);
}

// The edges of the printable area that lie away from the paper's.
void insetEdges(const Rect& p, const Rect& i) {
    auto line = [](float x1, float y1, float x2, float y2) {
        const float a[2] = {x1, y1}, b[2] = {x2, y2};
        dev().devLine2(a, b);
    };
    // Edges within a pixel of the paper's are left out, as the paper's outline already shows them.
    if (!near(i.ymin, p.ymin)) line(i.xmin, i.ymin, i.xmax, i.ymin);
    if (!near(i.xmax, p.xmax)) line(i.xmax, i.ymin, i.xmax, i.ymax);
    if (!near(i.ymax, p.ymax)) line(i.xmax, i.ymax, i.xmin, i.ymax);
    if (!near(i.xmin, p.xmin)) line(i.xmin, i.ymax, i.xmin, i.ymin);
}

}  // namespace

// Each output may be null. On failure 1 is returned before anything is written.
i32 diInqSheetLim(const float* c, float* paper, float* printable, float* paperOff, float* printableOff) {
    const DplotParam& pp = LgPlotParam;
    // Millimetres on paper per plane unit: a paper 200 mm wide at kx = 2 spans 100 units.
    const double kx = pp.plotScale * pp.factorX, ky = pp.plotScale * pp.factorY;
    // Without a scale (the plot parameters are zero until the host sets them) there is no sheet.
    if (!c || !(std::fabs(kx) > 0) || !(std::fabs(ky) > 0) || !std::isfinite(kx) || !std::isfinite(ky)) return 1;
    const double w = pp.useCustomPaper ? pp.customWidthMm : pp.paperWidthMm;
    const double h = pp.useCustomPaper ? pp.customHeightMm : pp.paperHeightMm;
    // Any one of the three switches brings in all four margins.
    const bool margins = pp.marginOn || pp.marginOn2 || pp.marginOn3;
    const double top = margins ? pp.marginTop : 0, bottom = margins ? pp.marginBottom : 0;
    const double left = margins ? pp.marginLeft : 0, right = margins ? pp.marginRight : 0;

    float p[3];
    diRdevToPln(c, p);
    Rect P{static_cast<float>(p[0] - w / 2 / kx), static_cast<float>(p[0] + w / 2 / kx),
           static_cast<float>(p[1] - h / 2 / ky), static_cast<float>(p[1] + h / 2 / ky)};
    Rect I{static_cast<float>(P.xmin + left / kx), static_cast<float>(P.xmax - right / kx),
           static_cast<float>(P.ymin + bottom / ky), static_cast<float>(P.ymax - top / ky)};
    const float ox = static_cast<float>(pp.offsetX), oy = static_cast<float>(pp.offsetY);
    // The offset is taken off in plane units, without the scale, and before the rotation, so the
    // shift turns with the sheet.
    Rect PO{P.xmin - ox, P.xmax - ox, P.ymin - oy, P.ymax - oy};
    Rect IO{I.xmin - ox, I.xmax - ox, I.ymin - oy, I.ymax - oy};
    const double rot = pp.plotRotation;
    // All four turn about the same point, which keeps their positions relative to each other.
    place(I, p, rot);
    place(P, p, rot);
    place(IO, p, rot);
    place(PO, p, rot);
    auto put = [](float* out, const Rect& r) {
        if (!out) return;
        out[0] = r.xmin, out[1] = r.xmax, out[2] = r.ymin, out[3] = r.ymax;
    };
    put(paper, P);
    put(printable, I);
    put(paperOff, PO);
    put(printableOff, IO);
    return 0;
}

void diSheet(const float* c) {
    DwireAt at;
    diEchoGetAttrib(&at);
    dev().devSetAttrib(&at);
    Rect P, I, PO, IO;
    // With no sheet to show, only the log is flushed and nothing is drawn.
    if (diInqSheetLim(c, &P.xmin, &I.xmin, &PO.xmin, &IO.xmin)) {
        diFlushLog();
        return;
    }
    const i32 r = LgPlotParam.plotRotation;
    // At a quarter turn the four side messages trade places: the low edge shows 8 instead of 10,
    // the right one 7 instead of 9.
    const bool turned = r == 90 || r == 270;
    outline(P);
    // Each side's label stands at the printable edge where that lies inside the paper's.
    const float cx = (P.xmin + P.xmax) / 2, cy = (P.ymin + P.ymax) / 2;
    const float lowY = near(I.ymin, P.ymin) ? P.ymin : I.ymin;
    const float rightX = near(I.xmax, P.xmax) ? P.xmax : I.xmax;
    const float highY = near(I.ymax, P.ymax) ? P.ymax : I.ymax;
    const float leftX = near(I.xmin, P.xmin) ? P.xmin : I.xmin;
    insetEdges(P, I);
    label(cx, lowY - 2, turned ? 8 : 10);
    label(rightX + 2, cy, turned ? 7 : 9);
    label(cx, highY - 2, turned ? 9 : 7);
    label(leftX + 2, cy, turned ? 10 : 8);

    // The labelled paper corner moves round with the rotation: (xmin, ymin) at 0, (xmin, ymax) at
    // 90, (xmax, ymax) at 180, (xmax, ymin) at 270. The printable area's label takes the opposite
    // y edge.
    const bool xHigh = r == 180 || r == 270, yHigh = r == 90 || r == 180;
    label((xHigh ? P.xmax : P.xmin) + 2, (yHigh ? P.ymax : P.ymin) + 12, 11);
    if (inset(I, P)) label((xHigh ? I.xmax : I.xmin) + 2, (yHigh ? I.ymin : I.ymax) + 12, 12);
    // Without an offset the shifted outlines would lie on the first ones, so they are left out.
    if (LgPlotParam.offsetX != 0 || LgPlotParam.offsetY != 0) {
        label((xHigh ? PO.xmax : PO.xmin) + 2, (yHigh ? PO.ymax : PO.ymin) - 2, 13);
        if (inset(IO, PO)) label((xHigh ? IO.xmax : IO.xmin) + 2, (yHigh ? IO.ymin : IO.ymax) - 2, 14);
        dev().devSetAttrib(&at);
        outline(PO);
        insetEdges(PO, IO);
    }
    diFlushLog();
}

i32 diShowSheetLoc(const DwireAt* at) {
    float d[2];
    diObjToDev(LgPlotParam.sheetLoc, d);
    DwireAt saved;
    diEchoGetAttrib(&saved);
    // diSheet reads its attributes from the echo state, so that is where the caller's are put; the
    // saved ones are restored afterwards. Null draws with the current ones.
    if (at) diEchoSetAttrib(at);
    diSheet(d);
    diEchoSetAttrib(&saved);
    return 0;
}
