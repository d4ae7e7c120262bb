// The pick devices: their slots, and how each entry of device 1 records a hit by pick mode.
#include "disp/glscreen.h"
#include "hier_shapes.h"
#include "pick_fixture.h"

namespace {

using namespace picktest;

// These three are planted in table slots before an install runs. Comparing addresses afterwards
// shows whether a slot was kept, and the return value 42 can't be confused with the 0 or 1 of the
// real entries.
i32 sentinel3(i32, const float*, const float*) { return 42; }
i32 sentinelPrim(i32, i32, const float*) { return 42; }
i32 sentinelObjText(const float*, i32, const char*) { return 42; }

class PickDev : public PickTest {
protected:
    // The base fixture must come first, since device 1 and the pick rectangle are set on top of
    // it. The rectangle spans 40 to 60 both ways, so its centre is (50, 50).
    void SetUp() override {
        PickTest::SetUp();
        realDevice(1);
        setPickRect(40, 60, 40, 60);
    }
    // Call this before each probe. It also zeroes the hit and both counters, without which the
    // exact counts expected below would add up from probe to probe.
    void mode(i32 m) {
        DspPickVars& p = pv()->pick;
        p.mode = m;
        p.hit = 0;
        p.tests = p.hits = 0;
    }
    DspPickVars& pick() { return pv()->pick; }
    DspDevTable& t() { return devTable(); }
};

TEST(PickDevSlots, Device1) {
    DspDevTable& t = devTable();
    // The table is changed in place through a reference, so a full copy is taken here and written
    // back at the end. The checks in between are EXPECT, not ASSERT, so that a failing one still
    // reaches the restore.
    const DspDevTable saved = t;
    t.devPoints3 = sentinel3;
    t.devObjText3 = sentinelObjText;
    EXPECT_EQ(diPickDev1Install(), 0);
    EXPECT_EQ(t.kind, 1);
    EXPECT_EQ(t.devLoadMatrix, diGLDevLoadViewMatrix);
    EXPECT_EQ(t.devPushMatrix, diDevNoop);
    EXPECT_EQ(t.devPopMatrix, diGLDevReloadViewMatrix);
    EXPECT_EQ(t.devResetMatrix, diGLDevPopMatrices);
    EXPECT_EQ(t.devSetView, diGLDevViewSetup);
    EXPECT_EQ(t.devPoints3, sentinel3) << "object-space slots keep their entries";
    EXPECT_NE(t.devObjText3, sentinelObjText);
    // The replaced text and device line slots must accept null arguments and answer 0, which lets
    // a walk carry on past them.
    EXPECT_EQ(t.devObjText3(nullptr, 0, nullptr), 0);
    EXPECT_EQ(t.devText2(nullptr, nullptr), 0);
    EXPECT_EQ(t.devLineDev(nullptr, nullptr), 0);
    t = saved;
}

TEST(PickDevSlots, Device8AnswersOneWithoutTesting) {
    DspDevTable& t = devTable();
    const DspDevTable saved = t;
    // A copy, not a reference: it is compared with the live variables after all the calls, to show
    // that device 8 answers without recording anything.
    const DspPickVars pickBefore = QmDispPubVars::get()->pick;
    t.devPrimitive2 = sentinelPrim;
    t.devObjText3 = sentinelObjText;
    EXPECT_EQ(diPickDevInstall(), 0);
    EXPECT_EQ(t.kind, 8);
    EXPECT_EQ(t.devSetView, diGLDevViewSetup);
    EXPECT_EQ(t.devPrimitive2, sentinelPrim);
    EXPECT_EQ(t.devObjText3, sentinelObjText);
    const float p[4] = {0, 0, 1, 1};
    // The point count of the single contour. It has to agree with the total of 2 passed beside it.
    const i32 one = 2;
    const DhierNode node{1, 0xFFFFFFFFu, 0, 0};
    EXPECT_EQ(t.devPoints2(1, p), 1);
    EXPECT_EQ(t.devLine2(p, p + 2), 1);
    EXPECT_EQ(t.devPolyline2(2, p), 1);
    EXPECT_EQ(t.devPolygon2(1, &one, 2, p), 1);
    EXPECT_EQ(t.devText2(p, "x"), 1);
    EXPECT_EQ(t.devMarker2(nullptr), 1);
    EXPECT_EQ(t.devHierPline3(0, 0, p, p, &node, p), 1);
    EXPECT_EQ(t.devTextureQuad2(nullptr, 0, 0, 0, p, 1, 1), 1);
    // Setting an attribute is the exception: it answers 0 where the drawing entries above answer
    // 1.
    EXPECT_EQ(t.devSetAttrib(nullptr), 0);
    const DspPickVars& after = QmDispPubVars::get()->pick;
    EXPECT_EQ(after.hit, pickBefore.hit);
    EXPECT_EQ(after.tests, pickBefore.tests);
    t = saved;
}

TEST_F(PickDev, Device8StopsAnyLine) {
    realDevice(8);
    // This line lies far from the 40 to 60 rectangle, so the answer 1 can't come from geometry,
    // and the test counter stays at 0.
    const Dline2Rec far{{}, 1000, 1000, 2000, 2000};
    EXPECT_EQ(drLine2(0, &far), 1);
    EXPECT_EQ(pick().tests, 0);
}

struct PointsCase {
    i32 mode;
    std::vector<Pt> pts;
    // The hit counts points from 1, leaving 0 free for a miss. In mode 0, {10, 10}, {50, 50} gives
    // 2 because the second point is the first one inside; in mode 4 the first point outside counts
    // instead. A result of 1 ends the walk.
    i32 hit, result;
};

TEST_F(PickDev, PointsByMode) {
    const PointsCase cases[] = {
        {0, {{10, 10}, {50, 50}}, 2, 1},
        {0, {{10, 10}, {70, 70}}, 0, 0},
        {4, {{50, 50}, {10, 10}}, 2, 1},
        {4, {{50, 50}, {45, 45}}, 0, 0},
        {3, {{50, 50}, {45, 45}, {10, 10}}, 3, 1},
        {3, {{50, 50}}, 0, 0},
        {1, {{50, 50}, {10, 10}}, 1, 0},
        {1, {{50, 50}, {45, 45}}, 0, 0},
        {2, {{10, 10}, {50, 50}}, 1, 0},
        {2, {{10, 10}, {70, 70}}, 0, 0},
    };
    for (const PointsCase& c : cases) {
        mode(c.mode);
        std::vector<float> f;
        // The entry takes a flat array of x, y pairs but a count of points, so the array is twice
        // as long as the count passed.
        for (const Pt& p : c.pts) f.insert(f.end(), {p.x, p.y});
        EXPECT_EQ(t().devPoints2(i32(c.pts.size()), f.data()), c.result) << c.mode;
        EXPECT_EQ(pick().hit, c.hit) << c.mode;
        // The whole array counts as one test, however many points it holds.
        EXPECT_EQ(pick().tests, 1);
        EXPECT_EQ(pick().hits, c.hit ? 1 : 0);
    }
}

// Read by rows, the table says: mode 0 hits whatever touches the rectangle, 1 only what is wholly
// inside, 2 only what is wholly outside, 3 only what crosses the border, and 4 whatever is not
// wholly inside.
TEST_F(PickDev, LineSegmentRule) {
    const float in[4] = {45, 45, 55, 55}, out[4] = {0, 0, 10, 10}, across[4] = {50, 50, 100, 50};
    // Rows: mode 0 to 4; columns: inside, outside, crossing.
    const i32 hits[5][3] = {{1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};
    const float* segs[3] = {in, out, across};
    for (i32 m = 0; m < 5; ++m) {
        for (int s = 0; s < 3; ++s) {
            mode(m);
            const i32 r = t().devLine2(segs[s], segs[s] + 2);
            EXPECT_EQ(pick().hit, hits[m][s]) << m << " " << s;
            // Modes 1 and 2 record the hit but answer 0, because being inside or outside must hold
            // for the parts still to come as well. The other modes are settled by one segment.
            const bool stops = hits[m][s] && m != 1 && m != 2;
            EXPECT_EQ(r, stops ? 1 : 0) << m << " " << s;
        }
    }
}

TEST_F(PickDev, PolylineByMode) {
    const float inside[6] = {45, 45, 55, 45, 55, 55};
    // The first segment stays inside; the second runs from x = 55 to 80 and leaves at x = 60.
    // Modes 3 and 4 therefore report segment 2, while mode 0 already stops at segment 1.
    const float crossing[6] = {45, 45, 55, 45, 80, 45};
    const float outside[6] = {0, 0, 10, 0, 10, 10};
    mode(1);
    EXPECT_EQ(t().devPolyline2(3, inside), 0);
    EXPECT_EQ(pick().hit, 1);
    mode(1);
    t().devPolyline2(3, crossing);
    EXPECT_EQ(pick().hit, 0) << "crossing the border is no hit in mode inside";
    mode(2);
    t().devPolyline2(3, outside);
    EXPECT_EQ(pick().hit, 1);
    mode(3);
    EXPECT_EQ(t().devPolyline2(3, crossing), 1);
    EXPECT_EQ(pick().hit, 2) << "the crossing segment";
    mode(0);
    EXPECT_EQ(t().devPolyline2(3, crossing), 1);
    EXPECT_EQ(pick().hit, 1);
    mode(4);
    EXPECT_EQ(t().devPolyline2(3, crossing), 1);
    EXPECT_EQ(pick().hit, 2);
    mode(2);
    // The point passed is (45, 45), which lies within the rectangle. One point makes no segment,
    // though, so its position plays no part in the outcome.
    EXPECT_EQ(t().devPolyline2(1, inside), 0);
    EXPECT_EQ(pick().hit, 1) << "a single point counts as outside";
    mode(2);
    // With no points there is no hit even in mode 2, yet the call still counts as a test.
    t().devPolyline2(0, inside);
    EXPECT_EQ(pick().hit, 0);
    EXPECT_EQ(pick().tests, 1);
}

TEST_F(PickDev, PrimitiveOtherThanTrianglesOnlyClearsTheHit) {
    mode(0);
    // A leftover value that must be gone after the call. The segment passed lies inside the
    // rectangle, so testing it would give a hit; the counter at 0 shows that it is not tested.
    pick().hit = 9;
    const float p[4] = {45, 45, 55, 55};
    EXPECT_EQ(t().devPrimitive2(1, 2, p), 0);
    EXPECT_EQ(pick().hit, 0);
    EXPECT_EQ(pick().tests, 0);
}

TEST_F(PickDev, TrianglesHoldingThePickCentre) {
    // A large triangle whose edges stay clear of the pick rectangle around (50, 50).
    const float big[6] = {0, 100, 100, 100, 50, 0};
    // Three points form one triangle whether taken as a set (4), a strip (5) or a fan (6), so the
    // same data serves all three. With no edge near the rectangle, the hit can only come from the
    // centre lying in the triangle.
    for (i32 prim : {4, 5, 6}) {
        mode(0);
        EXPECT_EQ(t().devPrimitive2(prim, 3, big), 1) << prim;
        EXPECT_EQ(pick().hit, 1) << prim;
    }
    // In mode inside, triangles sets still report it; strips and fans do not.
    mode(1);
    EXPECT_EQ(t().devPrimitive2(4, 3, big), 1);
    mode(1);
    EXPECT_EQ(t().devPrimitive2(5, 3, big), 0);
}

TEST_F(PickDev, PickCentreBesideATriangleIsNoHit) {
    // The ray from the centre (50, 50) towards +x crosses two edges of this triangle.
    const float beside[6] = {70, 20, 90, 50, 70, 80};
    for (i32 prim : {4, 5, 6}) {
        mode(0);
        EXPECT_EQ(t().devPrimitive2(prim, 3, beside), 0) << prim;
        EXPECT_EQ(pick().hit, 0) << prim;
    }
}

TEST_F(PickDev, StripAndFanTriangles) {
    // Only the second triangle holds the centre (50, 50); no edge comes near the pick area.
    const float strip[8] = {-300, 150, -100, 150, 150, 150, 50, -100};
    mode(0);
    EXPECT_EQ(t().devPrimitive2(5, 4, strip), 1);
    EXPECT_EQ(pick().hit, 1);
    // The same corners with the shared one first. At y = 50 the first triangle covers x = -160 to
    // -40, the second -40 to 110.
    const float fan[8] = {50, -100, -300, 150, -100, 150, 150, 150};
    mode(0);
    EXPECT_EQ(t().devPrimitive2(6, 4, fan), 1);
    EXPECT_EQ(pick().hit, 1);
    // The first triangle alone does not hold it.
    mode(0);
    EXPECT_EQ(t().devPrimitive2(6, 3, fan), 0);
}

TEST_F(PickDev, PolygonAroundThePickArea) {
    const float ring[8] = {0, 0, 100, 0, 100, 100, 0, 100};
    const i32 four = 4;
    mode(0);
    // No edge of the ring touches the rectangle; the hit comes from the polygon surrounding it.
    EXPECT_EQ(t().devPolygon2(1, &four, 4, ring), 1);
    EXPECT_EQ(pick().hit, 1);
    const float apart[8] = {200, 0, 300, 0, 300, 100, 200, 100};
    mode(0);
    EXPECT_EQ(t().devPolygon2(1, &four, 4, apart), 0);
    EXPECT_EQ(pick().hit, 0);
}

TEST_F(PickDev, PolygonInsideAndOutsideTestEveryEdge) {
    const float small[8] = {45, 45, 55, 45, 55, 55, 45, 55};
    const i32 four = 4;
    mode(1);
    EXPECT_EQ(t().devPolygon2(1, &four, 4, small), 0);
    EXPECT_EQ(pick().hit, 1);
    // In mode 1 each of the four edges is tested and counted. In mode 2 the first edge already
    // fails, which settles the answer after a single test.
    EXPECT_EQ(pick().tests, 4);
    EXPECT_EQ(pick().hits, 4);
    mode(2);
    EXPECT_EQ(t().devPolygon2(1, &four, 4, small), 0);
    EXPECT_EQ(pick().hit, 0);
    EXPECT_EQ(pick().tests, 1);
    mode(1);
    EXPECT_EQ(t().devPolygon2(0, &four, 0, small), 0);
    EXPECT_EQ(pick().hit, 1) << "no contour: every edge passes";
}

TEST_F(PickDev, PolygonWithMalformedCountsIsNoHit) {
    const float small[8] = {45, 45, 55, 45, 55, 55, 45, 55};
    const i32 tooMany = 9;
    mode(1);
    // The contour claims 9 points where only 4 are passed. All four lie inside, so mode 1 would
    // hit if the count were accepted; following it would read past the array.
    t().devPolygon2(1, &tooMany, 4, small);
    EXPECT_EQ(pick().hit, 0);
}

TEST_F(PickDev, TextureQuadByTheSegmentRule) {
    // The quad grows from this corner: 10 by 10 ends at (55, 55) and stays inside, while a width
    // of 100 reaches x = 145 and crosses the border at 60.
    const float corner[2] = {45, 45};
    mode(1);
    EXPECT_EQ(t().devTextureQuad2(nullptr, 0, 0, 0, corner, 10, 10), 0);
    EXPECT_EQ(pick().hit, 1);
    mode(3);
    EXPECT_EQ(t().devTextureQuad2(nullptr, 0, 0, 0, corner, 100, 10), 1);
    EXPECT_EQ(pick().hit, 1);
}

TEST_F(PickDev, MarkerIsTheFrameMarkerTest) {
    DframeRec f{};
    f.outline = 1;
    f.width = 20;
    f.height = 20;
    f.place = LgIdentMat;
    // Scale 1 and offset 50 put the middle of the frame at device (50, 50), so a 20 by 20 outline
    // runs from 40 to 60. At 100 by 100 it runs from 0 to 100 and, unlike a polygon, gives no hit
    // by surrounding the rectangle.
    setView(1, 1, 50, 50);
    mode(0);
    EXPECT_EQ(t().devMarker2(&f), 1) << "the outline runs along the pick rectangle's border";
    f.width = f.height = 100;
    mode(0);
    EXPECT_EQ(t().devMarker2(&f), 0) << "the outline passes around the pick rectangle";
}

// --- hierarchical polylines --------------------------------------------------------------

// Vertices along y = 0 at x = 0, 10, ..., 90 in a view with device = world.
struct HierData {
    // Four floats per vertex, the stride that the walk expects.
    float verts[4 * 10];
    HierData() {
        for (int i = 0; i < 10; ++i) {
            verts[4 * i] = float(10 * i);
            verts[4 * i + 1] = verts[4 * i + 2] = verts[4 * i + 3] = 0;
        }
    }
};

class HierPick : public PickDev {
protected:
    void SetUp() override {
        PickDev::SetUp();
        setView(1, -1, 0, 0);  // device y = world y
    }
    // The number of children belongs to the root and is passed beside the nodes. A node carries
    // only the index of its first child, with 0xFFFFFFFF for none.
    i32 run(const DhierNode* nodes, i32 children, double tol = 1.0) {
        const float box[3] = {0, 0, 0};
        return t().devHierPline3(tol, children, box, box, nodes, data_.verts);
    }
    HierData data_;
};

TEST_F(HierPick, SingleNodeTouching) {
    setPickRect(40, 50, -1, 1);
    const DhierNode one[1] = {{10, 0xFFFFFFFFu, 0, 9}};
    mode(0);
    EXPECT_EQ(run(one, 0), 1);
    EXPECT_EQ(pick().hit, 0) << "the node's index";
    EXPECT_EQ(pick().tests, 1);
    EXPECT_EQ(pick().hits, 0);
    setPickRect(40, 50, 5, 10);
    mode(0);
    EXPECT_EQ(run(one, 0), 0);
    // Hits are node indices from 0 here, so a miss has to be -1. The entry writes it itself, since
    // mode() left 0 there.
    EXPECT_EQ(pick().hit, -1);
}

TEST_F(HierPick, FinerNodesReplaceCoarseOnes) {
    // Root spans 0..9 with two children 0..4 and 4..9.
    const DhierNode tree[3] = {{10, 1, 0, 9}, {5, 0xFFFFFFFFu, 0, 4}, {5, 0xFFFFFFFFu, 4, 9}};
    // The first child covers x = 0 to 40 and the second 40 to 90, so only the second reaches this
    // rectangle. A tolerance of 1 is finer than the root's 10 and leads down to the children; 20
    // is not, and the root itself is tested.
    setPickRect(60, 70, -1, 1);
    mode(0);
    EXPECT_EQ(run(tree, 2, 1.0), 1);
    EXPECT_EQ(pick().hit, 2) << "the second child";
    mode(0);
    EXPECT_EQ(run(tree, 2, 20.0), 1);
    EXPECT_EQ(pick().hit, 0) << "the root is coarse enough";
}

TEST_F(HierPick, InsideAndOutsideModes) {
    const DhierNode tree[3] = {{10, 1, 0, 9}, {5, 0xFFFFFFFFu, 0, 4}, {5, 0xFFFFFFFFu, 4, 9}};
    setPickRect(-10, 100, -5, 5);
    mode(1);
    EXPECT_EQ(run(tree, 2), 0);
    EXPECT_EQ(pick().hit, 1);
    mode(2);
    run(tree, 2);
    EXPECT_EQ(pick().hit, -1);
    // Only the first child, from x = 0 to 40, passes through 30 to 35, hence node index 1.
    setPickRect(30, 35, -5, 5);
    mode(3);
    EXPECT_EQ(run(tree, 2), 1);
    EXPECT_EQ(pick().hit, 1);
}

TEST_F(HierPick, NestingDeeperThan25Fails) {
    // A chain of 30 nodes, each the only child of the one before.
    std::vector<DhierNode> chain;
    // Every node's 10 exceeds the tolerance of 1, so the walk has to go down at each level. The
    // 25th node is chain[24]; ending the chain there gives the deepest nesting allowed.
    for (u32 i = 0; i < 30; ++i) chain.push_back({10, i + 1 < 30 ? i + 1 : 0xFFFFFFFFu, 0, 9});
    setPickRect(-10, 100, -5, 5);
    mode(0);
    EXPECT_EQ(run(chain.data(), 1), 0);
    EXPECT_EQ(pick().hit, -1);
    EXPECT_EQ(log_.count(71), 1);
    // 25 levels are fine.
    chain[24].firstChild = 0xFFFFFFFFu;
    log_.clear();
    mode(0);
    EXPECT_EQ(run(chain.data(), 1), 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(HierPick, SharedChildrenStopTheWalkAfterEveryNodeOnce) {
    // The whole polyline lies inside the rectangle, so mode 1 would test every path.
    setPickRect(-100, 100, -5, 5);
    for (const disptest::HierShape& shape : disptest::hierShapes()) {
        log_.clear();
        mode(1);
        const float box[3] = {0, 0, 0};
        // Called directly rather than through run(), because each shape brings its own vertices.
        EXPECT_EQ(t().devHierPline3(1.0, shape.children, box, box, shape.nodes.data(), shape.verts), 0) << shape.name;
        EXPECT_EQ(pick().hit, -1) << shape.name << ": a failed walk is no hit";
        EXPECT_EQ(log_.count(71), shape.tooDeep ? 1 : 0) << shape.name;
        // One message per shape: 71 for those nested too deeply, a different one for the rest.
        EXPECT_EQ(log_.entries().size(), 1u) << shape.name;
    }
}

TEST_F(HierPick, IndicesOutsideThePolylineAreRefused) {
    setPickRect(-10, 100, -5, 5);
    const DhierNode fine[2] = {{10, 1, 0, 9}, {5, 0xFFFFFFFFu, 0, 9}};
    mode(0);
    // The control case: with valid indices the same walk hits, so the refusals below are due to
    // the indices alone.
    EXPECT_EQ(run(fine, 1), 1);
    struct Case {
        const char* name;
        DhierNode nodes[2];
    };
    // Child indices must lead forward, and vertices must stay within the root's 0 to 9. 0x80000000
    // is negative as a signed number but differs from the mark for no child.
    const Case cases[] = {
        {"a child pointing back at the root", {{10, 1, 0, 9}, {5, 0, 0, 9}}},
        {"a child of its own", {{10, 1, 0, 9}, {10, 1, 0, 9}}},
        {"a negative child index", {{10, 0x80000000u, 0, 9}, {}}},
        {"a vertex beyond the root's span", {{10, 1, 0, 9}, {5, 0xFFFFFFFFu, 0, 5000}}},
    };
    for (const Case& c : cases) {
        log_.clear();
        mode(0);
        EXPECT_EQ(run(c.nodes, 1), 0) << c.name;
        EXPECT_EQ(pick().hit, -1) << c.name;
        // Message 203, not the 71 for depth: a loop must be caught by its index, before the
        // nesting limit would end it.
        EXPECT_EQ(log_.count(203), 1) << c.name;
    }
}

}  // namespace
