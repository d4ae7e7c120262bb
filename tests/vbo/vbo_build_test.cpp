/*
 * Checks the functions that turn a DtriSet record into vertex, index, normal and texture arrays,
 * working on plain vectors without a GL context. Runs of vertex numbers become separate triangles,
 * and the vertex builder interleaves position, normal and two curvatures while it widens the
 * limits and maxima it is given. The expected numbers are compared exactly.
 */
#include "vbo/vbo_build.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A record over the given runs and positions (float coordinates).
DtriSet record(const std::vector<i32>& runs, i32 count, const std::vector<float>& pos) {
    DtriSet r{};
    r.kind = 1;
    r.count = count;
    r.vertCount = static_cast<i32>(pos.size() / 3);
    r.index = reinterpret_cast<const u32*>(runs.data());
    r.verts = pos.data();
    return r;
}

std::vector<float> grid(int n) {   // n vertices along x, alternating y 0 and 1, z 0
    std::vector<float> p;
    // Integer division pairs the vertices up: 0 to 3 become (0,0), (0,1), (1,0), (1,1), the zigzag
    // a strip expects.
    for (int i = 0; i < n; ++i) p.insert(p.end(), {float(i / 2), float(i % 2), 0.0f});
    return p;
}

struct RunCase {
    const char* name;
    std::vector<i32> runs;
    i32 count;
    int vertices;
    std::vector<u32> triangles;
};
class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, BecomeTriangles) {
    const RunCase& k = GetParam();
    const std::vector<float> pos = grid(k.vertices);
    DtriSet rec = record(k.runs, k.count, pos);
    std::vector<u32> tri;
    diVBOStripIndices(&rec, tri);
    EXPECT_EQ(tri, k.triangles);
}

