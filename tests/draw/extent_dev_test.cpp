// The extents device: what widens the extents rectangle, and what does not.
#include "draw/null_entries.h"
#include "hier_shapes.h"
#include "pick_fixture.h"

namespace {

using namespace picktest;

// Runs each test on device 5 with an empty rectangle and attribute flags 0. The tests draw through
// the device or entity table, then read the result from the pick state, which the device only
// widens.
class ExtentDev : public PickTest {
protected:
    void SetUp() override {
        PickTest::SetUp();
        realDevice(5);
        pv()->pick.ext = DspExtRect{};
        attrib(0);
    }
    void attrib(u8 flags) {
        const DwireAt at{flags, 0, 0, 0, 0, 1};
        devTable().devSetAttrib(&at);
    }
    DspExtRect& ext() { return pv()->pick.ext; }
    void expectExt(float xmin, float xmax, float ymin, float ymax) {
        EXPECT_EQ(ext().xmin, xmin);
        EXPECT_EQ(ext().xmax, xmax);
        EXPECT_EQ(ext().ymin, ymin);
        EXPECT_EQ(ext().ymax, ymax);
    }
    // Empty means inverted: each minimum holds kExtEmpty and each maximum its negative, so the
    // first value on an axis replaces both of its sides.
    void expectEmpty() { expectExt(kExtEmpty, -kExtEmpty, kExtEmpty, -kExtEmpty); }
};

i32 sentinelSpare() { return 42; }

// No fixture runs here, so the test saves the shared table and puts it back itself. The checks are
// EXPECT rather than ASSERT, as an early return would skip the restore and leave this device
// installed for later tests.
TEST(ExtentDevSlots, FillsEverySlotButTheSpare) {
    DspDevTable& t = devTable();
    const DspDevTable saved = t;
    t.devSpare = sentinelSpare;
    EXPECT_EQ(diExtentDevInstall(), 0);
    EXPECT_EQ(t.kind, 5);
    EXPECT_EQ(t.devSpare, sentinelSpare);
    EXPECT_EQ(t.devObjLine3, diNullDevObjLine3);
    EXPECT_EQ(t.devFacetSet3, diNullDevFacetSet3);
    EXPECT_EQ(t.devCopyVerts3, diNullDevCopyVerts3);
    EXPECT_EQ(t.devSetView(), 0);
    t = saved;
}

TEST_F(ExtentDev, PointsWidenTheRectangle) {
    const float p[4] = {10, 20, 30, 5};
    EXPECT_EQ(devTable().devPoints2(2, p), 0);
    expectExt(10, 30, 5, 20);
}

TEST_F(ExtentDev, OnePointSetsAllFourSides) {
    const float p[2] = {7, 8};
    devTable().devPolyline2(1, p);
    expectExt(7, 7, 8, 8);
}

TEST_F(ExtentDev, ValuesBeyondTheLimitAreLoggedAndLeftOut) {
    // The coordinates are judged one by one: x = 2e12 is logged and dropped, while y = 8 still
    // sets both y sides.
    const float p[2] = {2e12f, 8};
    devTable().devPoints2(1, p);
    EXPECT_EQ(log_.count(197), 1);
    expectExt(kExtEmpty, -kExtEmpty, 8, 8);
    log_.clear();
    const float q[2] = {-2e12f, -2e12f};
    devTable().devPoints2(1, q);
    EXPECT_EQ(log_.count(197), 2) << "once per value";
}

TEST_F(ExtentDev, FlagBit3KeepsEntitiesOut) {
    attrib(kAtNoBoxTest);
    const float p[4] = {10, 20, 30, 5};
    devTable().devPoints2(2, p);
    devTable().devLine2(p, p + 2);
    devTable().devPolyline2(2, p);
    EXPECT_EQ(devTable().devTextureQuad2(nullptr, 0, 0, 0, p, 5, 5), 1);
    expectEmpty();
    // The same line now counts, which shows that the flag, not the points, kept the rectangle
    // empty above.
    attrib(0);
    devTable().devLine2(p, p + 2);
    expectExt(10, 30, 5, 20);
}

TEST_F(ExtentDev, TextMarkersAndFilledPrimitivesAddNothing) {
    const float p[6] = {10, 20, 30, 5, 0, 0};
    const i32 three = 3;
    DframeRec f{};
    EXPECT_EQ(devTable().devText2(p, "text"), 0);
    EXPECT_EQ(devTable().devPolygon2(1, &three, 3, p), 0);
    EXPECT_EQ(devTable().devPrimitive2(4, 3, p), 0);
    EXPECT_EQ(devTable().devMarker2(&f), 0);
    expectEmpty();
}

TEST_F(ExtentDev, TextureQuadWithANegativeHeight) {
    const float c[2] = {10, 20};
    // The negative height runs down from y = 20 to 20 - 8 = 12, and the sides still come out in
    // order.
    EXPECT_EQ(devTable().devTextureQuad2(nullptr, 0, 0, 0, c, 5, -8), 1);
    expectExt(10, 15, 12, 20);
}

TEST_F(ExtentDev, RectanglesAndTextureQuadsStopOnThisDevice) {
    const DrectRec r{{}, {1, -2, 0}, {3, -4, 0}};
    EXPECT_EQ(drRect3(0, &r), 1);
    expectExt(1, 3, 2, 4);
}

// Vertices along y = 0 at x = 0, 10, ..., 90; device = (x, -y) in this view.
struct Verts {
    float v[40];
    Verts() {
        for (int i = 0; i < 10; ++i) v[4 * i] = float(10 * i), v[4 * i + 1] = 0, v[4 * i + 2] = 0, v[4 * i + 3] = 0;
        v[4 * 5 + 1] = 7;  // vertex 5 lies off the line
    }
};

TEST_F(ExtentDev, HierarchicalPolylineByTolerance) {
    // At tolerance 20 the root, with 10 in its first field, is accepted as it stands and vertex 5
    // is not seen. At 1 the walk goes down to the children, which meet at vertex 5, and its y = 7
    // becomes -7 on the device.
    Verts vs;
    // Root 0..9, children 0..5 and 5..9.
    const DhierNode tree[3] = {{10, 1, 0, 9}, {5, 0xFFFFFFFFu, 0, 5}, {5, 0xFFFFFFFFu, 5, 9}};
    const float box[3] = {0, 0, 0};
    EXPECT_EQ(devTable().devHierPline3(20, 2, box, box, tree, vs.v), 0);
    expectExt(0, 90, 0, 0);  // coarse: only the root's ends
    pv()->pick.ext = DspExtRect{};
    devTable().devHierPline3(1, 2, box, box, tree, vs.v);
    expectExt(0, 90, -7, 0);
}

TEST_F(ExtentDev, HierarchicalPolylineDepthIsBounded) {
    Verts vs;
    std::vector<DhierNode> chain;
    // Each node names the next as its only child and its 10 stays above the tolerance of 1, so the
    // depth limit has to end the walk before the last node.
    for (u32 i = 0; i < 30; ++i) chain.push_back({10, i + 1 < 30 ? i + 1 : 0xFFFFFFFFu, 0, 5});
    const float box[3] = {0, 0, 0};
    EXPECT_EQ(devTable().devHierPline3(1, 1, box, box, chain.data(), vs.v), 0);
    EXPECT_EQ(log_.count(71), 1);
    expectExt(0, 0, 0, 0);  // the start only
}

TEST_F(ExtentDev, HierarchicalPolylineWithSharedChildrenStopsAfterEveryNodeOnce) {
    for (const disptest::HierShape& shape : disptest::hierShapes()) {
        log_.clear();
        ext() = DspExtRect{};
        const float box[3] = {0, 0, 0};
        EXPECT_EQ(devTable().devHierPline3(1.0, shape.children, box, box, shape.nodes.data(), shape.verts), 0);
        // A shape that is not too deep must still log its one line, but under another number than
        // 71.
        EXPECT_EQ(log_.count(71), shape.tooDeep ? 1 : 0) << shape.name;
        EXPECT_EQ(log_.entries().size(), 1u) << shape.name << ": one line for the walk";
        EXPECT_LE(ext().xmin, ext().xmax) << shape.name << ": what was measured is kept";
    }
}

TEST_F(ExtentDev, MeasuringEntitiesThroughTheTable) {
    // As the zoom limits do: empty the rectangle, draw through the entity table, read it back.
    const Dline3Rec line{{}, -10, 5, 0, 20, -15, 3};
    const float pts[6] = {0, 0, 50, 40, 60, 0};
    const Dpline2Rec pl{{}, 1, 3, {0, 0}, {60, 40}, pts};
    const DwireAt hidden{kAtNoBoxTest, 0, 0, 0, 0, 1};
    const Dline2Rec far{hidden, 1000, 1000, 2000, 2000};
    DtexQuadRec q{};  // a pixel rectangle with y upwards in the 400-row view
    q.x = 100, q.y = 390, q.width = 10, q.height = 5;
    entTable().entLine3(0, &line);
    entTable().entPline2(&pl);
    EXPECT_EQ(entTable().entTextureQuad2(&q), 1);
    entTable().entLine2(0, &far);
    // In x, -10 comes from the line and 110 from the quad's 100 + 10. In y, -40 and 15 are the
    // polyline's 40 and the line's -15, negated. The line at 1000 to 2000 leaves no trace because
    // its own record carries kAtNoBoxTest.
    expectExt(-10, 110, -40, 15);
}

}  // namespace
