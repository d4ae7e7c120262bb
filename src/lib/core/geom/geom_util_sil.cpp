// Silhouettes of facets and meshes in the current view.
#include <cmath>

#include "core/geom/silhouette.h"
#include "core/util/counts.h"
#include "disp/QmDispVars.h"
#include "disp/geom.h"
#include "core/views/project.h"
#include "norx_core.h"

namespace {

u8 classOf(double d, double eps) {
    if (d < -eps) return kSilBack;
    if (d > eps) return kSilFront;
    return kSilOn;
}

// Appends the silhouette points of the edge cur -> next (0 or 1 point) at out.
int edgePoint(const float* vc, const float* vn, float dc, float dn, u8 cc, u8 cn, float* out) {
    const int c = int(cn) - int(cc);
    if (c == -3) {  // back to on
        out[0] = vn[0], out[1] = vn[1], out[2] = vn[2];
        return 1;
    }
    if (c == 3) {  // on to back
        out[0] = vc[0], out[1] = vc[1], out[2] = vc[2];
        return 1;
    }
    if (c == 1 || c == -1) {  // the sign of the facing changes along the edge
        const double t = double(dc) / (double(dc) + double(dn));
        for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(vc[k] + (vn[k] - vc[k]) * t);
        return 1;
    }
    return 0;
}

}  // namespace

i32 diFctSil(const float* v, const float* n, i32* count, float* out) {
    const double* z = viewPipe(QmDispPubVars::get())[2];
    float d[3];
    u8 cls[3];
    for (int i = 0; i < 3; ++i) {
        const double dd = n[3 * i] * z[0] + n[3 * i + 1] * z[1] + n[3 * i + 2] * z[2];
        cls[i] = classOf(dd, 1e-12);
        d[i] = static_cast<float>(std::fabs(dd));
    }
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        k += edgePoint(v + 3 * i, v + 3 * j, d[i], d[j], cls[i], cls[j], out + 3 * k);
    }
    if (k & 1) --k;
    *count = k;
    return k;
}

i32 diSilVtxClass(i32 n, const float* normals, float* dist, u8* cls) {
    const double* z = viewPipe(QmDispPubVars::get())[2];
    for (i32 i = 0; i < n; ++i) {
        const float dd = static_cast<float>(normals[3 * i] * z[0] + normals[3 * i + 1] * z[1] +
                                            normals[3 * i + 2] * z[2]);
        cls[i] = classOf(dd, 0.001);
        dist[i] = std::fabs(dd);
    }
    return 0;
}

i32 diSilCalcEdge(const i32* idx, const float* verts, const float* dist, const u8* cls, i32* count, float* out) {
    float* at = out + 3 * static_cast<long>(*count);
    int k = 0;
    for (int e = 0; e < 3; ++e) {
        const i32 a = idx[e], b = idx[e + 1];
        k += edgePoint(verts + 3 * static_cast<long>(a), verts + 3 * static_cast<long>(b), dist[a], dist[b],
                       cls[a], cls[b], at + 3 * k);
    }
    if (k & 1) --k;
    *count += k;
    return 0;
}

namespace {

// Makes room for one more triangle's points; false when the buffer cannot grow.
bool reserveTriangle(i32 used, i32* cap, float** buf) {
    if (*cap - used >= 3) return true;
    const i32 want = *cap == 0 ? 1000 : *cap * 2;
    if (LuMemResize(static_cast<size_t>(want) * 3 * sizeof(float), buf)) return false;
    *cap = want;
    return true;
}

}  // namespace

namespace {

// The edges of diSilFindEdge; with a vertex count (checked) a triangle that names a vertex the
// mesh does not have is left out.
void findEdges(i32 kind, i32 count, const i32* index, bool checked, i32 vertCount, const float* verts,
               const float* dist, const u8* cls, i32* outCount, i32* outCap, float** buf) {
    // False when the buffer cannot grow: the collection ends.
    auto triangle = [&](const i32 t[3]) {
        if (checked && !dspTriangleIn(vertCount, t[0], t[1], t[2])) return true;
        if (!reserveTriangle(*outCount, outCap, buf)) return false;
        const i32 idx[4] = {t[0], t[1], t[2], t[0]};
        diSilCalcEdge(idx, verts, dist, cls, outCount, *buf);
        return true;
    };
    if (kind == 0) {
        for (int64_t i = 0; i < dspItems(count, 3); i += 3)
            if (!triangle(index + i)) return;
    } else if (kind == 1) {
        const i32* p = index;
        for (i32 s = 0; s < count; ++s) {
            const i32 n = *p++;
            i32 m = 0;
            if (!dspStripLength(n, &m)) return;
            if (!dspEachRunTriangle(p, m, n <= 0, triangle)) return;
            p += m;
        }
    }
}

}  // namespace

i32 diSilFindEdge(i32 kind, i32 count, const i32* index, const void*, const float* verts, const float* dist,
                  const u8* cls, i32* outCount, i32* outCap, float** buf) {
    findEdges(kind, count, index, false, 0, verts, dist, cls, outCount, outCap, buf);
    return 0;
}

i32 diSilFindEdgeIn(i32 kind, i32 count, const i32* index, i32 vertCount, const float* verts, const float* dist,
                    const u8* cls, i32* outCount, i32* outCap, float** buf) {
    findEdges(kind, count, index, true, vertCount, verts, dist, cls, outCount, outCap, buf);
    return 0;
}
