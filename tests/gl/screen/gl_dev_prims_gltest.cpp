/*
 * Draws through the screen device's entries and checks the result either as pixels or as
 * primitives caught in GL feedback mode. The tests cover lines, points, polylines, polygons,
 * hierarchical polylines and clearing. In the fixture's view one object unit is two pixels and the
 * object origin is at window position (32, 32), so object (x, y) is expected at (32 + 2x, 32 +
 * 2y). Device rows count from the top and GL rows from the bottom, so device row r is GL row 64 -
 * r. The fixtures build on each other: plain drawing first, then a host table with a triangulator
 * for polygons, and a vertex list for the hierarchical polylines.
 */
#include <gtest/gtest.h>

#include "disp/config.h"
#include "disp/devices.h"
#include "disp/do.h"
#include "disp/gllevel.h"
#include "hier_shapes.h"
#include "host_table.h"
#include "screen_fixture.h"
#include "test_env.h"

namespace {
using disptest::near;
using disptest::rgba;
using screentest::Feedback;
using screentest::HostTable;
using screentest::ScreenGl;

const disptest::Rgba kBlack = rgba(0, 0, 0);
const disptest::Rgba kWhite = rgba(255, 255, 255);

class ScreenPrims : public ScreenGl {
protected:
    void SetUp() override {
        ScreenGl::SetUp();
        // Records marked kAtApplied and entries that take no colour draw with the current one, so
        // it has to be white for the pixel checks below.
        QmGLColor(uint8_t(255), uint8_t(255), uint8_t(255));
    }
};

TEST_F(ScreenPrims, ObjectLineIsDrawnWhereItProjects) {
    // The height 0.25 maps to 32 + 0.5 = 32.5, the middle of a pixel row, so the line does not
    // fall on the border between two rows. In x it runs from 12 to 52, which leaves object x = 12,
    // at pixel 56, black.
    const Dline2Rec line{{kAtApplied, 255, 255, 255, 0, 1}, -10, 0.25f, 10, 0.25f};
    doLine2(0, &line);
    EXPECT_EQ(at(0, 0.25), kWhite);
    EXPECT_EQ(at(-5, 0.25), kWhite);
    EXPECT_EQ(at(0, 5), kBlack);
    EXPECT_EQ(at(12, 0.25), kBlack);
}

TEST_F(ScreenPrims, DeviceLineIsMappedBackToObjectSpace) {
    // Device row 20 is object y = (32 - 20) / 2 = 6.
    const float a[2] = {4, 20}, b[2] = {60, 20};
    // Capture has to start before the draw call and end before the result is read. In each vertex,
    // indices 0 and 1 are the window position and 3, 4 and 5 are red, green and blue.
    Feedback fb;
    diGLDevLine2(a, b);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_NEAR(prims[0].vertices[0][0], 4, 1e-3);
    EXPECT_NEAR(prims[0].vertices[0][1], 44, 1e-3);  // GL rows count up
    EXPECT_NEAR(prims[0].vertices[1][0], 60, 1e-3);
}

TEST_F(ScreenPrims, PixelLinesWithoutPixelMappingAreMapped) {
    // Three column and row pairs give two segments. The middle point is in device row 0, the top
    // edge, and so comes back as GL row 64.
    const i32 pts[6] = {0, 32, 32, 0, 63, 32};
    Feedback fb;
    diGLDevPolylineDev(3, pts);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_NEAR(prims[0].vertices[1][0], 32, 1e-3);
    EXPECT_NEAR(prims[0].vertices[1][1], 64, 1e-3);
    EXPECT_NEAR(prims[1].vertices[1][0], 63, 1e-3);
}

TEST_F(ScreenPrims, PointsWithOneColourSetItOnceAndRestoreTheWireColour) {
    const DwireAt wire{0, 10, 20, 30, 0, 1};
    // Sets the wire colour that the points entry has to put back when it is done.
    pub->dev.dev.devSetAttrib(&wire);
    float pts[15], cols[15];
    for (int i = 0; i < 5; ++i) {
        pts[3 * i] = float(i) - 2;
        pts[3 * i + 1] = 0;
        pts[3 * i + 2] = 0;
        cols[3 * i] = 200;
        cols[3 * i + 1] = 100.7f;
        cols[3 * i + 2] = 50;
    }
    // Taken after the wire attributes are sent, so their colour call is not counted.
    const long before = QmGLCallCount();
    Feedback fb;
    diGLDevPoints3(5, pts, cols);
    const auto prims = fb.end();
    EXPECT_EQ(QmGLCallCount() - before, 2) << "one colour for the points, one to restore the wire colour";
    ASSERT_EQ(prims.size(), 5u);
    for (const auto& p : prims) {
        EXPECT_NEAR(p.vertices[0][3], 200 / 255.0, 1e-3);
        EXPECT_NEAR(p.vertices[0][4], 100 / 255.0, 1e-3);  // truncated to a byte
    }
    // Read from GL after the draw: the second of the two calls has to have brought back 10, 20,
    // 30.
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 10 / 255.0, 1e-3);
    EXPECT_NEAR(c[2], 30 / 255.0, 1e-3);
}