// A positive header starts a strip and a negative one a fan, with the magnitude as the vertex
// count. Every second strip triangle swaps two corners, as in 2, 1, 3, to keep the winding. A bad
// index drops just the triangles that use it: in the strip 0, 1, 7, 2, 3 over four vertices all
// three contain 7, while the fan 0, 1, 2, 9, 3 keeps 0, 1, 2. A negative count gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Runs,
    ::testing::Values(RunCase{"Strip", {4, 0, 1, 2, 3}, 1, 4, {0, 1, 2, 2, 1, 3}},
                      RunCase{"Fan", {-4, 0, 1, 2, 3}, 1, 4, {0, 1, 2, 0, 2, 3}},
                      // Runs of magnitude 0 and 1 take 1 + |h| entries and make nothing.
                      RunCase{"ShortRunsFirst", {0, 1, 2, 3, 0, 1, 2}, 3, 3, {0, 1, 2}},
                      RunCase{"ShortFan", {-1, 2, 3, 2, 1, 0}, 2, 3, {2, 1, 0}},
                      RunCase{"OutOfRangeDropped", {5, 0, 1, 7, 2, 3}, 1, 4, {}},
                      RunCase{"OutOfRangeOnlyItsTriangles", {-5, 0, 1, 2, 9, 3}, 1, 4, {0, 1, 2}},
                      RunCase{"NegativeIndex", {3, 0, -1, 2}, 1, 3, {}},
                      RunCase{"NegativeCount", {3, 0, 1, 2}, -1, 3, {}},
                      RunCase{"TwoRuns", {3, 0, 1, 2, -3, 3, 2, 1}, 2, 4, {0, 1, 2, 3, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceVertices, InterleavedWithTheBaseOffsetAndLimits) {
    const std::vector<i32> runs = {4, 0, 1, 2, 3};
    const std::vector<float> pos = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 2};
    const std::vector<float> nrm = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    DtriSet rec = record(runs, 1, pos);
    rec.normals = nrm.data();
    // New vertices are appended, and their indices start at the number already there, so local 0
    // becomes 10 and local 3 becomes 13.
    std::vector<float> v(10 * kFaceVertexFloats, 0.0f);   // ten vertices already there
    std::vector<u32> idx;
    // Starting values other than 0 show that the maxima are only ever raised, not reset.
    double g = 0.5, m = 0.25;
    _Dlimit3 lim = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    diVBOFaceVertices(&rec, true, true, &g, &m, &lim, v, idx);
    EXPECT_EQ(idx, (std::vector<u32>{10, 11, 12, 12, 11, 13}));
    ASSERT_EQ(v.size(), 14u * kFaceVertexFloats);
    // The last vertex, number 13, starts at float 13 * 8 = 104. Its eight floats are position (1,
    // 1, 2), normal (0, 0, 1) and the two curvatures.
    EXPECT_EQ(std::vector<float>(v.begin() + 13 * 8, v.end()), (std::vector<float>{1, 1, 2, 0, 0, 1, 0, 0}))
        << "no curvatures: k1 = k2 = 0";
    EXPECT_EQ(g, 0.5) << "no curvatures leave the maxima";
    EXPECT_EQ(m, 0.25);
    EXPECT_EQ(lim.xmin, 0.0f);
    EXPECT_EQ(lim.ymax, 1.0f);
    EXPECT_EQ(lim.zmax, 2.0f);
}

TEST(FaceVertices, CurvaturesRaiseTheMaxima) {
    const std::vector<i32> runs = {3, 0, 1, 2};
    const std::vector<float> pos = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<float> curv = {2, -3, 1, 1, -0.5f, 0.5f};
    DtriSet rec = record(runs, 1, pos);
    rec.curvatures = curv.data();
    std::vector<float> v;
    std::vector<u32> idx;
    double g = 0, m = 0;
    diVBOFaceVertices(&rec, true, true, &g, &m, nullptr, v, idx);
    // Each vertex has a pair k1, k2. The products are -6, 1 and -0.25, and the largest magnitude,
    // 6, goes into the first maximum.
    EXPECT_EQ(g, 6.0);
    EXPECT_EQ(m, 1.0) << "|(1 + 1) / 2| beats |(2 - 3) / 2|";
    // The vertex keeps the signed curvatures; only the maxima use magnitudes.
    EXPECT_EQ(v[6], 2.0f);
    EXPECT_EQ(v[7], -3.0f);
}

TEST(FlatNormals, OfAPlanarStripFollowTheWinding) {
    // A strip in the z = 0 plane, counter-clockwise from +z.
    const std::vector<i32> runs = {4, 0, 1, 2, 3};
    const std::vector<float> pos = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    DtriSet rec = record(runs, 1, pos);
    std::vector<float> n;
    diVBOFlatNormals(&rec, n);
    // Three floats for each of the four vertices, not for each triangle.
    ASSERT_EQ(n.size(), 12u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ((std::vector<float>{n[3 * i], n[3 * i + 1], n[3 * i + 2]}),
                                          (std::vector<float>{0, 0, 1})) << i;
    std::vector<float> v;
    std::vector<u32> idx;
    // The maxima and the limits may be null when the caller does not need them.
    diVBOFaceVertices(&rec, true, true, nullptr, nullptr, nullptr, v, idx);
    EXPECT_EQ(v[5], 1.0f) << "a record without normals gets the flat ones";
}

// A record of doubles gives the vertices, triangles and flat normals of its single-precision
// twin, with and without normals of its own.
TEST(FaceVertices, DoublesAreReadAsTheSameRecordInSinglePrecision) {
    const std::vector<i32> runs = {4, 0, 1, 2, 3, -3, 3, 2, 0};
    const std::vector<float> pos = {0.5f, -2, 1, 3, 0.25f, 1, -1, 4, 2, 2, 2, -3};
    const std::vector<float> nrm = {0, 0, 1, 0, 0.6f, 0.8f, 1, 0, 0, 0, -1, 0};
    // The doubles are made from the floats, so going back to single precision loses nothing, even
    // for 0.6f. That is why the results can be compared exactly.
    const std::vector<double> posD(pos.begin(), pos.end()), nrmD(nrm.begin(), nrm.end());
    for (const bool withNormals : {false, true}) {
        // The twin is copied before any normals are set, so they have to be given to both records
        // below.
        DtriSet single = record(runs, 2, pos), twin = single;
        twin.kind = 2;
        twin.verts = posD.data();
        if (withNormals) {
            single.normals = nrm.data();
            twin.normals = nrmD.data();
        }
        std::vector<float> vs, vd;
        std::vector<u32> is, id;
        _Dlimit3 ls = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f}, ld = ls;
        diVBOFaceVertices(&single, true, true, nullptr, nullptr, &ls, vs, is);
        diVBOFaceVertices(&twin, true, true, nullptr, nullptr, &ld, vd, id);
        EXPECT_EQ(vd, vs) << withNormals;
        EXPECT_EQ(id, is) << withNormals;
        EXPECT_EQ(ld.xmax, ls.xmax);
        EXPECT_EQ(ld.zmin, ls.zmin);
        std::vector<float> ns, nd;
        diVBOFlatNormals(&single, ns);
        diVBOFlatNormals(&twin, nd);
        EXPECT_EQ(nd, ns);
    }
}

TEST(TexCoords, AbsoluteValuesForANegativeKind) {
    const std::vector<i32> runs = {3, 0, 1, 2};
    const std::vector<float> pos = grid(3);
    const std::vector<float> tex = {-1, 2, 3, -4, 5, 6};
    DtriSet rec = record(runs, 1, pos);
    rec.texCoords = tex.data();
    // The magnitude is the number of values per vertex: 2 for each of 3 vertices makes 6. The sign
    // only chooses whether absolute values are taken, so -1 and -4 come out as 1 and 4.
    rec.texKind = 2;
    std::vector<float> out;
    diVBOFaceTexCoords(&rec, out);
    EXPECT_EQ(out, tex);
    rec.texKind = -2;
    out.clear();
    diVBOFaceTexCoords(&rec, out);
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    rec.texCoords = nullptr;
    out.clear();
    diVBOFaceTexCoords(&rec, out);
    EXPECT_TRUE(out.empty()) << "a dimension without coordinates";
}

}  // namespace
