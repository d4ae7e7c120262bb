/*
 * Feeds face records to diVBOBrepFace_Add and inspects the groups it builds in main memory,
 * without a GL context. Faces with the same appearance, material, decals and texture dimension
 * share a group until that group is full. Along the way the accumulator widens a box and keeps the
 * curvature maxima of the part. It is one global object, so the fixture clears it around each test
 * and sets the buffer switches by hand.
 */
#include "vbo/part_face_groups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "disp/vbo_partface.h"

namespace {

// One triangle strip over a square, optionally with curvatures and texture coordinates.
struct Face {
    // A run starts with its length: 4, followed by the strip's four vertex indices.
    std::vector<i32> runs{4, 0, 1, 2, 3};
    std::vector<float> pos{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    std::vector<float> curv;
    std::vector<float> tex;
    DtriSet rec{};
    Face() {
        rec.kind = 1;
        rec.count = 1;
        rec.vertCount = 4;
        rec.at.transparency = 0;
        rec.at.diffuse = 70;
        rec.at.front = {200, 10, 10};
        refresh();
    }
    // rec holds bare pointers into the vectors, so this must run after any change to them; assign
    // may move their storage. An empty vector becomes a null pointer, which is how a face says it
    // has no curvatures or texture coordinates.
    void refresh() {
        rec.index = reinterpret_cast<const u32*>(runs.data());
        rec.verts = pos.data();
        rec.curvatures = curv.empty() ? nullptr : curv.data();
        rec.texCoords = tex.empty() ? nullptr : tex.data();
    }
    // Writes by byte offset, so that a case can change any byte of the attribute record without
    // naming its field.
    void setByte(int b, u8 v) { reinterpret_cast<u8*>(&rec.at)[b] = v; }
};

class PartFaceGroups : public ::testing::Test {
protected:
    void SetUp() override {
        LgVBODisp = 1;
        LgVBOPartDisp = 1;
        diVBOBrepFace_Clear();
    }
    void TearDown() override {
        // A failure that was ordered but not used up would otherwise hit the next test's first
        // add. LgVBOPartDisp goes back to 1 because a failed add sets it to 0.
        diVBOBrepFaceAddFailNext(0);
        diVBOBrepFace_Clear();
        LgVBODisp = 0;
        LgVBOPartDisp = 1;
    }
    static const std::vector<BrepFaceGroup>& groups() { return diVBOBrepFaceAccum().groups; }
};

struct GroupCase {
    const char* name;
    int byte;          // attribute byte changed in the second face, -1 none
    int matId, decalId1, decalId2;
    int texDim;
    size_t groups;
};

class Grouping : public PartFaceGroups, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Grouping, SortsTheSecondFace) {
    const GroupCase& k = GetParam();
    Face a;
    diVBOBrepFace_Add(0, 1, 2, 3, "doc", &a.rec);
    Face b;
    if (k.byte >= 0) b.setByte(k.byte, 77);
    if (k.texDim) {
        b.tex.assign(4 * static_cast<size_t>(k.texDim), 0.5f);
        // The kind is given as a negative number: -2 must be stored as the dimension 2, with 4 x 2
        // = 8 coordinates for the four vertices.
        b.rec.texKind = static_cast<int8_t>(-k.texDim);
        b.refresh();
    }
    diVBOBrepFace_Add(0, k.matId, k.decalId1, k.decalId2, "doc", &b.rec);
    ASSERT_EQ(groups().size(), k.groups);
    // A vertex takes 8 floats and a strip of four gives two triangles, 6 indices. Two faces in one
    // group therefore make 64 floats and 12 indices, and a face alone makes 32 and 6.
    EXPECT_EQ(groups()[0].vertices.size(), (k.groups == 1 ? 2u : 1u) * 4 * 8);
    EXPECT_EQ(groups()[0].indices.size(), (k.groups == 1 ? 2u : 1u) * 6);
    if (k.groups == 2) {
        EXPECT_EQ(groups()[1].texDim, k.texDim) << "the absolute dimension";
        EXPECT_EQ(groups()[1].texCoords.size(), 4u * static_cast<size_t>(k.texDim));
        EXPECT_EQ(groups()[1].indices[0], 0u) << "indices into the group's own vertices";
    }
}

// Changes to bytes 0, 3 and 12 of the attribute record are ignored and keep one group. The other
// listed bytes, the material, either decal and the texture dimension split the faces.
INSTANTIATE_TEST_SUITE_P(
    Faces, Grouping,
    ::testing::Values(GroupCase{"same", -1, 1, 2, 3, 0, 1}, GroupCase{"flags", 0, 1, 2, 3, 0, 1},
                      GroupCase{"byte3", 3, 1, 2, 3, 0, 1}, GroupCase{"byte12", 12, 1, 2, 3, 0, 1},
                      GroupCase{"twoSided", 4, 1, 2, 3, 0, 2}, GroupCase{"transparency", 6, 1, 2, 3, 0, 2},
                      GroupCase{"byte11", 11, 1, 2, 3, 0, 2}, GroupCase{"front", 13, 1, 2, 3, 0, 2},
                      GroupCase{"specColor", 21, 1, 2, 3, 0, 2}, GroupCase{"material", -1, 9, 2, 3, 0, 2},
                      GroupCase{"decal1", -1, 1, 9, 3, 0, 2}, GroupCase{"decal2", -1, 1, 2, 9, 0, 2},
                      GroupCase{"texture", -1, 1, 2, 3, 2, 2}),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return std::string(i.param.name); });

