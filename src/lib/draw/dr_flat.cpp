// Device-independent flat primitives, texture quads, frame markers, triads and placed
// copious data.
#include <cmath>

#include "disp/dr.h"
#include "disp/devices.h"
#include "disp/matstack.h"
#include "draw/dr_common.h"
#include "norx_core.h"

// A negative count is handled as zero. The attributes are sent only once the buffer exists, so a
// failed allocation leaves the device's attributes as they were.
i32 drTriag2(const Dtriag2Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    const i32 n = r->count > 0 ? r->count : 0;
    DrPts buf(n);
    if (!buf.ok()) return 0;
    drProjectPts(DevProj(pv), 1, 2, n, r->pts, buf.data());
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, r->at);
    return t.devPrimitive2(r->prim, n, buf.data());
}

// The points of all contours lie one after another, so counts of 4 and 3 mean seven points
// projected in one go. The device splits them again by the same counts array.
i32 drPoly2(const Dpoly2Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    long total = 0;
    for (i32 c = 0; c < r->contours; ++c) {
        // A negative contour length cannot be walked.
        if (r->counts[c] < 0) return 0;
        total += r->counts[c];
    }
    // The device takes the total as an i32, so a larger sum is turned away before the cast.
    if (total > 0x7fffffff) return 0;
    DrPts buf(total);
    if (!buf.ok()) return 0;
    drProjectPts(DevProj(pv), 1, 2, total, r->pts, buf.data());
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, r->at);
    return t.devPolygon2(r->contours, r->counts, i32(total), buf.data());
}

namespace {

// Whole-degree table entry of an angle in degrees.
int degreeIndex(double a) {
    // fmod keeps the sign, so -90 becomes 270 after the correction. A tiny negative angle can
    // round to exactly 360.0 there, which the final remainder brings back to 0.
    double d = std::fmod(a, 360.0);
    if (d < 0) d += 360.0;
    return static_cast<int>(d) % 360;
}

}  // namespace

i32 drTextureQuad2(const DtexQuadRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    DspDevTable& t = pv->dev.dev;
    const i32 code = pv->dev.devCode;
    if (code != kDspDevExtent && code != kDspDevPick && code != kDspDevPickVar) {
        const DevProj proj(pv);
        const double w = r->width, h = r->height;
        float pts[10];
        proj.pt2(r->x, r->y, pts);
        proj.pt2(r->x + w, r->y, pts + 2);
        proj.pt2(r->x + w, r->y + h, pts + 4);
        proj.pt2(r->x, r->y + h, pts + 6);
        pts[8] = pts[0], pts[9] = pts[1];
        t.devSetAttrib(&r->at);
        return t.devPolyline2(5, pts);
    }
    // Measuring and picking devices take the quad as a pixel rectangle with y upwards.
    const float vh = pv->curVu ? pv->curVu->height : 0.0f;
    // With a view height of 600, y = 100 and a height of 50, the corner is at 500. The height is
    // passed as -50, so the opposite edge falls at 450.
    float corner[2] = {r->x, vh - r->y};
    if (r->rotation != 0.0 && !std::isnan(r->rotation)) {
        const double a = std::trunc(r->rotation);
        const int ia = degreeIndex(a), ib = degreeIndex(a + 90.0);
        const double ux = r->width * Cos[ia], uy = r->width * Sin[ia];
        const double vx = r->height * Cos[ib], vy = r->height * Sin[ib];
        // The four corners are the origin, the origin plus each turned side, and plus both. A 40
        // by 20 quad at (100, 100) turned by 90 degrees has sides (0, 40) and (-20, 0), so its
        // smallest corner is (80, 100).
        const double xs[4] = {r->x, r->x + ux, r->x + vx, r->x + ux + vx};
        const double ys[4] = {r->y, r->y + uy, r->y + vy, r->y + uy + vy};
        double xmin = xs[0], ymin = ys[0];
        for (int i = 1; i < 4; ++i) {
            xmin = std::fmin(xmin, xs[i]);
            ymin = std::fmin(ymin, ys[i]);
        }
        corner[0] = static_cast<float>(xmin);
        corner[1] = static_cast<float>(vh - ymin);
    }
    return t.devTextureQuad2(r->image, 0, r->opacity, 0, corner, r->width, -r->height);
}

// The marker is drawn under the record's own placement, pushed for this one call. The result is
// held back until the matrix is popped, so a hit restores the caller's matrix too.
i32 drFrame3(const DframeRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    // A refused push leaves the caller's matrix on top: draw nothing and pop nothing.
    if (diMatPush(&r->place)) return 0;
    DspDevTable& t = pv->dev.dev;
    if (!(r->at.flags & kAtApplied)) {
        // Only the flags and colour come from the record; style 0 and width 1 are fixed for the
        // marker.
        const DwireAt at{r->at.flags, r->at.red, r->at.green, r->at.blue, 0, 1};
        t.devSetAttrib(&at);
    }
    const i32 res = t.devMarker2(r);
    diMatPop();
    return res;
}

i32 drTriad3(const DtriadRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    const auto& m = r->place.m;
    // Here the style picks the form of the triad, not a line pattern, so it is cleared before the
    // line is drawn. The line starts at the placement's origin and runs along its third column,
    // scaled by size; the end points are computed directly, so no matrix is pushed.
    if (r->at.style) {
        Dline3Rec l{};
        l.at = r->at;
        l.at.style = 0;
        l.x1 = float(m[0][3]), l.y1 = float(m[1][3]), l.z1 = float(m[2][3]);
        l.x2 = float(m[0][3] + r->size * m[0][2]);
        l.y2 = float(m[1][3] + r->size * m[1][2]);
        l.z2 = float(m[2][3] + r->size * m[2][2]);
        return drLine3(0, &l);
    }
    if (diMatPush(&r->place)) return 0;
    // The square is centred on the placement's origin: size 20 gives q = 1 and sides of 2. The
    // push must come first, as drPoly2 builds its projection when it is called.
    const float q = r->size * 0.05f;
    const float pts[8] = {-q, -q, q, -q, q, q, -q, q};
    const i32 four = 4;
    Dpoly2Rec poly{r->at, 1, &four, pts};
    const i32 res = drPoly2(&poly);
    diMatPop();
    return res;
}

// Reduces placed data to the flat entity by pushing the placement and calling the entCopious2
// slot, so whichever draw space filled the table does the drawing.
i32 drCopious3(const Dcopious3Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    if (diMatPush(&r->place)) return 0;
    const DcopiousRec flat{r->at, r->word, r->data};
    const i32 res = pv->dev.ent.entCopious2(&flat);
    diMatPop();
    return res;
}
