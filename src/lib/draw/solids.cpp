// Solids of the direct set: straight and arc arrows, blocks, cubes, pyramids and spheres,
// each a small mesh in local units drawn by the solid protocol; and the direct 3D line.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/do.h"
#include "disp/matrix.h"
#include "draw/solid_mesh.h"
#include "norx_core.h"

namespace {

constexpr double kTiny = 1e-12;
constexpr float kHalf = 0.5f;

bool facetPass() { return QmDispPubVars::get()->pass.passKind == 3; }

//                                     attributes                 soft   attr-first shader intel
constexpr SolidVariant kArrow{SolidAttrib::UnlessApplied, true, false, true, true};
// The arc arrow sends its attributes on every path except the software one, where an already
// applied record is left alone.
constexpr SolidVariant kArcArrow{SolidAttrib::ArcArrow, true, false, true, false};
constexpr SolidVariant kBox{SolidAttrib::Always, false, false, true, true};
// At level 20 or more no shader is switched on for a block, so it draws with whatever shader the
// caller left current.
constexpr SolidVariant kBlock{SolidAttrib::Always, false, false, false, true};
constexpr SolidVariant kSphere{SolidAttrib::Always, true, true, true, true};

const float kUnitLo[3] = {-kHalf, -kHalf, -kHalf};
const float kUnitHi[3] = {kHalf, kHalf, kHalf};

// The six faces of the unit block, each its own strip with its own normal.
const float kBlockFaces[6][4][3] = {
    {{0, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}}, {{1, 0, 1}, {1, 0, 0}, {1, 1, 1}, {1, 1, 0}},
    {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}}, {{0, 1, 1}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}},
    {{0, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1}}, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
};
const float kBlockNormals[6][3] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// A side rises 1 over a run of 0.5, so its normal is (1, 0.5) divided by sqrt(1.25), which gives
// 0.89443 outward and 0.44721 up.
const float kPyrSide = 0.89443f, kPyrUp = 0.44721f;
const float kPyramidFaces[5][4][3] = {
    {{0, 0, 1}, {-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}},
    {{0, 0, 1}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}},
    {{0, 0, 1}, {kHalf, kHalf, 0}, {-kHalf, kHalf, 0}},
    {{0, 0, 1}, {-kHalf, kHalf, 0}, {-kHalf, -kHalf, 0}},
    {{-kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}},
};
const float kPyramidNormals[5][3] = {
    {0, -kPyrSide, kPyrUp}, {kPyrSide, 0, kPyrUp}, {0, kPyrSide, kPyrUp}, {-kPyrSide, 0, kPyrUp}, {0, 0, -1}};

// The argument is only a flag: a non-null pointer shifts the unit block by half, so corners at 0
// and 1 land on -0.5 and 0.5.
void buildBlock(SolidMesh& m, const void* centred) {
    const float off = centred ? kHalf : 0.0f;
    for (int f = 0; f < 6; ++f) {
        float v[4][3];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) v[i][k] = kBlockFaces[f][i][k] - off;
        diMeshFlatStrip(m, v, 4, kBlockNormals[f]);
    }
}

void buildPyramid(SolidMesh& m, const void*) {
    for (int f = 0; f < 5; ++f) diMeshFlatStrip(m, kPyramidFaces[f], f < 4 ? 3 : 4, kPyramidNormals[f]);
}

void buildSphere(SolidMesh& m, const void*) {
    diMeshSphereCapN(m);
    for (i32 j = 1; j <= 8; ++j) diMeshSphereBand(m, j);
    diMeshSphereCapS(m);
}

struct ArrowParts {
    double s;
    bool headOnly;
};

// Local z runs along the arrow and the shaft takes half the head's radius. A head alone has its
// base at z 0, because diArrowFrame already puts the origin there.
void buildArrow(SolidMesh& m, const void* arg) {
    const ArrowParts& a = *static_cast<const ArrowParts*>(arg);
    diMeshHeadCone(m, a.s, a.headOnly);
    diMeshHeadDisc(m, a.s, a.headOnly ? 0.0 : 2.0 * diArrowHeadFraction());
    if (a.headOnly) return;
    diMeshShaftCylinder(m, a.s * 0.5);
    diMeshShaftDisc(m, a.s * 0.5);
}

struct ArcParts {
    i32 sweep;
    double R, r, h, rh;
    bool noHead;
};

