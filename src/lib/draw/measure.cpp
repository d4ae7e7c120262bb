// Measure labels: an image in a window rectangle with a callout wedge, or for the small box a
// leader line, pointing at the measured model point.
#include <cmath>

#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "draw/measure_geom.h"
#include "draw/screen_parts.h"

// Solves the line from p to the centre against each edge and keeps the smallest distance. For a 10
// x 10 box at (0, 0) and p = (20, 5), edge 1 gives t = 0.667 and s = 0.5, so out is (10, 5), side
// 3 and the count 1.
i32 dspBoxCrossing(float x, float y, float w, float h, const float p[2], float out[2], i32* side) {
    // The comparisons are strict: a point on the border of a box with an area is not inside but is
    // its own crossing, with t = 0.
    if (p[0] > x && p[0] < x + w && p[1] > y && p[1] < y + h) return 0;
    const float c[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const double dx = x + w / 2.0 - p[0], dy = y + h / 2.0 - p[1];
    i32 count = 0;
    double best = 0;
    for (int k = 0; k < 4; ++k) {
        const float* a = c[k];
        const float* b = c[(k + 1) % 4];
        const double ex = b[0] - a[0], ey = b[1] - a[1];
        const double den = dx * ey - dy * ex;
        // An edge parallel to the line has no single crossing, and the division below needs den
        // away from zero.
        if (std::fabs(den) <= 1e-6) continue;
        // p + t d = a + s e
        const double ax = a[0] - p[0], ay = a[1] - p[1];
        const double t = (ax * ey - ay * ex) / den, s = (ax * dy - ay * dx) / den;
        if (t < 0 || t > 1 || s < 0 || s > 1) continue;
        const double qx = p[0] + t * dx, qy = p[1] + t * dy;
        const double dist = std::hypot(qx - p[0], qy - p[1]);
        if (count > 0 && std::fabs(dist - best) <= 1e-8) continue;   // the same corner again
        if (count == 0 || dist < best) {
            best = dist;
            out[0] = static_cast<float>(qx), out[1] = static_cast<float>(qy);
            *side = 2 * k + (s >= 0.5 ? 1 : 0);
        }
        ++count;
    }
    return count;
}

i32 drMeasure(const DmeasureRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!r || !v || pv->dev.devCode == kDspDevExtent || pv->osr.active) return 0;
    DspEntTable& ent = pv->dev.ent;
    diShdrOff();
    float a[3];
    diObjToScr2(r->anchor, a);
    float x, y, w, h;
    if (r->smallBox) {
        // The anchor lies 5 below the box's lower left corner, so it is outside the box. The line
        // to the centre runs (12, 17) and meets the lower edge 5 / 17 of the way, about 3.5 from
        // its left end.
        x = a[0], y = a[1] + 5, w = h = 24;
    } else {
        // boxY counts down from the top of the view to the box's lower edge: height 600 and boxY
        // 100 give y = 500.
        x = r->boxX, y = v->height - r->boxY, w = static_cast<float>(r->boxWidth), h = static_cast<float>(r->boxHeight);
    }
    const bool pick = scr::pickDevice(pv);
    if (pick) {
        x += v->left, y -= v->top;
        const DtexQuadRec q = scr::quad(r->at, x, y, r->depth, w, h);
        return ent.entTextureQuad2(&q);
    }
    const float c[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // Starts as the closed rectangle of 5 points, which stays when the anchor is inside the box;
    // the wedge outline fills all 8.
    float outline[16] = {c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1], c[3][0], c[3][1], c[0][0], c[0][1]};
    i32 n = 5;
    float q[2];
    i32 side = 0;
    if (dspBoxCrossing(x, y, w, h, a, q, &side) > 0) {
        if (r->smallBox) {
            if (scr::wirePass(pv)) {
                Dline2Rec leader{r->at, q[0], q[1], a[0], a[1]};
                scr::screenShader(PkDi::WireScreen, -0.9f);
                const i32 res = ent.entLine2(0, &leader);
                scr::screenShaderOff(true);
                if (res) return res;
            }
        } else {
            // The wedge leaves the crossed edge at 0.191 or 0.559 of its length.
            const int k = side / 2;
            const float* s0 = c[k];
            const float* s1 = c[(k + 1) % 4];
            const float L = (k % 2 == 0) ? w : h;
            const float ux = (s1[0] - s0[0]) / L, uy = (s1[1] - s0[1]) / L;
            // The wedge's base is a quarter of the edge: for L = 100 it spans 19.1 to 44.1 or 55.9
            // to 80.9, which leaves 19.1 to the nearer end either way.
            const float f = side % 2 == 0 ? 0.191f : 0.559f;
            const float b0[2] = {s0[0] + ux * f * L, s0[1] + uy * f * L};
            const float b1[2] = {s0[0] + ux * (f * L + L / 4), s0[1] + uy * (f * L + L / 4)};
            n = 0;
            // Starts at the far end of the crossed edge and goes round to its near end, so that
            // the tail can open that edge and close at s1.
            for (int i = 1; i <= 4; ++i) {
                outline[2 * n] = c[(k + i) % 4][0], outline[2 * n + 1] = c[(k + i) % 4][1];
                ++n;
            }
            const float tail[8] = {b0[0], b0[1], a[0], a[1], b1[0], b1[1], s1[0], s1[1]};
            for (int i = 0; i < 4; ++i, ++n) outline[2 * n] = tail[2 * i], outline[2 * n + 1] = tail[2 * i + 1];
            if (scr::facePass(pv)) {
                const float wedge[6] = {b0[0], b0[1], a[0], a[1], b1[0], b1[1]};
                const i32 three = 3;
                const Dpoly2Rec poly{DwireAt{0, 255, 255, 255, r->at.style, r->at.width}, 1, &three, wedge};
                // The fill at 9 steps and the frame at 10 keep the outline one step apart from the
                // fill; the image further down is at 1.
                scr::screenShader(PkDi::Quad2, r->depth - 9 * 0.0001f);
                const i32 res = ent.entPoly2(&poly);
                scr::screenShaderOff(false);
                if (res) return res;
            }
        }
    }
    if (scr::wirePass(pv)) {
        const Dpline2Rec frame = scr::pline(r->at, n, outline, w, h);
        scr::screenShader(PkDi::WireScreen, r->depth - 10 * 0.0001f);
        // The cross still follows when the frame answers nonzero: the results are joined, and
        // returned only after the shader is off.
        i32 res = ent.entPline2(&frame);
        if (r->smallBox) {
            // A cross through the box centre, two thirds of the box across.
            const float cx = x + w / 2, cy = y + h / 2, half = w / 3;
            const Dline2Rec hz{DwireAt{0, 0, 0, 0, 0, 2}, cx - half, cy, cx + half, cy};
            const Dline2Rec vt{DwireAt{0, 0, 0, 0, 0, 2}, cx, cy - half, cx, cy + half};
            res |= scr::withoutHilite([&] { return ent.entLine2(0, &hz); });
            res |= scr::withoutHilite([&] { return ent.entLine2(0, &vt); });
        }
        scr::screenShaderOff(true);
        if (res) return res;
    }
    if (!scr::drawsContent(pv)) return 0;
    DtexQuadRec img = scr::quad(DwireAt{r->at.flags, 255, 255, 255, 0, 1}, x, y, r->depth - 0.0001f, w, h);
    img.image = r->image;
    img.quadMode = 4;
    return scr::withoutHilite([&] { return ent.entTextureQuad2(&img); });
}
