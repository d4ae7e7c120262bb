// Piece builders of the solids: discs, cones, cylinders, the arc tube and the sphere bands,
// all from the whole-degree tables, plus the software transform and the marker placement.
#include "draw/solid_mesh.h"

#include <cmath>

#include "disp/do.h"
#include "disp/matrix.h"
#include "norx_core.h"

namespace {

// The sphere has 20 steps of longitude. The 18 degrees per step in ringVertex is 360 / 20, so the
// two must change together; latitude uses the same step, which puts the south pole at row 10.
constexpr int kSphereN = 20;
constexpr double kSphereR = 0.5;

// Remembers where a piece began, so that a failed builder leaves no part of it behind.
class Piece {
public:
    // Sizes are taken before anything is added. Vertices and normals grow in step, so one size
    // serves both, and first() is the offset that lets several pieces share a mesh.
    explicit Piece(SolidMesh& m) : m_(m), v_(m.verts.size()), i_(m.index.size()), first_(m.vertexCount()) {}
    u32 first() const { return first_; }
    // Cuts the arrays back to their old sizes and returns the failure code for the builder to pass
    // on. The strip count needs no repair, since only done() raises it.
    i32 fail() {
        m_.verts.resize(v_);
        m_.normals.resize(v_);
        m_.index.resize(i_);
        return 1;
    }
    i32 done() {
        ++m_.strips;
        return 0;
    }

private:
    SolidMesh& m_;
    size_t v_, i_;
    u32 first_;
};

// A negative length keeps its bit pattern in the unsigned index array: -17 is stored as 4294967279
// and reads back as -17 when taken as signed.
inline u32 len(i32 n) { return static_cast<u32>(n); }

// Turns the library's zero for success into true, so a zero-length vector can stop a builder.
bool normalize(double v[3]) { return diV3Normalize(v) == 0; }

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// A fan: the centre, the rim running backwards from 360 degrees, the first rim vertex again.
// rim(theta) gives a rim vertex; every vertex gets the normal.
template <class Rim>
i32 discFan(SolidMesh& m, int n, const double c[3], const double nrm[3], Rim rim) {
    Piece p(m);
    const float nx = float(nrm[0]), ny = float(nrm[1]), nz = float(nrm[2]);
    m.add(float(c[0]), float(c[1]), float(c[2]), nx, ny, nz);
    for (int i = 0; i < n; ++i) {
        double v[3];
        // Integer division keeps the angle a whole degree for the table lookup. With n = 15 it
        // runs 360, 336 and so on down to 24, so the tables must have an entry for 360 itself.
        rim(360 - (360 * i) / n, v);
        m.add(float(v[0]), float(v[1]), float(v[2]), nx, ny, nz);
    }
    // The negative count marks a fan, where strips store a positive one. It covers the centre, n
    // rim vertices and the repeated first one: 17 for n = 15.
    m.index.push_back(len(-(n + 2)));
    for (int i = 0; i <= n; ++i) m.index.push_back(p.first() + u32(i));
    m.index.push_back(p.first() + 1);
    return p.done();
}

// A cone strip: apex and rim vertex per step, each pair with the step's normal.
template <class Rim>
i32 coneStrip(SolidMesh& m, int n, const double apex[3], const double axis[3], Rim rim) {
    Piece p(m);
    for (int i = 0; i < n; ++i) {
        double v[3];
        rim((360 * i) / n, v);
        // The normal comes from two cross products: axis with slant gives the tangent, slant with
        // tangent gives the outward normal. An apex at (0, 0, 1) and a rim point at (1, 0, 0) with
        // axis z yield (0.707, 0, 0.707).
        double d[3] = {apex[0] - v[0], apex[1] - v[1], apex[2] - v[2]};
        // Fails when a rim point falls on the apex; the next test fails when the slant runs along
        // the axis, as with a zero radius.
        if (!normalize(d)) return p.fail();
        double t[3];
        cross(axis, d, t);
        if (!normalize(t)) return p.fail();
        double nn[3];
        cross(d, t, nn);
        if (!normalize(nn)) return p.fail();
        const float nx = float(nn[0]), ny = float(nn[1]), nz = float(nn[2]);
        // The apex is added once per step because each copy carries a different normal.
        m.add(float(apex[0]), float(apex[1]), float(apex[2]), nx, ny, nz);
        m.add(float(v[0]), float(v[1]), float(v[2]), nx, ny, nz);
    }
    // Repeating the first pair closes the strip, so 15 steps give 30 vertices and 32 indices.
    m.index.push_back(len(2 * n + 2));
    for (int i = 0; i < 2 * n; ++i) m.index.push_back(p.first() + u32(i));
    m.index.push_back(p.first());
    m.index.push_back(p.first() + 1);
    return p.done();
}

// Row j counts 18 degree steps from the north pole and k counts them in longitude. The unit
// direction serves as the normal: j = 5, k = 0 gives the position (0.5, 0, 0) and normal (1, 0,
// 0).
void ringVertex(SolidMesh& m, int j, int k) {
    const int psi = 18 * j, phi = 18 * k;
    const double x = Sin[psi] * Cos[phi], y = Sin[psi] * Sin[phi], z = Cos[psi];
    m.add(float(kSphereR * x), float(kSphereR * y), float(kSphereR * z), float(x), float(y), float(z));
}

// One sphere strip of 2N vertices appended by pair(k) for each longitude, then closed.
template <class Pair>
i32 sphereStrip(SolidMesh& m, Pair pair) {
    Piece p(m);
    // Each call of pair must add exactly two vertices, since the indices below assume 40 of them.
    for (int k = 0; k < kSphereN; ++k) pair(k);
    m.index.push_back(len(2 * kSphereN + 2));
    for (int i = 0; i < 2 * kSphereN; ++i) m.index.push_back(p.first() + u32(i));
    m.index.push_back(p.first());
    m.index.push_back(p.first() + 1);
    return p.done();
}

}  // namespace