// Setting noHead drops the cone, its disc and the cap, leaving the bare tube. The cap gets the
// same 15 as the tube's count around, so change both together.
void buildArcArrow(SolidMesh& m, const void* arg) {
    const ArcParts& a = *static_cast<const ArcParts*>(arg);
    if (!a.noHead) {
        diMeshConeY(m, a.R, 0, 0, a.h, a.rh);
        diMeshDiscY(m, a.R, 0, 0, a.rh);
    }
    diMeshArcTube(m, a.sweep, 30, 15, a.R, a.r);
    if (!a.noHead) diMeshArcCap(m, 15, a.sweep, a.R, a.r);
}

// The comparison sends zero, negative values and NaN alike to the default: 0 gives def, 0.5 stays
// 0.5.
double orDefault(float v, double def) { return double(v) > kTiny ? double(v) : def; }

// A marker-sized solid: cube (centred block), pyramid or sphere at the record's placement.
i32 markerSolid(i32 id, const DsolidRec* rec, const SolidVariant& v, SolidBuild build, const void* arg) {
    if (!facetPass() || !rec) return 0;
    const DfaceDspAt face = diSolidFaceAt(rec->at, 90);
    _Dmatrix3 m;
    if (diMarkerFrame(rec, &m) != 0) return 0;
    // The mesh stays unit size and the record's size lives in the matrix, so a mesh the screen
    // keeps under the id still fits after the size changes.
    diSolidDraw(id, face, m, v, build, arg, kUnitLo, kUnitHi);
    return 0;
}

}  // namespace

// Builds a right-handed frame with columns u, w and d, turned so that u lies across the view, then
// scales it by k. The direction d must already be unit length; out is written only on success.
i32 diArrowFrame(const float d[3], const Darrow3Rec* rec, _Dmatrix3* out) {
    const double* pipe[3] = {QmDispPubVars::get()->proj.pipe.m[0], QmDispPubVars::get()->proj.pipe.m[1],
                             QmDispPubVars::get()->proj.pipe.m[2]};
    // The spacing of p0 and p1 does not matter: the drawn length is k, and the points give only
    // direction and anchor.
    const double k = diArrowSize() * rec->scale;
    float o[3];
    const float* p0 = rec->p0;
    const float* p1 = rec->p1;
    if (rec->headOnly) {
        const double back = diArrowSize() * (diArrowHeadFraction() * rec->scale);
        for (int i = 0; i < 3; ++i) o[i] = float(p1[i] - d[i] * back);
    } else if (rec->anchoredAtEnd) {
        // Stepping back by k puts local z 1 on p1: with p1 at z 10, d along +z and k 4, the origin
        // is at z 6.
        for (int i = 0; i < 3; ++i) o[i] = float(p1[i] - d[i] * k);
    } else {
        for (int i = 0; i < 3; ++i) o[i] = p0[i];
    }
    float v[3] = {-float(pipe[2][0]), -float(pipe[2][1]), -float(pipe[2][2])};
    const double dv = double(d[0]) * v[0] + double(d[1]) * v[1] + double(d[2]) * v[2];
    if (1.0 - std::fabs(dv) < kTiny) {
        // Along the line of sight: any fixed perpendicular of d, the same for every call.
        const _Dpt3f dir{d[0], d[1], d[2]};
        _Dpt3f n{};
        NormalToV3(&dir, &n);
        v[0] = n.x;
        v[1] = n.y;
        v[2] = n.z;
    }
    if (diV3NormalizeF(v) != 0) return 1;
    double dd[3] = {d[0], d[1], d[2]};
    double u[3] = {v[1] * dd[2] - v[2] * dd[1], v[2] * dd[0] - v[0] * dd[2], v[0] * dd[1] - v[1] * dd[0]};
    // No length here means v and d are parallel. The view's first row then stands in, and the
    // check on w still rejects it if it lies along d.
    if (diV3Normalize(u) != 0) {
        u[0] = pipe[0][0];
        u[1] = pipe[0][1];
        u[2] = pipe[0][2];
    }
    // Crossing u with w gives d back. For d = (1, 0, 0) and v = (0, 0, -1), u is (0, -1, 0) and w
    // is (0, 0, -1).
    double w[3] = {dd[1] * u[2] - dd[2] * u[1], dd[2] * u[0] - dd[0] * u[2], dd[0] * u[1] - dd[1] * u[0]};
    if (diV3Normalize(w) != 0) return 1;
    _Dmatrix3 f{};
    for (int r = 0; r < 3; ++r) {
        f.m[r][0] = u[r];
        f.m[r][1] = w[r];
        f.m[r][2] = dd[r];
        f.m[r][3] = o[r];
    }
    _Dmatrix3 s{};
    s.m[0][0] = s.m[1][1] = s.m[2][2] = k;
    // With the scale on the right only the axes grow; the other order would also multiply the
    // origin by k.
    diMultMat(&f, &s, out);
    out->ident = 0;
    return 0;
}