TEST_F(ScreenPrims, PointsChangeColourOnlyWhenItChanges) {
    const float pts[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const float cols[9] = {255, 0, 0, 255, 0, 0, 0, 255, 0};
    const long before = QmGLCallCount();
    Feedback fb;
    diGLDevPoints3(3, pts, cols);
    const auto prims = fb.end();
    // Red is sent once for the first two points, green once for the third, and a last call
    // restores the wire colour: 1 + 1 + 1 = 3.
    EXPECT_EQ(QmGLCallCount() - before, 3);
    ASSERT_EQ(prims.size(), 3u);
    EXPECT_NEAR(prims[1].vertices[0][3], 1, 1e-3);
    EXPECT_NEAR(prims[2].vertices[0][4], 1, 1e-3);
}

TEST_F(ScreenPrims, PolylineWithColoursInItsPrecision) {
    const double pts[9] = {-10, 0, 0, 0, 5, 0, 10, 0, 0};
    const double cols[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Dpline3Rec pl{};
    // Kind 0 goes with arrays of doubles here, for the points and the colours alike.
    pl.kind = 0;
    pl.count = 3;
    pl.pts = pts;
    // The colours travel in the screen field, which takes a non-const pointer, hence the cast.
    // They run from 0 to 1 here, while the points entry above is given 0 to 255.
    pl.screen = const_cast<double*>(cols);
    Feedback fb;
    EXPECT_EQ(diGLDevObjPolyline3(7, &pl), 0);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 2u);
    // Object x = -10 gives 32 - 20 = 12, and the height 5 of the middle point gives 32 + 10 = 42.
    EXPECT_NEAR(prims[0].vertices[0][0], 12, 1e-3);
    EXPECT_NEAR(prims[0].vertices[1][1], 42, 1e-3);
    EXPECT_NEAR(prims[1].vertices[1][5], 1, 1e-3);  // blue at the last point
}

// Polygons ---------------------------------------------------------------------------------

// A fan triangulation of a convex polygon.
i32 fanTriangulator(const _Dpt3d*, i32 n, i32** index, i32* count) {
    // The list comes from LuMemAlloc and passes to the polygon entry, which frees it; the tests
    // compare block counts to check this. A result of 1 reports a failed allocation. At least
    // three points are needed, or the size would not be positive.
    if (LuMemAlloc(sizeof(i32) * 3 * size_t(n - 2), index)) return 1;
    // Five points give three triangles, (0, 1, 2), (0, 2, 3) and (0, 3, 4), so the count returned
    // is 9 indices and not 3 triangles.
    for (i32 t = 0; t < n - 2; ++t) {
        (*index)[3 * t] = 0;
        (*index)[3 * t + 1] = t + 1;
        (*index)[3 * t + 2] = t + 2;
    }
    *count = 3 * (n - 2);
    return 0;
}

// Reports success with a well-formed list of one triangle, but its last index, 99, is far beyond a
// pentagon's 0 to 4. Only a check of the indices themselves can refuse it.
i32 badTriangulator(const _Dpt3d*, i32, i32** index, i32* count) {
    if (LuMemAlloc(sizeof(i32) * 3, index)) return 1;
    (*index)[0] = 0;
    (*index)[1] = 1;
    (*index)[2] = 99;
    *count = 3;
    return 0;
}

// Adds a host table, in which a test can replace the triangulator, and a log of the errors raised.
// A test that sets no triangulator runs with the table's default one.
class ScreenPolygons : public ScreenPrims {
protected:
    void SetUp() override {
        ScreenPrims::SetUp();
        host.install();
    }
    HostTable host;
    disptest::ErrorLog log;
    // Convex and counter-clockwise, as x and y pairs.
    const float pentagon[10] = {-8, -8, 8, -8, 10, 4, 0, 10, -10, 4};
    // Vertex count of each contour: a single contour of five.
    const i32 one[1] = {5};
};

TEST_F(ScreenPolygons, ConvexPolygonGoesThroughTheTriangulator) {
    host.triangulator(fanTriangulator);
    const long blocks = LuMemBlockCount();
    EXPECT_EQ(diGLDevObjPolygon2(1, one, 5, pentagon), 0);
    EXPECT_EQ(LuMemBlockCount(), blocks) << "the index list is released";
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(0, 9), kWhite);
    EXPECT_EQ(at(-7, -7), kWhite);
    // Inside the bounding box but outside the polygon: the edge from (10, 4) to (0, 10) has come
    // down to y = 4.6 at x = 9.
    EXPECT_EQ(at(9, 8), kBlack);
    EXPECT_EQ(at(0, 12), kBlack);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenPolygons, DevicePolygonIsMappedBack) {
    host.triangulator(fanTriangulator);
    // The square of device pixels 16..48 is the object square -8..8.
    const float sq[8] = {16, 16, 48, 16, 48, 48, 16, 48};
    const i32 four[1] = {4};
    EXPECT_EQ(diGLDevPolygon2(1, four, 4, sq), 0);
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(-7, 7), kWhite);
    EXPECT_EQ(at(9, 0), kBlack);
}