i32 diMeshDiscY(SolidMesh& m, double x0, double y0, double z0, double r) {
    const double c[3] = {x0, y0, z0}, n[3] = {0, 1, 0};
    return discFan(m, 15, c, n, [&](int a, double* v) {
        v[0] = x0 + r * Cos[a];
        v[1] = 0;
        v[2] = r * Sin[a];
    });
}

// Closes the tube's end at the sweep angle, a whole degree used as a table index. With sweep 90, R
// = 2 and r = 0.5 the centre is (0, 2, 0), the normal (-2, 0, 0) and the first rim vertex (0, 2.5,
// 0).
i32 diMeshArcCap(SolidMesh& m, i32 n, i32 sweep, double R, double r) {
    const double c[3] = {R * Cos[sweep], R * Sin[sweep], 0};
    // The arc's tangent at the sweep, of length R; the transform or the shader normalises it.
    const double nrm[3] = {-R * Sin[sweep], R * Cos[sweep], 0};
    return discFan(m, n, c, nrm, [&](int a, double* v) {
        const double rho = R + r * Cos[a];
        v[0] = rho * Cos[sweep];
        v[1] = rho * Sin[sweep];
        v[2] = r * Sin[a];
    });
}

i32 diMeshHeadDisc(SolidMesh& m, double s, double zb) {
    const double c[3] = {0, 0, zb}, n[3] = {0, 0, -1};
    return discFan(m, 15, c, n, [&](int a, double* v) {
        v[0] = s * Cos[a];
        v[1] = s * Sin[a];
        v[2] = zb;
    });
}

i32 diMeshShaftDisc(SolidMesh& m, double h) {
    const double c[3] = {0, 0, 0}, n[3] = {0, 0, -1};
    return discFan(m, 15, c, n, [&](int a, double* v) {
        v[0] = h * Cos[a];
        v[1] = h * Sin[a];
        v[2] = 0;
    });
}