i32 diArcArrowFrame(const DarcArrowRec* rec, _Dmatrix3* out) {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const float extent = pub->curVu ? pub->curVu->extent : 0.0f;
    // A size of 2 in a view of extent 100 gives 1.2, so the arrow grows with the extent; with no
    // current view c is 0.
    const float c = rec->size * extent * 0.006f;
    _Dmatrix3 p = rec->place;
    p.ident = 0;
    _Dmatrix3 s{};
    s.m[0][0] = s.m[1][1] = s.m[2][2] = c;
    diMultMat(&p, &s, out);
    out->ident = 0;
    return 0;
}

i32 doArrow3(i32 id, const Darrow3Rec* rec) {
    if (!facetPass() || !rec) return 0;
    const DfaceDspAt face = diSolidFaceAt(rec->at, 100);
    float d[3] = {rec->p1[0] - rec->p0[0], rec->p1[1] - rec->p0[1], rec->p1[2] - rec->p0[2]};
    if (diV3NormalizeF(d) != 0) return 0;
    _Dmatrix3 m;
    if (diArrowFrame(d, rec, &m) != 0) return 0;
    const bool headOnly = rec->headOnly != 0;
    // Only an exact 0 picks the default radius; the shaft gets half of it, 0.0625 for a full
    // arrow.
    const ArrowParts parts{rec->headRadius == 0.0f ? (headOnly ? 0.083 : 0.125) : double(rec->headRadius), headOnly};
    const float s = float(parts.s);
    const float lo[3] = {-s, -s, 0}, hi[3] = {s, s, 1};
    diSolidDraw(id, face, m, kArrow, buildArrow, &parts, lo, hi);
    return 0;
}

i32 doArcArrow3(i32 id, const DarcArrowRec* rec) {
    if (!facetPass() || !rec) return 0;
    // Every angle of the tube indexes the whole-degree tables.
    if (rec->sweep < 0 || rec->sweep > 360) return 0;
    const DfaceDspAt face = diSolidFaceAt(rec->at, 90);
    _Dmatrix3 m;
    if (diArcArrowFrame(rec, &m) != 0) return 0;
    // With no sizes set in the record, R is 5, r 1, h 3 and rh 1.5. Radius and scale multiply, so
    // a tube radius of 0.5 with a scale of 2 gives r 1.
    ArcParts a;
    a.sweep = rec->sweep;
    a.R = 5 * orDefault(rec->radiusScale, 1.0);
    a.r = orDefault(rec->tubeRadius, 1.0) * orDefault(rec->tubeScale, 1.0);
    a.h = 3 * orDefault(rec->headLenScale, 1.0);
    a.rh = orDefault(rec->headRadius, 1.5);
    a.noHead = rec->noHead != 0;
    const float rh = float(a.rh);
    const float lo[3] = {-rh, -rh, 0}, hi[3] = {rh, rh, 1};
    diSolidDraw(id, face, m, kArcArrow, buildArcArrow, &a, lo, hi);
    return 0;
}

i32 doCube(i32 id, const DsolidRec* rec) {
    static const int centred = 1;
    return markerSolid(id, rec, kBox, buildBlock, &centred);
}

i32 doPyramid(i32 id, const DsolidRec* rec) { return markerSolid(id, rec, kBox, buildPyramid, nullptr); }

i32 doSphere(i32 id, const DsphereRec* rec) { return markerSolid(id, rec, kSphere, buildSphere, nullptr); }

// Unlike the marker solids, the block takes its whole placement from the caller and has a corner
// at the local origin.
i32 doBlock(i32 id, const DfaceDspAt* at, const _Dmatrix3* place) {
    if (!facetPass() || !at || !place) return 0;
    _Dmatrix3 m = *place;
    diSolidDraw(id, *at, m, kBlock, buildBlock, nullptr, kUnitLo, kUnitHi);
    return 0;
}

// The line goes straight to the device in whatever pass is running, without the solid protocol.
i32 doLine3(i32 id, const Dline3Rec* rec) {
    if (!rec) return 0;
    const DspDevTable& dev = QmDispPubVars::get()->dev.dev;
    if (!(rec->at.flags & kAtApplied)) dev.devSetAttrib(&rec->at);
    const float a[3] = {rec->x1, rec->y1, rec->z1}, b[3] = {rec->x2, rec->y2, rec->z2};
    dev.devObjLine3(id, a, b);
    return 0;
}