TEST_F(ScreenPolygons, DefaultTriangulatorDrawsNothing) {
    // The call still returns 0, so a caller cannot tell from the result that nothing was drawn.
    EXPECT_EQ(diGLDevObjPolygon2(1, one, 5, pentagon), 0);
    EXPECT_EQ(at(0, 0), kBlack);
}

TEST_F(ScreenPolygons, TriangleNeedsNoTriangulator) {
    const float tri[6] = {-10, -10, 10, -10, 0, 10};
    const i32 three[1] = {3};
    Feedback fb;
    // The host table still has its default triangulator, which draws nothing for the pentagon
    // above, so the filled polygon caught here must come from a direct path for three vertices.
    EXPECT_EQ(diGLDevObjPolygon2(1, three, 3, tri), 0);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].kind, static_cast<GLenum>(GL_POLYGON_TOKEN));
}

TEST_F(ScreenPolygons, IndexOutsideThePolygonIsRefused) {
    host.triangulator(badTriangulator);
    const long blocks = LuMemBlockCount();
    // The index list has to be released on this failing path too. The object entry logs the
    // refusal as 199 and the device entry below logs it as 198, so the two checks need no clearing
    // of the log in between.
    EXPECT_EQ(diGLDevObjPolygon2(1, one, 5, pentagon), 1);
    EXPECT_EQ(LuMemBlockCount(), blocks);
    EXPECT_TRUE(log.has(199, "Disp"));
    EXPECT_EQ(diGLDevPolygon2(1, one, 5, pentagon), 1);
    EXPECT_TRUE(log.has(198, "Disp"));
    EXPECT_EQ(at(0, 0), kBlack);
}

TEST_F(ScreenPolygons, MultipleContoursAndConcavePolygonsAreRefused) {
    host.triangulator(fanTriangulator);
    // 3 + 2 matches the five points passed, so the totals agree and the number of contours is what
    // gets refused.
    const i32 two[2] = {3, 2};
    EXPECT_EQ(diGLDevPolygon2(2, two, 5, pentagon), 1);
    EXPECT_EQ(log.count(198), 1);
    EXPECT_EQ(diGLDevObjPolygon2(2, two, 5, pentagon), 1);
    EXPECT_EQ(log.count(199), 1);
    // The corner at (0, 0) points inwards, which makes the outline concave.
    const float dart[8] = {-10, -10, 0, 0, 10, -10, 0, 10};
    const i32 four[1] = {4};
    EXPECT_EQ(diGLDevObjPolygon2(1, four, 4, dart), 1);
    EXPECT_EQ(log.count(198), 2) << "an unsupported class is 198 on both entries";
    // This point lies inside both the pentagon and the dart, so it would be white if any of the
    // refused calls had drawn.
    EXPECT_EQ(at(0, 5), kBlack);
}