i32 diMeshConeY(SolidMesh& m, double x0, double y0, double z0, double h, double r) {
    const double apex[3] = {x0, y0 - h, z0}, axis[3] = {0, -1, 0};
    return coneStrip(m, 15, apex, axis, [&](int a, double* v) {
        v[0] = x0 + r * Cos[a];
        v[1] = 0;
        v[2] = r * Sin[a];
    });
}

i32 diMeshHeadCone(SolidMesh& m, double s, bool headOnly) {
    const double f = diArrowHeadFraction();
    // A head on its own stands with its rim at z = 0 and its apex at the head fraction; otherwise
    // the apex is at 1, the end of the unit arrow.
    const double apex[3] = {0, 0, headOnly ? f : 1.0}, axis[3] = {0, 0, 1};
    const double z = headOnly ? 0.0 : 2 * f;
    return coneStrip(m, 15, apex, axis, [&](int a, double* v) {
        v[0] = s * Cos[a];
        v[1] = s * Sin[a];
        v[2] = z;
    });
}

i32 diMeshShaftCylinder(SolidMesh& m, double h) {
    constexpr int n = 15;
    const double top = 1.0 - diArrowHeadFraction();
    Piece p(m);
    for (int i = 0; i < n; ++i) {
        const int a = (360 * i) / n;
        double nn[3] = {h * Cos[a], h * Sin[a], 0};
        // A zero radius leaves no direction for the normal, so the whole piece is taken back.
        if (!normalize(nn)) return p.fail();
        const float x = float(h * Cos[a]), y = float(h * Sin[a]);
        // Top before base in each pair; the index run follows this order, and swapping the two
        // would turn the winding round.
        m.add(x, y, float(top), float(nn[0]), float(nn[1]), 0);
        m.add(x, y, 0, float(nn[0]), float(nn[1]), 0);
    }
    m.index.push_back(len(2 * n + 2));
    for (int i = 0; i < 2 * n; ++i) m.index.push_back(p.first() + u32(i));
    m.index.push_back(p.first());
    m.index.push_back(p.first() + 1);
    return p.done();
}

// One strip covers the whole tube, so segs and around must both be above zero, as they are
// divisors. There are segs + 1 rings, since an open arc does not share its first ring with its
// last.
i32 diMeshArcTube(SolidMesh& m, i32 sweep, i32 segs, i32 around, double R, double r) {
    Piece p(m);
    for (i32 j = 0; j <= segs; ++j) {
        // Multiplying before dividing makes the last ring land on the sweep: 100 degrees in 8
        // segments gives 12 for ring 1 and exactly 100 for ring 8.
        const int phi = (j * sweep) / segs;
        const double cx = R * Cos[phi], cy = R * Sin[phi];
        for (i32 k = 0; k < around; ++k) {
            const int th = (360 * k) / around;
            const double rho = R + r * Cos[th];
            const double v[3] = {rho * Cos[phi], rho * Sin[phi], r * Sin[th]};
            // The normal points from the tube's centre line to the vertex, so a zero tube radius
            // fails here.
            double nn[3] = {v[0] - cx, v[1] - cy, v[2]};
            if (!normalize(nn)) return p.fail();
            m.add(float(v[0]), float(v[1]), float(v[2]), float(nn[0]), float(nn[1]), float(nn[2]));
        }
    }
    // Each segment takes around + 1 pairs, the last one closing the ring: 8 segments with 12
    // around give 208 indices.
    m.index.push_back(len(2 * segs * (around + 1)));
    const u32 b = p.first();
    for (i32 j = 0; j < segs; ++j) {
        for (i32 k = 0; k < around; ++k) {
            m.index.push_back(b + u32(j * around + k));
            m.index.push_back(b + u32((j + 1) * around + k));
        }
        // The next segment starts with the index this pair ends on, so the triangles across the
        // join have a repeated vertex and no area. The even count per segment keeps the winding
        // the same.
        m.index.push_back(b + u32(j * around));
        m.index.push_back(b + u32((j + 1) * around));
    }
    return p.done();
}

