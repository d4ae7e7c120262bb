// Face records to buffer contents: the runs of strips and fans become triangles.
#include "vbo/vbo_build.h"

#include <cmath>
#include <cstdlib>

#include "core/util/counts.h"
#include "disp/matrix.h"
#include "vbo/wire_draw.h"

namespace {

const float* positions(const DtriSet* rec) { return static_cast<const float*>(rec->verts); }

// Calls fn(a, b, c, k) for each triangle of the record's runs in order, k being the position
// in its run of the vertex that completes it (2 for the first). A run header h is followed by
// |h| indices: a strip for h > 0, a fan of -h vertices otherwise.
template <class Fn>
void eachTriangle(const DtriSet* rec, Fn fn) {
    if (!rec->index || rec->count <= 0) return;
    const auto* runs = reinterpret_cast<const i32*>(rec->index);
    size_t at = 0;
    for (i32 r = 0; r < rec->count; ++r) {
        const i32 h = runs[at];
        const i32 n = std::abs(h);
        const i32* s = runs + at + 1;
        for (i32 k = 2; k < n; ++k) {
            if (h > 0) {
                if ((k - 2) % 2 == 0)
                    fn(s[k - 2], s[k - 1], s[k], k);
                else
                    fn(s[k - 1], s[k - 2], s[k], k);
            } else {
                fn(s[0], s[k - 1], s[k], k);
            }
        }
        at += 1 + static_cast<size_t>(n);
    }
}

bool inRange(const DtriSet* rec, i32 a, i32 b, i32 c) { return dspTriangleIn(rec->vertCount, a, b, c); }

// The unit normal of (a, b, c); left as the raw cross product when it is too short.
void normalOf(const float* p, i32 a, i32 b, i32 c, float out[3]) {
    const float* pa = p + 3 * a;
    const float* pb = p + 3 * b;
    const float* pc = p + 3 * c;
    const float u[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
    const float v[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
    out[0] = u[1] * v[2] - u[2] * v[1];
    out[1] = u[2] * v[0] - u[0] * v[2];
    out[2] = u[0] * v[1] - u[1] * v[0];
    diV3NormalizeF(out);
}

void store(std::vector<float>& normals, i32 v, const float n[3]) {
    for (int k = 0; k < 3; ++k) normals[3 * static_cast<size_t>(v) + k] = n[k];
}

}  // namespace

FloatRecord::FloatRecord(const DtriSet* r) : use_(r), rec_(*r) {
    if (r->kind == 1) return;
    rec_.kind = 1;
    use_ = &rec_;
    const size_t n = r->vertCount > 0 ? 3 * static_cast<size_t>(r->vertCount) : 0;
    if (const auto* v = static_cast<const double*>(r->verts)) {
        verts_.assign(v, v + n);
        rec_.verts = verts_.data();
    }
    if (const auto* nn = static_cast<const double*>(r->normals)) {
        normals_.assign(nn, nn + n);
        rec_.normals = normals_.data();
    }
    // Per-vertex colours are not read by the builders; a converted record has none.
    rec_.colors = nullptr;
}

void diVBOStripIndices(const DtriSet* rec, std::vector<u32>& indices) {
    eachTriangle(rec, [&](i32 a, i32 b, i32 c, i32) {
        if (!inRange(rec, a, b, c)) return;
        indices.push_back(static_cast<u32>(a));
        indices.push_back(static_cast<u32>(b));
        indices.push_back(static_cast<u32>(c));
    });
}

void diVBOFlatNormals(const DtriSet* record, std::vector<float>& normals) {
    if (record->vertCount <= 0) return;
    const FloatRecord single(record);
    const DtriSet* rec = single.get();
    normals.assign(3 * static_cast<size_t>(rec->vertCount), 0.0f);
    const float* p = positions(rec);
    if (!p) return;
    const auto* runs = rec->index ? reinterpret_cast<const i32*>(rec->index) : nullptr;
    size_t at = 0;
    for (i32 r = 0; runs && r < rec->count; ++r) {
        const i32 h = runs[at];
        const i32 n = std::abs(h);
        const i32* s = runs + at + 1;
        at += 1 + static_cast<size_t>(n);
        if (n < 3) continue;
        float nrm[3];
        // The first two vertices take the first triangle's normal; each later one the normal of
        // the triangle it completes, with the strip's alternating winding.
        for (i32 k = 2; k < n; ++k) {
            i32 a, b;
            if (h < 0) {
                a = s[0];
                b = s[k - 1];
            } else if ((k - 2) % 2 == 0) {
                a = s[k - 2];
                b = s[k - 1];
            } else {
                a = s[k - 1];
                b = s[k - 2];
            }
            if (!inRange(rec, a, b, s[k])) continue;
            normalOf(p, a, b, s[k], nrm);
            if (k == 2) {
                store(normals, s[0], nrm);
                store(normals, s[1], nrm);
            }
            store(normals, s[k], nrm);
        }
    }
}

void diVBOFaceVertices(const DtriSet* record, bool withNormals, bool withCurvature, double* maxGauss,
                       double* maxMean, _Dlimit3* limits, std::vector<float>& vertices, std::vector<u32>& indices) {
    const FloatRecord single(record);
    const DtriSet* rec = single.get();
    const float* p = positions(rec);
    if (!p || rec->vertCount <= 0) return;
    const size_t stride = 3 + (withNormals ? 3 : 0) + (withCurvature ? 2 : 0);
    const u32 base = static_cast<u32>(vertices.size() / stride);
    std::vector<float> flat;
    const float* normals = static_cast<const float*>(rec->normals);
    if (withNormals && !normals) {
        diVBOFlatNormals(rec, flat);
        normals = flat.data();
    }
    const float* curv = rec->curvatures;
    vertices.reserve(vertices.size() + stride * static_cast<size_t>(rec->vertCount));
    for (i32 i = 0; i < rec->vertCount; ++i) {
        const float* v = p + 3 * i;
        vertices.insert(vertices.end(), v, v + 3);
        if (limits) diVBOGrowBox(limits, 1, v);
        if (withNormals) vertices.insert(vertices.end(), normals + 3 * i, normals + 3 * i + 3);
        if (withCurvature) {
            const float k1 = curv ? curv[2 * i] : 0.0f, k2 = curv ? curv[2 * i + 1] : 0.0f;
            if (curv) {
                const float g = std::fabs(k1 * k2);
                const float m = std::fabs((k1 + k2) * 0.5f);
                if (maxGauss && g > *maxGauss) *maxGauss = g;
                if (maxMean && m > *maxMean) *maxMean = m;
            }
            vertices.push_back(k1);
            vertices.push_back(k2);
        }
    }
    eachTriangle(rec, [&](i32 a, i32 b, i32 c, i32) {
        if (!inRange(rec, a, b, c)) return;
        indices.push_back(base + static_cast<u32>(a));
        indices.push_back(base + static_cast<u32>(b));
        indices.push_back(base + static_cast<u32>(c));
    });
}

void diVBOFaceTexCoords(const DtriSet* rec, std::vector<float>& coords) {
    const int dim = std::abs(static_cast<int>(rec->texKind));
    if (!dim || !rec->texCoords || rec->vertCount <= 0) return;
    // A negative kind means absolute coordinate values.
    for (i32 i = 0; i < dim * rec->vertCount; ++i)
        coords.push_back(rec->texKind < 0 ? std::fabs(rec->texCoords[i]) : rec->texCoords[i]);
}