TEST_F(PartFaceGroups, AFullGroupOpensASecond) {
    // 125,001 vertices make a group of more than 1,000,000 floats.
    Face big;
    big.pos.assign(3 * 125001, 0.0f);
    // Just the first four vertices are used by the strip, so they alone get real positions. The
    // rest are there to make the count: 125,001 x 8 = 1,000,008 floats.
    for (size_t i = 0; i < 4 * 3; ++i) big.pos[i] = Face().pos[i];
    big.rec.vertCount = 125001;
    big.refresh();
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &big.rec);
    Face small;
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &small.rec);
    // The big face went into its group whole; the limit decides where the next face goes and
    // doesn't split one.
    ASSERT_EQ(groups().size(), 2u);
    EXPECT_EQ(groups()[1].vertices.size(), 32u);
    EXPECT_EQ(std::memcmp(&groups()[0].at, &groups()[1].at, sizeof(DfaceDspAt)), 0) << "same appearance";
}

TEST_F(PartFaceGroups, RecordsOfFewerThanThreeVerticesAndLevelsWithoutBuffersAddNothing) {
    Face f;
    f.rec.vertCount = 2;
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &f.rec);
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", nullptr);
    EXPECT_TRUE(groups().empty());
    LgVBODisp = 0;
    Face g;
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &g.rec);
    EXPECT_TRUE(groups().empty());
}

TEST_F(PartFaceGroups, ANewPartDoesNotInheritTheCurvatureMaximaOfTheLast) {
    Face curved;
    curved.curv.assign(8, 10.0f);
    curved.refresh();
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &curved.rec);
    // Each vertex has two curvatures. Their product is 10 x 10 = 100 and their mean is 10; with
    // 0.5 further down the same sums give 0.25 and 0.5. Without the reset in Clear the old 100 and
    // 10 would win.
    EXPECT_DOUBLE_EQ(diVBOBrepFaceAccum().maxGauss, 100.0);
    EXPECT_DOUBLE_EQ(diVBOBrepFaceAccum().maxMean, 10.0);
    diVBOBrepFace_Clear();
    Face flat;
    flat.curv.assign(8, 0.5f);
    flat.pos[0] = -3.0f;
    flat.refresh();
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &flat.rec);
    EXPECT_DOUBLE_EQ(diVBOBrepFaceAccum().maxGauss, 0.25);
    EXPECT_DOUBLE_EQ(diVBOBrepFaceAccum().maxMean, 0.5);
    EXPECT_EQ(diVBOBrepFaceAccum().limits.xmin, -3.0f);
    EXPECT_EQ(diVBOBrepFaceAccum().limits.xmax, 1.0f) << "the box starts afresh too";
}

TEST_F(PartFaceGroups, AnAddThatFailsHalfWayLeavesTheGroupsAsTheyWere) {
    Face a;
    a.curv.assign(8, 1.0f);
    a.refresh();
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &a.rec);
    // A full copy, since the accumulator itself goes on changing.
    const BrepFaceAccum before = diVBOBrepFaceAccum();

    // This face matches the existing group, so a half-finished add would show in that group. Its
    // curvature product of 25 and its x of 40 would also raise the maxima and the box, had they
    // been taken over.
    Face same;
    same.curv.assign(8, 5.0f);
    same.pos[0] = 40.0f;
    same.refresh();
    diVBOBrepFaceAddFailNext(1);
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &same.rec);
    EXPECT_EQ(LgVBOPartDisp, 0) << "part faces are drawn immediately";
    ASSERT_EQ(groups().size(), 1u);
    EXPECT_EQ(groups()[0].vertices, before.groups[0].vertices);
    EXPECT_EQ(groups()[0].indices, before.groups[0].indices);
    EXPECT_EQ(diVBOBrepFaceAccum().maxGauss, before.maxGauss);
    EXPECT_EQ(diVBOBrepFaceAccum().limits.xmax, before.limits.xmax);

    Face other;
    // Another transparency needs a new group, so this failure has to remove a whole group and not
    // just shorten one.
    other.setByte(6, 50);
    diVBOBrepFaceAddFailNext(1);
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &other.rec);
    EXPECT_EQ(groups().size(), 1u) << "the group opened by the failed add is gone";

    // LgVBOPartDisp is still 0 from the first failure, and the add works all the same: the switch
    // doesn't stop faces from being collected.
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &other.rec);
    EXPECT_EQ(groups().size(), 2u) << "later adds work";
}

}  // namespace