// The pole is repeated for each longitude so that the cap can be built from pairs like the bands.
i32 diMeshSphereCapN(SolidMesh& m) {
    return sphereStrip(m, [&](int k) {
        m.add(0, 0, float(kSphereR), 0, 0, 1);
        ringVertex(m, 1, k);
    });
}

// Joins rows j and j + 1. The caps cover rows 0 to 1 and 9 to 10, so j from 1 to 8 fills the
// sphere between them.
i32 diMeshSphereBand(SolidMesh& m, i32 j) {
    return sphereStrip(m, [&](int k) {
        ringVertex(m, j, k);
        ringVertex(m, j + 1, k);
    });
}

i32 diMeshSphereCapS(SolidMesh& m) {
    return sphereStrip(m, [&](int k) {
        // The ring comes before the pole here, keeping the northern vertex first in the pair as in
        // the other strips, and so the same winding.
        ringVertex(m, kSphereN / 2 - 1, k);
        m.add(0, 0, float(-kSphereR), 0, 0, -1);
    });
}

// Takes the vertices in strip order with one shared normal and does not close the strip. No step
// can fail, so there is nothing to roll back.
void diMeshFlatStrip(SolidMesh& m, const float (*v)[3], int n, const float normal[3]) {
    const u32 first = m.vertexCount();
    for (int i = 0; i < n; ++i) m.add(v[i][0], v[i][1], v[i][2], normal[0], normal[1], normal[2]);
    m.index.push_back(u32(n));
    for (int i = 0; i < n; ++i) m.index.push_back(first + u32(i));
    ++m.strips;
}

// Changes the mesh in place, so a second call adds to the first. Normals are made unit length
// again after the transform, which also settles those that start at another length, such as the
// arc cap's of length R.
void diMeshXform(SolidMesh& mesh, const _Dmatrix3& m) {
    const u32 n = mesh.vertexCount();
    for (u32 i = 0; i < n; ++i) {
        diXformPt3(&m, &mesh.verts[3 * i]);
        float* nf = &mesh.normals[3 * i];
        double d[3] = {nf[0], nf[1], nf[2]};
        diXformDir(&m, d);
        diV3Normalize(d);
        nf[0] = float(d[0]);
        nf[1] = float(d[1]);
        nf[2] = float(d[2]);
    }
}

// Spreads a wire attribute head over a face record: the one colour serves front and back, while
// the highlight colour is white whatever the head says.
DfaceDspAt diSolidFaceAt(const DwireAt& h, u8 diffuse, u8 transparency) {
    DfaceDspAt f{};
    f.flags = h.flags;
    f.style = h.style;
    f.width = h.width;
    f.shininess = 20;
    f.transparency = transparency;
    f.res1 = 20;
    f.diffuse = diffuse;
    f.specular = 90;
    f.emission = 0;
    f.res2[1] = 15;
    f.front = _Dcolor{h.red, h.green, h.blue};
    f.back = f.front;
    f.specColor = _Dcolor{255, 255, 255};
    return f;
}

// Reads back the placement that the vector form of this function built and marker() stored in the
// record. Returns 1 when either pointer is null and leaves the output untouched.
i32 diMarkerFrame(const DsolidRec* rec, _Dmatrix3* out) {
    if (!rec || !out) return 1;
    _Dmatrix3 p{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.m[r][c] = rec->xf[r][c];
    // The scale is uniform: a marker size of 4 and a record size of 2.5 give 10. The text scale is
    // already inside rec->size for records from marker(), so it must not be applied again here.
    const double k = diMarkerSize() * rec->size;
    _Dmatrix3 s{};
    s.m[0][0] = s.m[1][1] = s.m[2][2] = k;
    diMultMat(&p, &s, out);
    out->ident = 0;
    return 0;
}
