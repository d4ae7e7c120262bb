// Device-independent facets, triangle sets and strips: outlines tested or drawn triangle
// by triangle, strip by strip.
#include <initializer_list>

#include "core/util/counts.h"
#include "disp/dr.h"
#include "disp/devices.h"
#include "draw/dr_common.h"
#include "draw/dr_strip_bufs.h"
#include "norx_core.h"

DrStripBufs& drStripBufs() {
    static DrStripBufs b;
    return b;
}

namespace {

bool modeIn(i32 mode, std::initializer_list<i32> modes) {
    for (i32 m : modes)
        if (m == mode) return true;
    return false;
}

// The box test may be skipped by the record's head.
bool boxSkips(u8 flags, const float* lo, const float* hi) {
    return !(flags & kAtNoBoxTest) && diBoxCheck(lo, hi) == 1;
}

// Projects vertex i (float or double triples by kind).
void vertex(const DevProj& proj, u8 kind, const void* verts, u32 i, float* out) {
    if (kind == 1) proj(static_cast<const float*>(verts) + 3L * i, out);
    else proj(static_cast<const double*>(verts) + 3L * i, out);
}

}  // namespace

i32 drFacetSet3(const DfacetSetRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    if (boxSkips(r->at.flags, r->lo, r->hi)) return 0;
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, drFaceWire(r->at));
    if (!modeIn(pv->faceDispMode, {kFaceModeShaded, kFaceModeWire, kFaceModeShadedLit})) return 0;
    const DevProj proj(pv);
    for (i32 i = 0; i < r->count; ++i) {
        const Dfacet& f = r->facets[i];
        float pts[8];
        for (int k = 0; k < 3; ++k) proj(f.v[k], pts + 2 * k);
        pts[6] = pts[0], pts[7] = pts[1];
        if (t.devPolyline2(4, pts)) return 1;
    }
    return 0;
}

namespace {

// What triangle sets and strips do first: false when the face is not drawn at all.
bool faceBegin(QmDispPubVars* pv, const DtriSet* r) {
    if (drSkip(pv)) return false;
    if (boxSkips(r->at.flags, r->lo, r->hi)) return false;
    if (!modeIn(pv->faceDispMode,
                {kFaceModeShaded, kFaceModeWire, kFaceModeShadedDepth, kFaceModeEdges, kFaceModeShadedLit})) {
        return false;
    }
    drAttrib(pv->dev.dev, drFaceWire(r->at));
    pv->pick.hit = 0;
    return true;
}

// What a triangle set or strip draws with once faceBegin lets it draw: the device table,
// the pick state, the projection and the number of vertices the face has.
struct FaceDraw {
    FaceDraw(QmDispPubVars* pv, const DtriSet* r)
        : t(pv->dev.dev), pick(pv->pick), proj(pv), nv(r->vertCount > 0 ? u32(r->vertCount) : 0) {}
    DspDevTable& t;
    DspPickVars& pick;
    DevProj proj;
    u32 nv;
};

}  // namespace

i32 drTriSet3(i32, i32, const DtriSet* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!faceBegin(pv, r)) return 0;
    const auto [t, pick, proj, nv] = FaceDraw(pv, r);
    for (i32 i = 0; i < r->count; ++i) {
        const u32* tri = r->index + 3L * i;
        // A triangle naming a vertex the face does not have is left out.
        if (tri[0] >= nv || tri[1] >= nv || tri[2] >= nv) continue;
        float pts[8];
        for (int k = 0; k < 3; ++k) vertex(proj, r->kind, r->verts, tri[k], pts + 2 * k);
        pts[6] = pts[0], pts[7] = pts[1];
        if (t.devPolyline2(4, pts)) {
            const i32 res = pick.hit + 1;
            pick.hit = i;
            if (drHitStops(pick.mode)) return res;
        }
    }
    return 0;
}

namespace {

// Grows both strip buffers to hold n pairs; the capacity counts only once both have grown.
bool growStripBufs(DrStripBufs& b, i32 n) {
    if (n <= b.cap) return true;
    if (LuMemResize(static_cast<size_t>(n) * 2 * sizeof(float), &b.pts)) return false;
    if (LuMemResize(static_cast<size_t>(n) * sizeof(i32), &b.verts)) return false;
    b.cap = n;
    return true;
}

// Order in which the outline of a strip s0 .. s(n-1) visits its vertices, so that one
// polyline runs over every edge: s1, the even positions up, the odd ones down, then s2 .. s(n-2).
i32 stripOutline(const u32* s, i32 n, i32* out) {
    i32 k = 0;
    out[k++] = i32(s[1]);
    for (i32 i = 0; i < n; i += 2) out[k++] = i32(s[i]);
    for (i32 i = (n - 1) | 1; i >= 1; i -= 2)
        if (i < n) out[k++] = i32(s[i]);
    for (i32 i = 2; i <= n - 2; ++i) out[k++] = i32(s[i]);
    return k;
}

}  // namespace

i32 drTriStrip3(i32, i32, const DtriStrip* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!faceBegin(pv, r)) return 0;
    const auto [t, pick, proj, nv] = FaceDraw(pv, r);
    const bool skipStrips =
        pv->stripSkip == 1 && (pv->dev.devCode == kDspDevEmf || pv->dev.devCode == kDspDevHostStrips);
    DrStripBufs& b = drStripBufs();
    const u32* p = r->index;
    for (i32 s = 0; s < r->count; ++s) {
        const i32 n = i32(*p++);
        const u32* idx = p;
        p += n < 0 ? -static_cast<long>(n) : n;
        // Fans are not outlined; fewer than three vertices make no triangle.
        if (n < 3) continue;
        bool valid = true;
        for (i32 i = 0; i < n && valid; ++i) valid = idx[i] < nv;
        if (!valid) continue;
        if (skipStrips) continue;
        if (dspItems(n, 2) - 2 > INT_MAX) return 1;
        const i32 m = 2 * n - 2;
        if (!growStripBufs(b, m)) return 1;
        stripOutline(idx, n, b.verts);
        for (i32 i = 0; i < m; ++i) vertex(proj, r->kind, r->verts, u32(b.verts[i]), b.pts + 2 * i);
        if (t.devPolyline2(m, b.pts)) {
            i32 at = (pick.hit > 1 ? pick.hit : 1) - 1;
            if (at >= m) at = m - 1;
            pick.hit = b.verts[at] + 1;
            if (drHitStops(pick.mode)) return 1;
        }
    }
    return 0;
}
