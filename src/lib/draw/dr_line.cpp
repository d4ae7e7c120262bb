// Device-independent lines, rectangles and polylines.
#include <cmath>

#include "disp/dr.h"
#include "draw/dr_common.h"
#include "norx_core.h"

namespace {

// Shared by drLine2, which passes zero for z, and drLine3. Any nonzero device answer is reduced to
// 1.
i32 line(QmDispPubVars* pv, const DwireAt& at, double x1, double y1, double z1, double x2, double y2, double z2) {
    const DevProj proj(pv);
    float a[2], b[2];
    proj(x1, y1, z1, a);
    proj(x2, y2, z2, b);
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, at);
    return t.devLine2(a, b) ? 1 : 0;
}

// Whole pixels of a device coordinate, kept within the range of an i32.
i32 pixel(float v) {
    // Written as a negated test so that NaN lands here as well and becomes 0. The limits of 2e9
    // lie inside the i32 range, which keeps the cast below defined; 1e12, for example, gives
    // 2000000000.
    if (!(v > -2e9f)) return v != v ? 0 : -2000000000;
    if (v > 2e9f) return 2000000000;
    return static_cast<i32>(v);
}

}  // namespace

i32 drLine2(i32, const Dline2Rec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    return line(pv, r->at, r->x1, r->y1, 0.0, r->x2, r->y2, 0.0);
}

i32 drLine3(i32, const Dline3Rec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    return line(pv, r->at, r->x1, r->y1, r->z1, r->x2, r->y2, r->z2);
}

// Only the two opposite corners are projected, so the rectangle is always parallel to the device
// axes.
i32 drRect3(i32, const DrectRec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    const DevProj proj(pv);
    float a[2], b[2];
    proj(r->a, a);
    proj(r->b, b);
    // Taking the smaller coordinates makes the corner order irrelevant: (50, 10) and (20, 40) give
    // corner (20, 10) with a width and height of 30.
    const float corner[2] = {std::fmin(a[0], b[0]), std::fmin(a[1], b[1])};
    const double w = std::fmax(a[0], b[0]) - corner[0], h = std::fmax(a[1], b[1]) - corner[1];
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, r->at);
    return t.devTextureQuad2(nullptr, 0, 0.0f, 0, corner, w, h) ? 1 : 0;
}

namespace {

// Common path for flat and spatial polylines. Up to 64 points, being 128 floats, fit in the
// buffer's stack part; longer ones are allocated, and if that fails nothing is sent to the device.
i32 polyline(QmDispPubVars* pv, const DwireAt& at, u8 kind, int dim, i32 count, const void* pts) {
    const i32 n = count > 0 ? count : 0;
    DrPts buf(n);
    if (!buf.ok()) return 0;
    drProjectPts(DevProj(pv), kind, dim, n, pts, buf.data());
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, at);
    return t.devPolyline2(n, buf.data());
}

}  // namespace

i32 drPline2(const Dpline2Rec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    return polyline(pv, r->at, r->kind, 2, r->count, r->pts);
}

i32 drPline3(i32, const Dpline3Rec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    // Polylines of fewer than ten points skip the box test and go straight to the general path.
    // For the rest, 1 draws nothing, -1 takes the pixel path, and other answers fall through to
    // polyline.
    if (r->count >= 10) {
        const i32 box = diBoxCheck(r->lo, r->hi);
        if (box == 1) return 0;
        if (box == -1) {
            // Wholly inside the screen view: whole pixels are enough.
            DrPts buf(r->count);
            if (!buf.ok()) return 0;
            float* f = buf.data();
            drProjectPts(DevProj(pv), r->kind, 3, r->count, r->pts, f);
            DrBuf<i32> ints(2L * r->count);
            if (!ints.ok()) return 0;
            i32* px = ints.data();
            // Fractions are cut off towards zero, not rounded: 12.9 becomes 12.
            for (long i = 0; i < 2L * r->count; ++i) px[i] = pixel(f[i]);
            DspDevTable& t = pv->dev.dev;
            drAttrib(t, r->at);
            return t.devPolylineDev(r->count, px);
        }
    }
    return polyline(pv, r->at, r->kind, 3, r->count, r->pts);
}

// Nodes and vertices go to the device unprojected, together with the tolerance. The device walks
// the tree itself, as the extents device does with its own projection. No attributes are sent
// here.
i32 drHierPline3(const DhierPline3Rec* r) {
    QmDispPubVars* pv = dspCurPub();
    if (drSkip(pv)) return 0;
    if (diBoxCheck(r->lo, r->hi) == 1) return 0;
    return pv->dev.dev.devHierPline3(r->tol, r->children, r->lo, r->hi, r->nodes, r->verts);
}

// Shaded edges are not drawn by the device-independent set.
i32 drTriEdge3(i32, const DtriEdgeRec*) { return 0; }