TEST_F(ScreenPolygons, CullingIsRestored) {
    QmGLCullFace(1);
    // With culling left on, GL's default winding would drop this triangle. The entry has to switch
    // culling off for the fill and on again afterwards.
    const float tri[6] = {-10, -10, 0, 10, 10, -10};  // clockwise
    const i32 three[1] = {3};
    diGLDevObjPolygon2(1, three, 3, tri);
    EXPECT_EQ(at(0, 0), kWhite) << "both sides are filled";
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

// Hierarchical polylines -------------------------------------------------------------------

class HierPline : public ScreenPrims {
protected:
    // Vertices 0..4 along x at -8, -4, 0, 4, 8 (y = 0 except vertex 2 at y = 4).
    const float verts[20] = {-8, 0, 0, 0, -4, 0, 0, 0, 0, 4, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0};
    // Turns the captured segments back into one list of points: the start of the first segment,
    // then the end of each. Segments a-b and b-c give a, b, c, and no segments give an empty list.
    // This relies on each segment starting where the last one ended.
    std::vector<std::vector<float>> strip(double tol, const DhierNode* nodes, i32 children) {
        Feedback fb;
        diGLDevHierPline3(tol, children, nullptr, nullptr, nodes, verts);
        std::vector<std::vector<float>> pts;
        for (const auto& p : fb.end()) {
            if (pts.empty()) pts.push_back(p.vertices[0]);
            pts.push_back(p.vertices[1]);
        }
        return pts;
    }
    disptest::ErrorLog log;
};

TEST_F(HierPline, RefinesNodesDownToTheTolerance) {
    // A node holds its size, the index of its first child and its first and last vertex;
    // 0xFFFFFFFF marks a node without children. Children lie next to each other, and their number
    // per node is passed to the call. Size 10 is below a tolerance of 20, so the root is drawn as
    // one segment from x = 16 to 48. At tolerance 10 its two children add vertex 2, at (32, 40).
    const DhierNode nodes[3] = {{10, 1, 0, 4}, {1, 0xFFFFFFFF, 0, 2}, {1, 0xFFFFFFFF, 2, 4}};
    auto coarse = strip(20, nodes, 2);
    ASSERT_EQ(coarse.size(), 2u);
    EXPECT_NEAR(coarse[0][0], 16, 1e-3);
    EXPECT_NEAR(coarse[1][0], 48, 1e-3);
    auto fine = strip(10, nodes, 2);  // size equal to the tolerance is refined
    ASSERT_EQ(fine.size(), 3u);
    EXPECT_NEAR(fine[1][0], 32, 1e-3);
    EXPECT_NEAR(fine[1][1], 40, 1e-3);
    EXPECT_TRUE(log.empty());
}

TEST_F(HierPline, DeeperThan25LevelsIsCut) {
    // A chain: node k's only child is node k + 1; every node spans vertices 0 to 4.
    std::vector<DhierNode> nodes(40);
    // Size 10 against a tolerance of 1 asks for refinement at each level, so the depth limit is
    // what ends the descent.
    for (u32 k = 0; k < nodes.size(); ++k) nodes[k] = {10, k + 1 < nodes.size() ? k + 1 : 0xFFFFFFFF, 0, 4};
    auto pts = strip(1, nodes.data(), 1);
    EXPECT_TRUE(pts.empty()) << "the subtree below level 25 is left out: only the start vertex";
    EXPECT_EQ(log.count(71, "Tools"), 1);
    nodes[20].firstChild = 0xFFFFFFFF;  // 21 levels: drawn
    // The entry from the first call would otherwise make the final check for an empty log fail.
    log.clear();
    pts = strip(1, nodes.data(), 1);
    EXPECT_EQ(pts.size(), 2u);
    EXPECT_TRUE(log.empty());
}

TEST_F(HierPline, SharedChildrenAreDrawnOnceAndLoggedOnce) {
    for (const disptest::HierShape& shape : disptest::hierShapes()) {
        // Cleared for each shape, because the counts below are meant per shape.
        log.clear();
        Feedback fb;
        diGLDevHierPline3(1.0, shape.children, nullptr, nullptr, shape.nodes.data(), shape.verts);
        const auto prims = fb.end();
        if (!shape.tooDeep) {
            EXPECT_GT(prims.size(), 0u) << shape.name << ": what was drawn before the stop is kept";
        }
        // Shared children could be reached along several paths, and the output would then grow far
        // beyond the number of nodes.
        EXPECT_LE(prims.size(), shape.nodes.size()) << shape.name << ": each node sends its vertex at most once";
        EXPECT_EQ(log.count(71, "Tools"), shape.tooDeep ? 1 : 0) << shape.name;
        EXPECT_EQ(log.count(0, "Disp"), 1) << shape.name << ": the stop";
        // The total rules out other messages: the stop alone gives 1, and the depth message makes
        // it 2.
        EXPECT_EQ(log.entries().size(), shape.tooDeep ? 2u : 1u) << shape.name;
    }
}

TEST_F(HierPline, DrawnInTheDeviceIndependentSpace) {
    const DhierNode nodes[3] = {{10, 1, 0, 4}, {1, 0xFFFFFFFF, 0, 2}, {1, 0xFFFFFFFF, 2, 4}};
    DhierPline3Rec rec{};
    rec.at = {kAtApplied, 255, 255, 255, 0, 1};
    rec.tol = 20;   // the root is coarse enough: one segment along y = 0
    rec.children = 2;
    // The box encloses the vertices: x from -8 to 8, y from 0 to 4.
    rec.lo[0] = -8, rec.lo[1] = 0, rec.lo[2] = 0;
    rec.hi[0] = 8, rec.hi[1] = 4, rec.hi[2] = 0;
    rec.nodes = nodes;
    rec.verts = verts;
    // Kept so that the space can be put back after the draw; a negative value is not handed back.
    const i32 space = pub->dev.drawSpace;
    diSetDspSpace(kDspSpaceIndep);
    glClear(GL_COLOR_BUFFER_BIT);
    // Called through the entity table, so the record's own attributes, box and tolerance are used
    // instead of separate arguments.
    pub->dev.ent.entHierPline3(&rec);
    if (space >= 0) diSetDspSpace(space);
    // The segment along y = 0 lights the pixel row just below it.
    EXPECT_EQ(at(-6, -0.5), kWhite) << "the polyline lies wholly inside the view";
    EXPECT_EQ(at(6, -0.5), kWhite);
    EXPECT_EQ(at(0, -10), kBlack);
    EXPECT_TRUE(log.empty());
}

TEST_F(HierPline, NodesOutsideTheTreeAreRefused) {
    // Node 1 points back at the root; node 2 spans vertices outside its parent's.
    const DhierNode nodes[3] = {{10, 1, 0, 2}, {5, 0, 0, 1}, {1, 0xFFFFFFFF, 1, 3000000}};
    // The tolerance of 1 is below the root's size of 10, so the walk has to go on to the bad
    // children. Two bad nodes lead to a single log entry and no segment.
    auto pts = strip(1, nodes, 2);
    EXPECT_TRUE(pts.empty());
    EXPECT_EQ(log.count(0, "Disp"), 1);
}

// Clearing ---------------------------------------------------------------------------------

TEST_F(ScreenPrims, ClearScreenFillsWithTheColour) {
    const u8 red[3] = {200, 10, 20};
    // Turned on first, so that the last check can show depth testing is on after the clear.
    diZbufferSet(1);
    EXPECT_EQ(diGLDevClearScreen(1, red, nullptr, 1), 0);  // below GL level 20: plain colour
    EXPECT_EQ(pixel(0, 0), rgba(200, 10, 20));
    EXPECT_EQ(pixel(63, 63), rgba(200, 10, 20));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(ScreenPrims, ClearViewClearsOnlyTheView) {
    // The view covers the left half of the window.
    diSetVuPortWin(pub->win, 0, 0, 0, 0.5, 1);
    const u8 green[3] = {0, 200, 0};
    diGLDevClearView(0, 1, 0, green, nullptr);
    EXPECT_EQ(pixel(5, 5), rgba(0, 200, 0));
    // Column 31 is the last one in the left half and column 33 lies just beyond it, so the two
    // checks bracket the edge of the view.
    EXPECT_EQ(pixel(31, 60), rgba(0, 200, 0));
    EXPECT_EQ(pixel(33, 5), kBlack);
    // A scissor left on would confine later clears to this view.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    // With a first argument of 1 the clear covers the whole window, including column 60 outside
    // the view.
    diGLDevClearView(1, 1, 0, green, nullptr);
    EXPECT_EQ(pixel(60, 5), rgba(0, 200, 0));
}

TEST_F(ScreenPrims, ClearViewClearsEveryPixelOfTheViewAndNothingElse) {
    // Views of a layout: a quarter in the middle, the bottom half, the right column.
    const double ports[][4] = {{0.25, 0.25, 0.75, 0.75}, {0, 0.5, 1, 1}, {0.5, 0, 1, 1}, {0, 0, 1, 1}};
    const u8 green[3] = {0, 200, 0};
    for (const auto& port : ports) {
        // Each round needs a window that is black all over, so the clear colour and the scissor
        // are set again after the previous round's view clear.
        QmGLClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        QmGLScissorTest(0);
        glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_EQ(diSetVuPortWin(pub->win, 0, port[0], port[1], port[2], port[3]), 0);
        const DviewRec& v = pub->win->views[0];
        diGLDevClearView(0, 1, 0, green, nullptr);
        const auto px = pixels();
        // Wrong pixels are counted, so a failure gives one message per port and not one per pixel.
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int row = kSize - 1 - y;   // device rows count from the top
                // The view's bounds are inclusive on all four sides, so its last column and row
                // must be filled as well.
                const bool inside = x >= v.left && x <= v.right && row >= v.top && row <= v.bottom;
                wrong += px[size_t(y * kSize + x)] != (inside ? rgba(0, 200, 0) : kBlack);
            }
        EXPECT_EQ(wrong, 0) << "port " << port[0] << " " << port[1] << " " << port[2] << " " << port[3];
    }
}

TEST_F(ScreenPrims, PrintWithoutBackgroundClearsWhiteAndDropsTheImage) {
    LgPrintNoBackground = 1;
    LgBkgdImage.on = 1;
    const u8 green[3] = {0, 200, 0};
    // Green is passed in, but the print setting wins and the window comes out white.
    diGLDevClearView(1, 1, 1, green, nullptr);
    // Reset straight after the call because the flag is global and would affect later tests.
    LgPrintNoBackground = 0;
    EXPECT_EQ(pixel(10, 10), kWhite);
    EXPECT_EQ(LgBkgdImage.on, 0);
}

}  // namespace

namespace {
using screentest::Feedback;

TEST_F(ScreenPrims, ObjectPrimitivesAndDoublePolylines) {
    // Four vertices in a fan make two triangles, (0, 1, 2) and (0, 2, 3).
    const float fan[8] = {0, 0, 8, 0, 8, 8, 0, 8};
    Feedback fb;
    QmGLCullFace(1);
    diGLDevObjPrimitive2(GL_TRIANGLE_FAN, 4, fan);
    const double line[6] = {-4, -4, 0, 4, 4, -4};
    diGLDevObjPolyline2(0, 3, line, nullptr, nullptr);
    const auto prims = fb.end();
    ASSERT_EQ(prims.size(), 4u) << "two fan triangles and two segments";
    EXPECT_EQ(prims[0].kind, static_cast<GLenum>(GL_POLYGON_TOKEN));
    // The fills come first, so index 3 is the second segment. It ends at object (4, -4), which is
    // window (40, 24).
    EXPECT_NEAR(prims[3].vertices[1][0], 32 + 8, 1e-3);
    EXPECT_NEAR(prims[3].vertices[1][1], 32 - 8, 1e-3);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "culling comes back";
}

}  // namespace
