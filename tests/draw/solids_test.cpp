/*
 * Checks the solid mesh builders directly, by the vertices and index lists they leave in a
 * SolidMesh, and then through the drawing entries, whose strips, lines and attribute records end
 * up in the recorder's log(). A recorded strip call carries the run lengths of its pieces and the
 * vertices as sent, so placement on the CPU can be told from placement left to a shader. Tests
 * that draw several times assign a fresh Log before a draw, which keeps its strip at index 0. Pass
 * kind, display level and the software flag are global state that the entries read, so a test sets
 * them before it draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "disp/do.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "draw/solid_mesh.h"
#include "solid_recorder.h"

using namespace solidtest;

namespace {

// Builds a record with unit axes in the 3 by 4 matrix and the translation in its fourth column, so
// expected positions are the local ones scaled and shifted by tx, ty and tz.
DsolidRec solid(float size, double tx = 0, double ty = 0, double tz = 0) {
    DsolidRec r{};
    r.at = DwireAt{0, 200, 100, 50, 0, 1};
    r.size = size;
    r.xf[0][0] = r.xf[1][1] = r.xf[2][2] = 1;
    r.xf[0][3] = tx;
    r.xf[1][3] = ty;
    r.xf[2][3] = tz;
    return r;
}

// The tail stays at the origin because the record starts zeroed. Passing x1 = 0 therefore gives
// two coincident points unless the caller sets another coordinate of p1.
Darrow3Rec arrow(bool headOnly, float x1 = 10) {
    Darrow3Rec a{};
    a.at = DwireAt{0, 255, 0, 0, 0, 1};
    a.scale = 1;
    a.p1[0] = x1;
    a.headOnly = headOnly;
    return a;
}

// Scale fields not set here stay zero, which the test of the default proportions depends on.
DarcArrowRec arcArrow(i32 sweep, bool noHead) {
    DarcArrowRec a{};
    a.at = DwireAt{0, 0, 0, 255, 0, 1};
    a.place = LgIdentMat;
    a.sweep = sweep;
    a.size = 1;
    a.noHead = noHead;
    return a;
}

DtexQuad3Rec quad3() {
    DtexQuad3Rec q{};
    q.at = DwireAt{0, 10, 20, 30, 0, 1};
    q.place = LgIdentMat;
    q.opacity = 1;
    q.width = 2;
    q.height = 3;
    q.texScaleU = q.texScaleV = 1;
    return q;
}

// One draw with its expected run lengths and vertex total. A negative length is a fan and a
// positive one a strip.
struct CountCase {
    std::string name;
    std::function<void()> draw;
    std::vector<i32> lengths;
    size_t vertices;
};

}  // namespace

// Pins the sizes of single pieces. A disc has a centre and 15 rim vertices, 16 in total, and its
// fan lists them plus the first rim vertex again, 17 indexes. The 90 degree tube has 31 rings of
// 15 vertices, 465, joined by 30 bands of 32 indexes, 960 in one strip.
TEST(SolidBuilders, PieceCounts) {
    struct Piece {
        const char* name;
        std::function<i32(SolidMesh&)> build;
        i32 length;
        u32 vertices;
    };
    const Piece pieces[] = {
        {"disc y", [](SolidMesh& m) { return diMeshDiscY(m, 5, 0, 0, 1.5); }, -17, 16},
        {"head disc", [](SolidMesh& m) { return diMeshHeadDisc(m, 0.125, 2.0 / 3); }, -17, 16},
        {"shaft disc", [](SolidMesh& m) { return diMeshShaftDisc(m, 0.06); }, -17, 16},
        {"arc cap", [](SolidMesh& m) { return diMeshArcCap(m, 15, 90, 5, 1); }, -17, 16},
        {"cone y", [](SolidMesh& m) { return diMeshConeY(m, 5, 0, 0, 3, 1.5); }, 32, 30},
        {"head cone", [](SolidMesh& m) { return diMeshHeadCone(m, 0.125, false); }, 32, 30},
        {"cylinder", [](SolidMesh& m) { return diMeshShaftCylinder(m, 0.06); }, 32, 30},
        {"tube 90", [](SolidMesh& m) { return diMeshArcTube(m, 90, 30, 15, 5, 1); }, 960, 465},
        {"sphere cap", [](SolidMesh& m) { return diMeshSphereCapN(m); }, 42, 40},
        {"sphere band", [](SolidMesh& m) { return diMeshSphereBand(m, 4); }, 42, 40},
    };
    for (const Piece& p : pieces) {
        SolidMesh m;
        EXPECT_EQ(p.build(m), 0) << p.name;
        ASSERT_FALSE(m.index.empty()) << p.name;
        // The run length sits in front of its indexes in the same unsigned array, so the cast to
        // i32 brings back the minus sign of a fan.
        EXPECT_EQ(static_cast<i32>(m.index[0]), p.length) << p.name;
        const i32 n = p.length < 0 ? -p.length : p.length;
        // One entry for the length plus as many indexes as its absolute value: 18 entries for a
        // disc, 33 for a cone.
        EXPECT_EQ(m.index.size(), size_t(n) + 1) << p.name;
        EXPECT_EQ(m.vertexCount(), p.vertices) << p.name;
        // Both arrays hold three floats a vertex, so equal sizes mean one normal for each
        // position.
        EXPECT_EQ(m.normals.size(), m.verts.size()) << p.name;
        EXPECT_EQ(m.strips, 1) << p.name;
    }
}

// Vertex 0 is the centre and rim vertex k is vertex k + 1, hence the offset 3 * 2 for rim vertex
// 1. With 15 rim points the step is 24 degrees, and 360 - 24 gives 336.
TEST(SolidBuilders, DiscRimRunsBackwardsFromTheFullTurn) {
    SolidMesh m;
    diMeshHeadDisc(m, 1, 0);
    // Rim vertex 1 is at 336 degrees: below the x axis.
    EXPECT_NEAR(m.verts[3 * 2 + 0], std::cos(336 * M_PI / 180), 1e-6);
    EXPECT_NEAR(m.verts[3 * 2 + 1], std::sin(336 * M_PI / 180), 1e-6);
    // The fan closes on rim vertex 0.
    EXPECT_EQ(m.index.back(), 1u);
}

// A builder that returns 1 must leave the mesh as it found it. Vertices, normals, indexes and the
// strip count are compared with the values after a good disc, since a leftover vertex would shift
// the numbering of the pieces that follow.
TEST(SolidBuilders, FailedNormalisationDropsThePiece) {
    SolidMesh m;
    diMeshHeadDisc(m, 1, 0);
    const size_t verts = m.verts.size(), index = m.index.size();
    // A cone of radius 0 and zero height has no direction from apex to rim.
    EXPECT_EQ(diMeshConeY(m, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m.verts.size(), verts);
    EXPECT_EQ(m.normals.size(), verts);
    EXPECT_EQ(m.index.size(), index);
    EXPECT_EQ(m.strips, 1);
    // Radius 0 leaves a cylinder or tube without an outward direction, so its normals cannot be
    // normalised either.
    EXPECT_EQ(diMeshShaftCylinder(m, 0), 1);
    EXPECT_EQ(diMeshArcTube(m, 90, 30, 15, 0, 0), 1);
    EXPECT_EQ(m.strips, 1);
    EXPECT_EQ(m.index.size(), index);
}

TEST(SolidBuilders, ZeroSweepGivesCoincidentRings) {
    SolidMesh m;
    ASSERT_EQ(diMeshArcTube(m, 0, 30, 15, 5, 1), 0);
    ASSERT_EQ(m.vertexCount(), 31u * 15u);
    // A ring is 15 vertices of three floats, 45 values, so ring 30 starts at 30 * 45 = 1350. With
    // no sweep it must lie exactly on ring 0, and the piece still counts as built.
    for (u32 k = 0; k < 45; ++k) EXPECT_FLOAT_EQ(m.verts[k], m.verts[30 * 45 + k]);
}

// A solid goes out as one strip call however many pieces it has. The full arrow is cone, disc,
// cylinder and disc: 30 + 16 + 30 + 16 = 92 vertices. The arc arrow replaces the cylinder by the
// 465 vertex tube and comes to 527.
TEST_F(SolidsTest, EverySolidSendsItsPieces) {
    const DsolidRec s = solid(1);
    const Darrow3Rec full = arrow(false), head = arrow(true);
    const DarcArrowRec arc = arcArrow(90, false), open = arcArrow(90, true), flat = arcArrow(0, false);
    const DtexQuad3Rec q = quad3();
    const DfaceDspAt face = diSolidFaceAt(DwireAt{0, 1, 2, 3, 0, 1}, 90);
    // The lambdas hold references to the records above, which have to outlive the loop that runs
    // them.
    const std::vector<CountCase> cases = {
        {"arrow", [&] { doArrow3(0, &full); }, {32, -17, 32, -17}, 92},
        {"head only", [&] { doArrow3(0, &head); }, {32, -17}, 46},
        {"arc arrow", [&] { doArcArrow3(0, &arc); }, {32, -17, 960, -17}, 527},
        {"arc arrow no head", [&] { doArcArrow3(0, &open); }, {960}, 465},
        {"arc arrow sweep 0", [&] { doArcArrow3(0, &flat); }, {32, -17, 960, -17}, 527},
        {"sphere", [&] { doSphere(0, &s); }, std::vector<i32>(10, 42), 400},
        {"cube", [&] { doCube(0, &s); }, {4, 4, 4, 4, 4, 4}, 24},
        {"block", [&] { doBlock(0, &face, &LgIdentMat); }, {4, 4, 4, 4, 4, 4}, 24},
        {"pyramid", [&] { doPyramid(0, &s); }, {3, 3, 3, 3, 4}, 16},
        {"quad", [&] { doTextureQuad3(&q); }, {4}, 4},
    };
    for (const CountCase& c : cases) {
        log() = Log{};
        c.draw();
        ASSERT_EQ(log().strips.size(), 1u) << c.name;
        const Strip& st = log().strips[0];
        EXPECT_EQ(st.lengths, c.lengths) << c.name;
        EXPECT_EQ(st.count, static_cast<i32>(c.lengths.size())) << c.name;
        EXPECT_EQ(st.verts.size(), 3 * c.vertices) << c.name;
    }
}

// In pass kinds 0, 1 and 2 these entries return 0, so being skipped is not an error, and they must
// leave the face attributes alone as well as draw nothing.
TEST_F(SolidsTest, OnlyFacetPassesDrawSolids) {
    const DsolidRec s = solid(1);
    const Darrow3Rec a = arrow(false);
    const DarcArrowRec arc = arcArrow(90, false);
    const DtexQuad3Rec q = quad3();
    const DfaceDspAt face = diSolidFaceAt(DwireAt{}, 90);
    for (i32 kind : {0, 1, 2}) {
        pub->pass.passKind = kind;
        log() = Log{};
        EXPECT_EQ(doArrow3(0, &a), 0);
        EXPECT_EQ(doArcArrow3(0, &arc), 0);
        EXPECT_EQ(doCube(0, &s), 0);
        EXPECT_EQ(doPyramid(0, &s), 0);
        EXPECT_EQ(doSphere(0, &s), 0);
        EXPECT_EQ(doBlock(0, &face, &LgIdentMat), 0);
        EXPECT_EQ(doTextureQuad3(&q), 0);
        EXPECT_TRUE(log().strips.empty()) << "pass kind " << kind;
        EXPECT_TRUE(log().faceAttribs.empty()) << "pass kind " << kind;
    }
}

// Lines have no pass test, unlike the solids. A recorded line starts with the id, followed by the
// first point, which puts x2 at index 4.
TEST_F(SolidsTest, LinesDrawInEveryPass) {
    Dline3Rec l{};
    l.at = DwireAt{0, 1, 2, 3, 0, 2};
    l.x2 = 5;
    for (i32 kind : {0, 1, 2, 3}) {
        pub->pass.passKind = kind;
        log() = Log{};
        doLine3(7, &l);
        ASSERT_EQ(log().lines.size(), 1u);
        EXPECT_EQ(log().lines[0][0], 7.0f);
        EXPECT_EQ(log().lines[0][4], 5.0f);
        EXPECT_EQ(log().wireAttribs.size(), 1u);
    }
    // With kAtApplied the caller has already set the attributes, so the line is drawn without
    // sending them again.
    l.at.flags = kAtApplied;
    log() = Log{};
    doLine3(0, &l);
    EXPECT_EQ(log().lines.size(), 1u);
    EXPECT_TRUE(log().wireAttribs.empty());
}

// The arrow honours kAtApplied and sends no face record, while the cube and the block send theirs
// despite it. The diffuse value also differs: 90 for the cube, 100 for the arrow.
TEST_F(SolidsTest, FaceAttributesByVariant) {
    DsolidRec s = solid(1);
    s.at.flags = kAtApplied;
    Darrow3Rec a = arrow(false);
    a.at.flags = kAtApplied;
    DfaceDspAt face = diSolidFaceAt(DwireAt{kAtApplied, 1, 2, 3, 0, 1}, 90);
    doArrow3(0, &a);
    EXPECT_TRUE(log().faceAttribs.empty());
    doCube(0, &s);
    ASSERT_EQ(log().faceAttribs.size(), 1u);
    EXPECT_EQ(log().faceAttribs[0].diffuse, 90);
    doBlock(0, &face, &LgIdentMat);
    EXPECT_EQ(log().faceAttribs.size(), 2u);
    a.at.flags = 0;
    doArrow3(0, &a);
    ASSERT_GT(log().faceAttribs.size(), 2u);
    EXPECT_EQ(log().faceAttribs.back().diffuse, 100);
}

// The byte comparison covers the field order as well as the values. It relies on the record having
// the same size as the table, which the static_assert holds at 22 bytes.
TEST_F(SolidsTest, FaceRecordFromTheHead) {
    const DfaceDspAt f = diSolidFaceAt(DwireAt{4, 10, 20, 30, 5, 6}, 90, 25);
    const u8 expect[] = {4, 5, 6, 0, 0, 20, 25, 20, 90, 90, 0, 0, 15, 10, 20, 30, 10, 20, 30, 255, 255, 255};
    static_assert(sizeof(DfaceDspAt) == sizeof expect);
    EXPECT_EQ(std::memcmp(&f, expect, sizeof expect), 0);
}

// The same cube is sent in two ways. Without shaders its corner arrives placed, at 10 - 0.5 * k,
// and the id is dropped to 0 because a stored mesh would not match. At level 21 the local corner
// -0.5 arrives with the caller's id.
TEST_F(SolidsTest, PlacedAtFixedLevelLocalWithShaders) {
    const DsolidRec s = solid(1, 10, 0, 0);
    const double k = diMarkerSize();
    doCube(-10, &s);
    ASSERT_EQ(log().strips.size(), 1u);
    // The fixed-function path places on the CPU and sends id 0.
    EXPECT_EQ(log().strips[0].id, 0);
    EXPECT_NEAR(log().strips[0].verts[0], 10 - 0.5 * k, 1e-4);
    EXPECT_NEAR(log().strips[0].verts[2], 0.5 * k, 1e-4);

    LgDisplayLevel = 21;
    log() = Log{};
    doCube(-10, &s);
    ASSERT_EQ(log().strips.size(), 1u);
    EXPECT_EQ(log().strips[0].id, -10);
    EXPECT_FLOAT_EQ(log().strips[0].verts[0], -0.5f);
    EXPECT_FLOAT_EQ(log().strips[0].verts[2], 0.5f);

    // The host's software flag: the sphere and the arrows place on the CPU, id 0.
    pub->solidSoftware = 1;
    log() = Log{};
    doSphere(-14, &s);
    ASSERT_EQ(log().strips.size(), 1u);
    EXPECT_EQ(log().strips[0].id, 0);
    EXPECT_NEAR(log().strips[0].verts[0], 10, 1e-4);   // the north pole above the centre
    EXPECT_NEAR(log().strips[0].verts[2], 0.5 * k, 1e-4);
    // The cube does not read it.
    log() = Log{};
    doCube(-10, &s);
    EXPECT_EQ(log().strips[0].id, -10);
}

// The sphere changes the object matrix while it draws. A copy taken beforehand shows that the
// matrix is put back, and solidDrawing must be 0 again for the draws that follow.
TEST_F(SolidsTest, ObjectMatrixAndFlagRestored) {
    const DsolidRec s = solid(2, 1, 2, 3);
    const _Dmatrix3 before = pub->mat.obj;
    doSphere(0, &s);
    EXPECT_EQ(diMatCmp(&before, &pub->mat.obj), 0);
    EXPECT_EQ(pub->solidDrawing, 0);
}

// Fills the matrix stack until a push is refused, then draws. The cube's own push must fail too,
// and a pop without a matching push would remove a matrix that belongs to the caller.
TEST_F(SolidsTest, RefusedPushIsNotPopped) {
    _Dmatrix3 t = LgIdentMat;
    t.ident = 0;
    t.m[0][3] = 1;
    int pushed = 0;
    while (diMatPush(&t) == 0 && pushed < 100) ++pushed;
    // Depth and matrix are both recorded because a wrong pop shows in the depth even where two
    // neighbouring levels hold equal matrices.
    const _Dmatrix3 full = pub->mat.obj;
    const i32 depth = pub->mat.depth;
    const DsolidRec s = solid(1);
    doCube(0, &s);
    EXPECT_EQ(pub->mat.depth, depth);
    EXPECT_EQ(diMatCmp(&full, &pub->mat.obj), 0);
    for (int i = 0; i < pushed; ++i) diMatPop();
}

// The sweep is accepted from 0 to 360, so -1 and 361 lie just outside. The range has to be tested
// before the attributes are sent, as the empty faceAttribs shows.
TEST_F(SolidsTest, ArcArrowSweepOutsideTheTablesDrawsNothing) {
    for (i32 sweep : {-1, 361, 100000}) {
        const DarcArrowRec a = arcArrow(sweep, false);
        log() = Log{};
        EXPECT_EQ(doArcArrow3(0, &a), 0);
        EXPECT_TRUE(log().strips.empty()) << sweep;
        EXPECT_TRUE(log().faceAttribs.empty()) << sweep;
    }
}

// With the scales at zero the size is multiplied by the view extent and 0.006. For an extent of
// 100 the factor would be 0.6 and the apex (5, -3, 0) would land at (3, -1.8, 0).
TEST_F(SolidsTest, ArcArrowDefaultsWithAllScalesZero) {
    const DarcArrowRec a = arcArrow(90, false);
    doArcArrow3(0, &a);
    ASSERT_EQ(log().strips.size(), 1u);
    const auto& v = log().strips[0].verts;
    const double scale = 1 * pub->curVu->extent * 0.006f;
    // The head's apex at (R, -h, 0) = (5, -3, 0) local units.
    EXPECT_NEAR(v[0], 5 * scale, 1e-3);
    EXPECT_NEAR(v[1], -3 * scale, 1e-3);
}

// Both variants must put the tip exactly on p1, even though the drawn length comes from the
// arrow's scale and not from the distance between the points.
TEST_F(SolidsTest, HeadOnlyArrowEndsAtP1) {
    Darrow3Rec a = arrow(true, 50);
    a.p0[0] = 0;
    doArrow3(0, &a);
    ASSERT_EQ(log().strips.size(), 1u);
    // Vertex 0 is the apex of the head cone.
    const auto& v = log().strips[0].verts;
    EXPECT_NEAR(v[0], 50, 1e-3);
    EXPECT_NEAR(v[1], 0, 1e-3);
    EXPECT_NEAR(v[2], 0, 1e-3);
    // Anchored at the end: the full arrow's tip at P1 too.
    a.headOnly = 0;
    a.anchoredAtEnd = 1;
    log() = Log{};
    doArrow3(0, &a);
    EXPECT_NEAR(log().strips[0].verts[0], 50, 1e-3);
}

// Equal end points give no direction to build a frame from, so the arrow is left out.
TEST_F(SolidsTest, ArrowCoincidentPointsDrawNothing) {
    Darrow3Rec a = arrow(false, 0);
    doArrow3(0, &a);
    EXPECT_TRUE(log().strips.empty());
}

TEST_F(SolidsTest, ArrowAlongTheLineOfSightKeepsOneFrame) {
    // The default view looks along -Z: an arrow along Z needs the fixed perpendicular.
    Darrow3Rec a = arrow(false, 0);
    a.p1[2] = 10;
    const float d[3] = {0, 0, 1};
    _Dmatrix3 m1, m2;
    ASSERT_EQ(diArrowFrame(d, &a, &m1), 0);
    // Built twice and compared bit for bit, since an arrow parallel to the view direction has no
    // unique perpendicular and must not turn between redraws.
    ASSERT_EQ(diArrowFrame(d, &a, &m2), 0);
    EXPECT_EQ(std::memcmp(m1.m, m2.m, sizeof m1.m), 0);
    // Local +Z is the arrow's direction, the axes stay perpendicular.
    EXPECT_NEAR(m1.m[2][2] / diArrowSize(), 1, 1e-6);
    // Columns 0 and 1 of the matrix are the local x and y axes, and a zero dot product means they
    // are perpendicular whatever their scale.
    const double dot = m1.m[0][0] * m1.m[0][1] + m1.m[1][0] * m1.m[1][1] + m1.m[2][0] * m1.m[2][1];
    EXPECT_NEAR(dot, 0, 1e-9);
    doArrow3(0, &a);
    EXPECT_EQ(log().strips.size(), 1u);
}

// Transparency is 100 minus the whole percents of opacity, held between 0 and 100. An opacity of
// 0.999 counts as 99 percent and gives 1, so it is not taken for opaque, while 1.5 and -0.5 end at
// 0 and 100.
TEST_F(SolidsTest, QuadTransparencyAndFaceModeRestored) {
    struct Case {
        float opacity;
        u8 transparency;
    };
    pub->pass.passCode = 3;   // a pass that draws transparent faces too
    for (const Case c : {Case{1.0f, 0}, Case{0.75f, 25}, Case{0.999f, 1}, Case{1.5f, 0}, Case{-0.5f, 100}}) {
        DtexQuad3Rec q = quad3();
        q.opacity = c.opacity;
        pub->faceDispMode = 4;
        log() = Log{};
        doTextureQuad3(&q);
        ASSERT_EQ(log().strips.size(), 1u) << c.opacity;
        EXPECT_EQ(log().strips[0].at.transparency, c.transparency) << c.opacity;
        EXPECT_EQ(log().strips[0].texKind, 2);
        EXPECT_EQ(pub->faceDispMode, 4);
    }
}

TEST_F(SolidsTest, QuadPlacedByWidthAndHeight) {
    DtexQuad3Rec q = quad3();
    q.place.ident = 0;
    q.place.m[0][3] = 1;
    doTextureQuad3(&q);
    ASSERT_EQ(log().strips.size(), 1u);
    const auto& v = log().strips[0].verts;
    // (0, 1, 0) scaled by 2 x 3 and moved by 1 in x.
    EXPECT_FLOAT_EQ(v[0], 1);
    // Index 6 is the x of the third vertex, local (1, 1, 0): 1 * 2 + 1 = 3.
    EXPECT_FLOAT_EQ(v[1], 3);
    EXPECT_FLOAT_EQ(v[6], 3);
    EXPECT_EQ(log().strips[0].tex, (std::vector<float>{0, 1, 0, 0, 1, 1, 1, 0}));
}

TEST_F(SolidsTest, QuadAtShaderLevelsSendsTheLocalMesh) {
    LgDisplayLevel = 21;
    // The id is a global shared with other tests, so it is saved here and put back at the end.
    const i32 savedId = LgVBOID_Quad_Standard;
    LgVBOID_Quad_Standard = -13;
    DtexQuad3Rec q = quad3();
    q.place.ident = 0;
    q.place.m[0][3] = 7;
    pub->faceDispMode = 3;
    doTextureQuad3(&q);
    ASSERT_EQ(log().strips.size(), 1u);
    EXPECT_EQ(log().strips[0].id, -13);
    // The placement and the size reach the shader; the mesh stays the unit quad.
    EXPECT_EQ(log().strips[0].verts, (std::vector<float>{0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(pub->faceDispMode, 3);
    LgVBOID_Quad_Standard = savedId;
}
