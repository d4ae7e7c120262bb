// The device-independent entity functions, seen through the recording device.
// The view maps world (x, y) to device (x, -y) unless a test sets another.
#include <cmath>

#include "disp/lstyle.h"
#include "disp/matstack.h"
#include "disp/tess.h"
#include "disp/vbo.h"
#include "draw/dr_strip_bufs.h"
#include "pick_fixture.h"

namespace {

using namespace picktest;

// In these tests seen holds what reached the recording device, and seen.answer is what its slots
// return, so a test can play a device that stops or reports a hit.
class DrEntity : public PickTest {};

// The same pen twice: this one still has to be sent to the device, while kApplied carries the flag
// that says it is in force already.
const DwireAt kRed{0, 255, 0, 0, 1, 3};
const DwireAt kApplied{kAtApplied, 255, 0, 0, 1, 3};

TEST_F(DrEntity, SkipFlagDrawsNothing) {
    pv()->pass.skipEntities = 1;
    // With a nonzero answer any call that slipped through would also show in the results, which
    // must all be 0.
    seen.answer = 1;
    DpointRec p{kRed, 1, 1};
    Dpoint2Rec p2{kRed, 1, 1};
    Dpoint3Rec p3{kRed, 1, 1, 1};
    const Dline2Rec l2{kRed, 0, 0, 1, 1};
    const Dline3Rec l3{kRed, 0, 0, 0, 1, 1, 1};
    const float pts[4] = {0, 0, 1, 1};
    const Dpline2Rec pl{kRed, 1, 2, {0, 0}, {1, 1}, pts};
    const Dtriag2Rec tri{kRed, 4, 2, pts};
    EXPECT_EQ(drPoint(&p), 0);
    EXPECT_EQ(drPoint2(&p2), 0);
    EXPECT_EQ(drPoint3(&p3), 0);
    EXPECT_EQ(drLine2(0, &l2), 0);
    EXPECT_EQ(drLine3(0, &l3), 0);
    EXPECT_EQ(drPline2(&pl), 0);
    EXPECT_EQ(drTriag2(&tri), 0);
    EXPECT_EQ(drNctool(&kRed), 0);
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_TRUE(seen.attribs.empty());
    EXPECT_TRUE(seen.points3.empty());
    EXPECT_EQ(p.at.flags, 0) << "the record is not marked";
}

TEST_F(DrEntity, AttributesUnlessAlreadyApplied) {
    const Dline3Rec a{kRed, 0, 0, 0, 1, 1, 0}, b{kApplied, 0, 0, 0, 1, 1, 0};
    drLine3(0, &a);
    drLine3(0, &b);
    ASSERT_EQ(seen.attribs.size(), 1u);
    EXPECT_EQ(seen.attribs[0].red, 255);
    EXPECT_EQ(seen.calls.size(), 2u);
    // This entity draws no geometry; its whole effect is sending the attributes, so the applied
    // one does nothing.
    drNctool(&kRed);
    drNctool(&kApplied);
    EXPECT_EQ(seen.attribs.size(), 2u);
}

TEST_F(DrEntity, LinesAnswerOneWhenTheDeviceStops) {
    const Dline2Rec l{kRed, 1, 2, 3, 4};
    EXPECT_EQ(drLine2(0, &l), 0);
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{1, -2}, {3, -4}}));
    seen.answer = 5;
    // Lines turn any nonzero device answer into 1. That differs from drPoint2 and drPline2, which
    // pass the answer on as it is.
    EXPECT_EQ(drLine2(0, &l), 1);
}

TEST_F(DrEntity, PointIsMarkedAndProjected) {
    DpointRec p{kRed, 4, 5};
    EXPECT_EQ(drPoint(&p), 0);
    EXPECT_EQ(p.at.flags & kAtPointDrawn, kAtPointDrawn);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"points2"});
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{4, -5}}));
    // The record is marked before its attributes are sent, so they carry the flag too.
    EXPECT_EQ(seen.attribs.at(0).flags & kAtPointDrawn, kAtPointDrawn);
}

TEST_F(DrEntity, Point2GoesToThePoint3Slot) {
    Dpoint2Rec p{kRed, 4, 5};
    seen.answer = 3;
    EXPECT_EQ(drPoint2(&p), 3);
    ASSERT_EQ(seen.points3.size(), 1u);
    EXPECT_EQ(seen.points3[0].x, 4);
    // Still 5 and not -5: the point leaves here in world coordinates with z set to 0.
    EXPECT_EQ(seen.points3[0].y, 5);
    EXPECT_EQ(seen.points3[0].z, 0);
    EXPECT_EQ(seen.points3[0].at.width, kRed.width);
}

// Replaces the global marker table by entries that each point at a different float, so the address
// in a recorded call tells which marker was chosen.
class Marker : public DrEntity {
protected:
    void SetUp() override {
        DrEntity::SetUp();
        for (int i = 0; i < kPmarkCount; ++i) {
            saved_[i] = LgDpMark[i];
            // The old entry is saved first, because TearDown needs it to restore the table for
            // other tests.
            LgDpMark[i] = DpMark{4, &values_[i]};
        }
    }
    void TearDown() override {
        for (int i = 0; i < kPmarkCount; ++i) LgDpMark[i] = saved_[i];
        DrEntity::TearDown();
    }
    float values_[kPmarkCount] = {};
    DpMark saved_[kPmarkCount] = {};
};

TEST_F(Marker, TypeZeroOnTheScreenIsAPoint) {
    Dpoint3Rec p{kRed, 1, 2, 3};
    p.at.style = 0;
    EXPECT_EQ(drPoint3(&p), 0);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"points3"});
    EXPECT_EQ(p.at.flags & kAtPointDrawn, kAtPointDrawn);
    EXPECT_TRUE(seen.copious.empty());
}

TEST_F(Marker, SymbolFacesTheViewerAtScreenSize) {
    // On the pick device type 0 is drawn as a symbol; on the screen, in the test above, the same
    // type became a plain point.
    recordingDevice(1);
    _Dmatrix3 obj = LgIdentMat;
    // The flag marks an identity matrix and must be cleared as soon as an element changes.
    obj.ident = 0;
    obj.m[0][3] = 100;  // the object frame sits 100 along x
    pv()->mat.obj = obj;
    // Rebuilds the view pipe after the object matrix was written directly; the last check reads
    // the 100 back from that pipe.
    diViewSetPipe();
    QmDispPriVars::get()->symbolScale = 1.5;
    Dpoint3Rec p{kRed, 1, 2, 3};
    p.at.style = 0;
    p.at.width = 2;
    // Set on purpose, to show that the symbol's own record goes out without it.
    p.at.flags = kAtPointDrawn;
    seen.answer = 9;
    EXPECT_EQ(drPoint3(&p), 9);
    ASSERT_EQ(seen.copious.size(), 1u);
    const DcopiousRec& c = seen.copious[0];
    EXPECT_EQ(c.data, &values_[0]);
    EXPECT_EQ(c.at.flags & kAtPointDrawn, 0);
    EXPECT_EQ(c.at.style, 0);
    EXPECT_EQ(c.at.width, 2);
    // s = (2 * 0.5 + 1) * (200 * 0.005) = 2.
    EXPECT_DOUBLE_EQ(seen.copiousScale[0], 4.0);
    const _Dmatrix3& m = seen.copiousMatrix[0];
    EXPECT_EQ(m.ident, 0);
    EXPECT_DOUBLE_EQ(m.m[0][0], 2.0);
    EXPECT_DOUBLE_EQ(m.m[1][1], 2.0);
    EXPECT_DOUBLE_EQ(m.m[0][1], 0.0);
    // The marker's origin is the point in the object frame: 100 + 1 = 101 along x. The diagonal
    // holds the size factor 2, and no rotation is left.
    EXPECT_DOUBLE_EQ(m.m[0][3], 101.0);
    EXPECT_DOUBLE_EQ(m.m[1][3], 2.0);
    EXPECT_DOUBLE_EQ(m.m[2][3], 3.0);
    // Everything is as it was afterwards.
    EXPECT_DOUBLE_EQ(QmDispPriVars::get()->symbolScale, 1.5);
    EXPECT_DOUBLE_EQ(pv()->mat.obj.m[0][3], 100.0);
    EXPECT_DOUBLE_EQ(viewPipe(pv())[0][3], 100.0);
}

TEST_F(Marker, TypeChoosesTheMarkerAndItsWidth) {
    recordingDevice(1);
    Dpoint3Rec p{kRed, 0, 0, 0};
    // The record's width of 3 is ignored here: type 18 gives width 1 and type 7 gives width 2.
    p.at.style = 18;
    drPoint3(&p);
    p.at.style = 7;
    drPoint3(&p);
    ASSERT_EQ(seen.copious.size(), 2u);
    EXPECT_EQ(seen.copious[0].data, &values_[18]);
    EXPECT_EQ(seen.copious[0].at.width, 1);
    EXPECT_EQ(seen.copious[1].data, &values_[7]);
    EXPECT_EQ(seen.copious[1].at.width, 2);
}

TEST_F(Marker, ExtentsDeviceMeasuresMarkerZero) {
    recordingDevice(5);
    Dpoint3Rec p{kRed, 0, 0, 0};
    p.at.style = 7;
    drPoint3(&p);
    ASSERT_EQ(seen.copious.size(), 1u);
    // Type 7 was asked for, yet the extents device gets marker 0.
    EXPECT_EQ(seen.copious[0].data, &values_[0]);
}

TEST_F(Marker, UnknownOrMissingMarkersDrawNothing) {
    recordingDevice(1);
    Dpoint3Rec p{kRed, 0, 0, 0};
    // Type 18 drew a marker above, 19 does not, so the type is checked before the table is read.
    p.at.style = 19;
    EXPECT_EQ(drPoint3(&p), 0);
    // An entry without data is skipped like an unknown type and is not an error.
    LgDpMark[4] = DpMark{0, nullptr};
    p.at.style = 4;
    EXPECT_EQ(drPoint3(&p), 0);
    EXPECT_TRUE(seen.copious.empty());
}

TEST_F(DrEntity, RectangleGoesToTheTextureQuadSlot) {
    // The corners come in no particular order. They land on (30, 5) and (10, 25), so the smaller x
    // and y give the origin (10, 5) and the differences give 20 by 20; z is dropped.
    const DrectRec r{kRed, {30, -5, 0}, {10, -25, 4}};
    seen.answer = 2;
    EXPECT_EQ(drRect3(0, &r), 1);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{10, 5}}));
    EXPECT_EQ(seen.calls[0].w, 20);
    EXPECT_EQ(seen.calls[0].h, 20);
}

// Steps by (1, -1) in the world, which is (1, 1) on the device, so point i can be checked as start
// plus i.
std::vector<float> line3d(int n, float x0, float y0) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.insert(v.end(), {x0 + i, y0 - i, 0});
    return v;
}

TEST_F(DrEntity, ShortPolylinesAreAlwaysProjected) {
    // These points lie beside the view, yet with 9 points they are still sent; the next test shows
    // the box being looked at from 10 points on.
    const std::vector<float> pts = line3d(9, 500, -500);
    const Dpline3Rec r{kRed, 1, 9, {500, -508, 0}, {508, -500, 0}, pts.data(), nullptr};
    drPline3(0, &r);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"polyline2"});
    EXPECT_EQ(seen.calls[0].pts.size(), 9u);
}

TEST_F(DrEntity, LongPolylinesUseTheBoxCheck) {
    std::vector<float> pts = line3d(10, 100.7f, -100.2f);
    Dpline3Rec r{kRed, 1, 10, {100, -110, 0}, {110, -100, 0}, pts.data(), nullptr};
    drPline3(0, &r);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"polylineDev"}) << "wholly inside the view";
    // Wholly visible lines go out in whole device units with the fraction cut off: 100.7 and 100.2
    // both become 100.
    EXPECT_EQ(seen.calls[0].pts[0], (Pt{100, 100}));
    EXPECT_EQ(seen.calls[0].pts[9], (Pt{109, 109}));
    seen.clear();
    pts = line3d(10, 500, -100);
    // The vector may have moved its storage on assignment, so the record's pointer is set again.
    r.pts = pts.data();
    r.lo[0] = 500, r.hi[0] = 510;
    EXPECT_EQ(drPline3(0, &r), 0);
    EXPECT_TRUE(seen.calls.empty()) << "beside the view";
    // The box now runs from 395 to 510 and crosses the edge, so the line is sent by the projecting
    // path although its points are all outside.
    r.lo[0] = 395;
    drPline3(0, &r);
    EXPECT_EQ(seen.slots(), std::vector<std::string>{"polyline2"}) << "straddling the edge";
}

TEST_F(DrEntity, PolylineOfDoubles) {
    // Kind 0 means double coordinates and kind 1 floats; a wrong kind would make the function
    // misread this array.
    const double pts[4] = {1, 2, 3, 4};
    const Dpline2Rec r{kRed, 0, 2, {1, 2}, {3, 4}, pts};
    seen.answer = 4;
    EXPECT_EQ(drPline2(&r), 4);
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{1, -2}, {3, -4}}));
}

TEST_F(DrEntity, LongPolylineBufferComesFromTheHeap) {
    const std::vector<float> pts = line3d(1000, 0, 0);
    const Dpline3Rec r{kRed, 1, 1000, {0, -999, 0}, {999, 0, 0}, pts.data(), nullptr};
    recordingDevice(3);
    // The count is compared again after the drawing, which proves that the buffer for the 1000
    // projected points was given back.
    const long blocks = LuMemBlockCount();
    drPline3(0, &r);
    EXPECT_EQ(seen.calls.at(0).pts.size(), 1000u);
    EXPECT_EQ(seen.calls[0].pts[999], (Pt{999, 999}));
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST_F(DrEntity, HierarchicalPolylineIsHandedOn) {
    const DhierNode nodes[1] = {{1, 0xFFFFFFFFu, 0, 1}};
    const float verts[8] = {0, 0, 0, 0, 1, 1, 0, 0};
    DhierPline3Rec r{kRed, 0.5, 2, {0, 0, 0}, {1, 1, 0}, nodes, verts};
    seen.answer = 6;
    EXPECT_EQ(drHierPline3(&r), 6);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(seen.calls[0].rec, nodes);
    // The pen is not marked as applied, yet none is sent: this entity leaves attributes to the
    // device.
    EXPECT_TRUE(seen.attribs.empty());
    // With its box moved out of view, the polyline never reaches the device.
    r.lo[0] = 1000, r.hi[0] = 1001;
    EXPECT_EQ(drHierPline3(&r), 0);
    EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(DrEntity, ShadedEdgesAreNotDrawn) {
    const DtriEdgeRec e{};
    EXPECT_EQ(drTriEdge3(0, &e), 0);
    EXPECT_TRUE(seen.calls.empty());
}

TEST_F(DrEntity, TextureQuadOnADrawingDeviceIsItsOutline) {
    recordingDevice(3);
    DtexQuadRec q{};
    q.at = kApplied;
    q.x = 10, q.y = 20, q.width = 30, q.height = 5;
    drTextureQuad2(&q);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"polyline2"});
    // The four corners in order with the first repeated, five points in all, so the outline
    // closes.
    EXPECT_EQ(seen.calls[0].pts,
              (std::vector<Pt>{{10, -20}, {40, -20}, {40, -25}, {10, -25}, {10, -20}}));
    EXPECT_EQ(seen.attribs.size(), 1u) << "applied whatever the flag";
}

TEST_F(DrEntity, TextureQuadOnPickAndExtentsIsAPixelRectangle) {
    for (i32 code : {1, 5, 8}) {
        recordingDevice(code);
        seen.clear();
        DtexQuadRec q{};
        q.at = kRed;
        q.x = 10, q.y = 20, q.width = 30, q.height = 5;
        seen.answer = 1;
        EXPECT_EQ(drTextureQuad2(&q), 1);
        ASSERT_EQ(seen.calls.size(), 1u);
        // The view is 400 rows high; y counts upwards.
        EXPECT_EQ(seen.calls[0].pts[0], (Pt{10, 380})) << code;
        EXPECT_EQ(seen.calls[0].w, 30);
        // Negative because the quad extends upwards from its corner while device rows count
        // downwards.
        EXPECT_EQ(seen.calls[0].h, -5);
        EXPECT_TRUE(seen.attribs.empty());
    }
}

TEST_F(DrEntity, RotatedTextureQuadTakesItsLowestCorner) {
    recordingDevice(1);
    DtexQuadRec q{};
    q.x = 10, q.y = 20, q.width = 30, q.height = 5;
    q.rotation = 90.7;  // whole degrees: 90
    drTextureQuad2(&q);
    // Corners (10, 20), (10, 50), (5, 20), (5, 50): smallest x 5, smallest y 20.
    EXPECT_EQ(seen.calls.at(0).pts[0], (Pt{5, 380}));
    seen.clear();
    // The lowest corner is now at y -10, giving row 400 + 10 = 410. That lies outside the view and
    // is passed on without clipping.
    q.rotation = -90;
    drTextureQuad2(&q);
    // Corners (10, 20), (10, -10), (15, 20), (15, -10).
    EXPECT_EQ(seen.calls.at(0).pts[0], (Pt{10, 410}));
}

// Objects put on the stack by an entity come off again; a push the stack refuses is not
// followed by a pop of the caller's matrix.
class MatrixBalance : public DrEntity {
protected:
    // Pushes matrices with shifts of 1, 2, 3 and so on until the stack is full. The shifts add up
    // in the object matrix, so a wrong pop would change the sum.
    void fillStack() {
        _Dmatrix3 m = LgIdentMat;
        m.ident = 0;
        for (int i = 0; i < kMatStackMax; ++i) {
            m.m[0][3] = i + 1;
            ASSERT_EQ(diMatPush(&m), 0);
        }
    }
};

TEST_F(MatrixBalance, EntitiesThatPushPopTheirMatrix) {
    _Dmatrix3 plane = LgIdentMat;
    plane.ident = 0;
    plane.m[0][3] = 50;
    const Darc3Rec arc{kRed, plane, 10, 0, 1};
    // A sweep of a full turn, drawn beside the partial arc so that both are checked for leaving
    // the stack level.
    const Darc3Rec full{kRed, plane, 10, 0, 6.283185307179586};
    DframeRec frame{};
    frame.place = plane;
    DtriadRec triad{};
    triad.place = plane;
    triad.size = 10;
    Dcopious3Rec cop{kRed, plane, 0, nullptr};
    drArc3(0, &arc);
    drArc3(0, &full);
    drFrame3(&frame);
    drTriad3(&triad);
    drCopious3(&cop);
    EXPECT_EQ(pv()->mat.depth, 0);
    EXPECT_EQ(pv()->mat.obj.ident, 1);
}

TEST_F(MatrixBalance, RefusedPushKeepsTheCallersMatrix) {
    fillStack();
    _Dmatrix3 plane = LgIdentMat;
    const Darc3Rec arc{kRed, plane, 10, 0, 1};
    DframeRec frame{};
    frame.place = plane;
    DtriadRec triad{};
    triad.place = plane;
    Dcopious3Rec cop{kRed, plane, 0, nullptr};
    // Would turn the expected zeros into something else if an entity went on drawing after its
    // push was refused.
    seen.answer = 1;
    EXPECT_EQ(drArc3(0, &arc), 0);
    EXPECT_EQ(drFrame3(&frame), 0);
    EXPECT_EQ(drTriad3(&triad), 0);
    EXPECT_EQ(drCopious3(&cop), 0);
    EXPECT_EQ(pv()->mat.depth, kMatStackMax);
    EXPECT_DOUBLE_EQ(pv()->mat.obj.m[0][3], 210.0) << "1 + 2 + ... + 20";
    EXPECT_TRUE(seen.calls.empty());
    EXPECT_TRUE(seen.copious.empty());
    // One error for each of the four entities, so a refusal is reported and not just ignored.
    EXPECT_EQ(log_.count(113), 4);
}

TEST_F(DrEntity, ArcsAndCirclesApplyTheirAttributes) {
    const Darc2Rec a2{kRed, 1, 0, 1, 0, 0};
    const Dcircle2Rec c2{kRed, 0, 1, 0, 0};
    // Already applied, which is why three entities send only two sets of attributes.
    const Dcircle3Rec c3{kApplied, 0, LgIdentMat, 1};
    drArc2(0, &a2);
    drCircle2(0, &c2);
    drCircle3(0, &c3);
    EXPECT_EQ(seen.attribs.size(), 2u);
}

TEST_F(DrEntity, SphereIsADiscAtItsCentre) {
    DsolidRec s{};
    s.at = kRed;
    s.size = 5;
    // The last column holds the centre. x 7 and y 8 reach the disc, while z 9 is dropped.
    const double xf[3][4] = {{1, 0, 0, 7}, {0, 1, 0, 8}, {0, 0, 1, 9}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) s.xf[i][j] = xf[i][j];
    EXPECT_EQ(drShpere3(0, &s), 0);
    ASSERT_EQ(seen.circles.size(), 1u);
    const Dcircle2Rec& c = seen.circles[0];
    EXPECT_DOUBLE_EQ(c.radius, 5 * 200 * 0.008);
    EXPECT_EQ(c.cx, 7);
    EXPECT_EQ(c.cy, 8);
    EXPECT_EQ(c.fill, 0);
    // The record's red pen is not used: the disc goes out with colour and width 0.
    EXPECT_EQ(c.at.red, 0);
    EXPECT_EQ(c.at.width, 0);
    seen.answer = 3;
    EXPECT_EQ(drShpere3(0, &s), 1);
}

TEST_F(DrEntity, ArrowShaftAndHead) {
    // L = 1 * 200 * 0.06 = 12; tip 12 along x, head base at 0.66 of it.
    Darrow3Rec a{};
    a.at = {0, 1, 2, 3, 0, 1};
    // The second point gives only the direction; the length comes from the view size, so the tip
    // is at 12 and not at 100.
    a.p1[0] = 100;
    EXPECT_EQ(drArrow3(0, &a), 0);
    ASSERT_EQ(seen.slots(), (std::vector<std::string>{"line2", "polygon2"}));
    EXPECT_EQ(seen.calls[0].pts[0], (Pt{0, 0}));
    // The shaft stops at 7.92, where the head begins. The head spans 1.5 to either side of the
    // axis.
    EXPECT_FLOAT_EQ(seen.calls[0].pts[1].x, 0.66f * 12);
    const std::vector<Pt>& head = seen.calls[1].pts;
    ASSERT_EQ(head.size(), 3u);
    EXPECT_FLOAT_EQ(head[1].x, 12);
    EXPECT_FLOAT_EQ(head[0].y, -0.125f * 12);
    EXPECT_FLOAT_EQ(head[2].y, 0.125f * 12);
    // Width byte trunc((1 + 1) * 12 * 0.062) = 1.
    EXPECT_EQ(seen.attribs.at(0).width, 1);
}

TEST_F(DrEntity, ArrowAnchoredAtItsEndMovesItsStart) {
    Darrow3Rec a{};
    a.at = {0, 1, 2, 3, 0, 1};
    a.p0[0] = 0;
    a.p1[0] = 100;
    a.anchoredAtEnd = 1;
    drArrow3(0, &a);
    // The start is computed back from the end, 100 - 12 = 88, and written into the caller's
    // record, so the record must not be const or shared. The shaft ends a third of the length
    // before the tip, at 96.
    EXPECT_FLOAT_EQ(a.p0[0], 88);
    EXPECT_EQ(seen.calls.at(0).pts[0], (Pt{88, 0}));
    EXPECT_FLOAT_EQ(seen.calls[0].pts[1].x, 100 - 12.0f / 3);
}

TEST_F(DrEntity, ArrowShaftHitEndsTheArrowOutsideInsideAndOutsideModes) {
    Darrow3Rec a{};
    a.at = {0, 1, 2, 3, 0, 1};
    a.p1[0] = 100;
    seen.answer = 1;
    EXPECT_EQ(drArrow3(0, &a), 1);
    EXPECT_EQ(seen.calls.size(), 1u);
    seen.clear();
    seen.answer = 1;
    // In this mode a hit on the shaft does not settle the result, so the head is drawn as well; in
    // the default mode the first hit ends the arrow.
    pv()->pick.mode = kPickInside;
    EXPECT_EQ(drArrow3(0, &a), 1);
    EXPECT_EQ(seen.calls.size(), 2u);
}

TEST_F(DrEntity, ArrowSetDrawsEachArrow) {
    // Six floats for each arrow, start then end.
    const float pts[12] = {0, 0, 0, 1, 0, 0, 5, 5, 5, 6, 5, 5};
    const DarrowSetRec s{kRed, 2, 2, pts};
    EXPECT_EQ(drArrowset3(&s), 0);
    ASSERT_EQ(seen.arrows.size(), 2u);
    EXPECT_EQ(seen.arrows[1].p0[0], 5);
    EXPECT_EQ(seen.arrows[1].p1[0], 6);
    EXPECT_EQ(seen.arrows[0].scale, 2.0f);
    EXPECT_EQ(seen.arrowIds[0], LgVBOID_Arrow_Standard);
    seen.clear();
    seen.answer = 1;
    EXPECT_EQ(drArrowset3(&s), 1);
    // The first nonzero answer ends the set, so the second arrow is not tried.
    EXPECT_EQ(seen.arrows.size(), 1u);
}

TEST_F(DrEntity, ArcArrowHeadAndBody) {
    DarcArrowRec a{};
    a.at = kRed;
    a.place = LgIdentMat;
    a.sweep = 90;
    a.size = 1;
    drArcArrow3(0, &a);
    ASSERT_EQ(seen.slots(), (std::vector<std::string>{"polygon2", "polygon2"}));
    EXPECT_EQ(seen.calls[0].b, 3);
    // One point for each degree with both ends included, so 90 degrees give 91 points.
    EXPECT_EQ(seen.calls[1].b, 91);
    // R = 5 * 200 * 0.006 = 6: the body starts at (6, 0) and ends at (0, -6) on the device.
    EXPECT_FLOAT_EQ(seen.calls[1].pts[0].x, 6);
    EXPECT_FLOAT_EQ(seen.calls[1].pts[90].y, -6);
    seen.clear();
    // Without the head the body is the only call, so its index in the list moves from 1 to 0.
    a.noHead = 1;
    drArcArrow3(0, &a);
    EXPECT_EQ(seen.slots(), std::vector<std::string>{"polygon2"});
}

TEST_F(DrEntity, ArcArrowSweepBeyondTheTablesDrawsNothing) {
    DarcArrowRec a{};
    a.place = LgIdentMat;
    a.size = 1;
    // Values just outside either end of the range and one far beyond. 360 is the last sweep
    // accepted and gives 361 points.
    for (i32 sweep : {-1, 361, 100000}) {
        a.sweep = sweep;
        EXPECT_EQ(drArcArrow3(0, &a), 0);
    }
    EXPECT_TRUE(seen.calls.empty());
    a.sweep = 360;
    drArcArrow3(0, &a);
    EXPECT_EQ(seen.calls.at(1).b, 361);
}

TEST_F(DrEntity, FacetOutlinesByFaceMode) {
    Dfacet f[2] = {};
    // Corners (0, 0), (1, 1) and (2, 4), which make the second facet's outline distinct from the
    // first, whose corners all coincide.
    for (int k = 0; k < 3; ++k) f[1].v[k][0] = float(k), f[1].v[k][1] = float(k * k);
    DfacetSetRec s{};
    s.at.front = _Dcolor{9, 8, 7};
    s.at.width = 2;
    s.count = 2;
    s.lo[0] = s.lo[1] = 0;
    s.hi[0] = s.hi[1] = 4;
    s.facets = f;
    for (i32 mode : {3, 4, 5}) {
        pv()->faceDispMode = mode;
        EXPECT_EQ(drFacetSet3(&s), 0);
    }
    EXPECT_TRUE(seen.calls.empty());
    // The pen is therefore changed even in a mode that draws nothing, once for each of the three
    // modes.
    ASSERT_EQ(seen.attribs.size(), 3u) << "attributes come before the mode test";
    EXPECT_EQ(seen.attribs[0].red, 9);
    EXPECT_EQ(seen.attribs[0].width, 2);
    pv()->faceDispMode = kFaceModeShaded;
    drFacetSet3(&s);
    ASSERT_EQ(seen.calls.size(), 2u);
    EXPECT_EQ(seen.calls[1].pts, (std::vector<Pt>{{0, 0}, {1, -1}, {2, -4}, {0, 0}}));
    seen.answer = 1;
    seen.calls.clear();
    EXPECT_EQ(drFacetSet3(&s), 1);
    // The hit on the first facet keeps the second from being drawn.
    EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(DrEntity, FacesBesideTheViewAreSkippedUnlessTheHeadSaysNot) {
    Dfacet f[1] = {};
    DfacetSetRec s{};
    s.count = 1;
    s.lo[0] = 1000, s.hi[0] = 1001;
    s.facets = f;
    pv()->faceDispMode = kFaceModeShaded;
    drFacetSet3(&s);
    EXPECT_TRUE(seen.calls.empty());
    // With this flag the set is drawn although its box, at x 1000, is still beside the view.
    s.at.flags = kAtNoBoxTest;
    drFacetSet3(&s);
    EXPECT_EQ(seen.calls.size(), 1u);
}

// A face of four vertices at distinct places, so that outlines can be read back.
namespace {
// Float coordinates with corners (0, 0), (10, 0), (0, 10) and (10, 10). The set it returns points
// into this object, so the Quad has to outlive it.
struct Quad {
    float v[12] = {0, 0, 0, 10, 0, 0, 0, 10, 0, 10, 10, 0};
    u32 tris[6] = {0, 1, 2, 2, 1, 3};
    DtriSet set() {
        DtriSet s{};
        s.kind = 1;
        s.count = 2;
        s.vertCount = 4;
        s.index = tris;
        s.hi[0] = s.hi[1] = 10;
        s.verts = v;
        return s;
    }
};
}  // namespace

TEST_F(DrEntity, TriangleSetOutlines) {
    Quad q;
    const DtriSet s = q.set();
    EXPECT_EQ(drTriSet3(0, 0, &s), 0);
    ASSERT_EQ(seen.calls.size(), 2u);
    // The second triangle, vertices 2 1 3, closed by returning to vertex 2.
    EXPECT_EQ(seen.calls[1].pts, (std::vector<Pt>{{0, -10}, {10, 0}, {10, -10}, {0, -10}}));
    pv()->faceDispMode = kFaceModeNone;
    seen.clear();
    drTriSet3(0, 0, &s);
    EXPECT_TRUE(seen.calls.empty());
}

TEST_F(DrEntity, TriangleSetHitOnTheFirstTriangle) {
    Quad q;
    const DtriSet s = q.set();
    // A recorder would answer a fixed value, so the device's own pick test is needed to find a
    // segment.
    realDevice(1);
    setPickRect(4, 6, -1, 1);  // on the first triangle's first edge
    EXPECT_EQ(drTriSet3(0, 0, &s), 2) << "the device's hit (segment 1) plus 1";
    EXPECT_EQ(pv()->pick.hit, 0);
}

TEST_F(DrEntity, TriangleWithAVertexTheFaceLacksIsLeftOut) {
    Quad q;
    // With four vertices the valid numbers are 0 to 3. The bad number costs only its own triangle;
    // the first one is still drawn.
    q.tris[4] = 4;
    const DtriSet s = q.set();
    drTriSet3(0, 0, &s);
    EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(DrEntity, TriangleSetOfDoubles) {
    const double v[9] = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    const u32 tri[3] = {0, 1, 2};
    DtriSet s{};
    s.kind = 0;
    s.count = 1;
    s.vertCount = 3;
    s.index = tri;
    s.verts = v;
    s.hi[0] = s.hi[1] = 2;
    drTriSet3(0, 0, &s);
    EXPECT_EQ(seen.calls.at(0).pts, (std::vector<Pt>{{0, 0}, {2, 0}, {0, -2}, {0, 0}}));
}

class Strips : public DrEntity {
protected:
    // Vertex i sits at (i, 0).
    float v[3 * 8];
    // Each strip in the index list is its length followed by that many vertex numbers, and count
    // is the number of strips. The list is kept in a member because the record points to it; a
    // second call would therefore change the strip returned before.
    DtriStrip strip(const std::vector<u32>& index, i32 count) {
        index_ = index;
        for (int i = 0; i < 8; ++i) v[3 * i] = float(i), v[3 * i + 1] = 0, v[3 * i + 2] = 0;
        DtriStrip s{};
        s.kind = 1;
        s.count = count;
        s.vertCount = 8;
        s.index = index_.data();
        s.hi[0] = 8;
        s.verts = v;
        return s;
    }
    // As vertex i has x = i, the x values of an outline read as vertex numbers.
    static std::vector<float> xs(const Call& c) {
        std::vector<float> x;
        for (const Pt& p : c.pts) x.push_back(p.x);
        return x;
    }
    std::vector<u32> index_;
};

TEST_F(Strips, OutlineRunsOverEveryEdge) {
    // The path walks 2-1, 1-3, 3-4, 4-2 and 2-3, which are the five edges of the two triangles,
    // each drawn once.
    const DtriStrip s = strip({4, 1, 2, 3, 4}, 1);
    drTriStrip3(0, 0, &s);
    ASSERT_EQ(seen.calls.size(), 1u);
    // a b c d -> b a c d b c
    EXPECT_EQ(xs(seen.calls[0]), (std::vector<float>{2, 1, 3, 4, 2, 3}));
}

TEST_F(Strips, LongerStripsAndOddLengths) {
    const DtriStrip s = strip({5, 0, 1, 2, 3, 4, 3, 5, 6, 7}, 2);
    drTriStrip3(0, 0, &s);
    ASSERT_EQ(seen.calls.size(), 2u);
    // Five vertices make three triangles with seven edges, so the path needs eight points. In
    // general n vertices need 2n - 2, and a single triangle closes with 4.
    EXPECT_EQ(xs(seen.calls[0]), (std::vector<float>{1, 0, 2, 4, 3, 1, 2, 3}));
    EXPECT_EQ(xs(seen.calls[1]), (std::vector<float>{6, 5, 7, 6}));
}

TEST_F(Strips, FansAndShortStripsAreSkipped) {
    // A negative length marks a fan of four vertices; strips of two, one and no vertices follow
    // it. All must still be stepped over by their own length, or the last strip, 5 6 7, would be
    // read from the wrong place.
    const DtriStrip s = strip({static_cast<u32>(-4), 0, 1, 2, 3, 2, 4, 5, 1, 6, 0, 3, 5, 6, 7}, 5);
    drTriStrip3(0, 0, &s);
    ASSERT_EQ(seen.calls.size(), 1u);
    EXPECT_EQ(xs(seen.calls[0]), (std::vector<float>{6, 5, 7, 6}));
}

TEST_F(Strips, StripSkipOnPrinters) {
    const DtriStrip s = strip({3, 0, 1, 2}, 1);
    pv()->stripSkip = 1;
    // The switch has an effect on these two devices only as far as tested; device 3 draws the
    // strip with it still set.
    for (i32 code : {9, 11}) {
        recordingDevice(code);
        drTriStrip3(0, 0, &s);
    }
    EXPECT_TRUE(seen.calls.empty());
    recordingDevice(3);
    drTriStrip3(0, 0, &s);
    EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(Strips, BuffersThatCannotGrowEndTheStrip) {
    // The buffers outlive a call, so they are freed first; otherwise the strip would fit and no
    // allocation would take place to fail.
    drTriStrip3BufsFree();
    const DtriStrip s = strip({4, 0, 1, 2, 3}, 1);
    LuMemFailAfter(0);
    EXPECT_EQ(drTriStrip3(0, 0, &s), 1);
    LuMemFailAfter(1);  // the point buffer grows, the index buffer does not
    EXPECT_EQ(drTriStrip3(0, 0, &s), 1);
    LuMemFailAfter(-1);
    // The capacity is raised only after both buffers have grown, so a half-finished growth is
    // tried again by the next call.
    EXPECT_EQ(drStripBufs().cap, 0);
    EXPECT_EQ(drTriStrip3(0, 0, &s), 0);
    // Four vertices need 2 * 4 - 2 = 6 outline points.
    EXPECT_EQ(drStripBufs().cap, 6);
    EXPECT_EQ(seen.calls.size(), 1u);
    // Releases the outline points and resets the capacity; the vertex buffer goes with the Bufs
    // variant below.
    drTriStrip3BufFree();
    EXPECT_EQ(drStripBufs().pts, nullptr);
    EXPECT_EQ(drStripBufs().cap, 0);
    drTriStrip3BufsFree();
    EXPECT_EQ(drStripBufs().verts, nullptr);
}

TEST_F(Strips, HitNamesTheVertexOfTheSegmentsStart) {
    const DtriStrip s = strip({4, 4, 5, 6, 7}, 1);
    realDevice(1);
    // Outline 5 4 6 7 5 6 along y = 0: segment 3 (from vertex 6 to 7) first touches x 6.5.
    setPickRect(6.4f, 6.6f, -1, 1);
    // The result 1 only says that something was hit. Which vertex it was is read from pick.hit.
    EXPECT_EQ(drTriStrip3(0, 0, &s), 1);
    EXPECT_EQ(pv()->pick.hit, 7) << "vertex 6, where the segment starts, plus 1";
}

TEST_F(DrEntity, FlatTrianglesAndPolygons) {
    const float pts[6] = {0, 0, 1, 0, 0, 1};
    const Dtriag2Rec t{kRed, 5, 3, pts};
    seen.answer = 3;
    EXPECT_EQ(drTriag2(&t), 3);
    EXPECT_EQ(seen.calls.at(0).a, 5);
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{0, 0}, {1, 0}, {0, -1}}));
    const i32 counts[2] = {2, 1};
    const Dpoly2Rec p{kRed, 2, counts, pts};
    EXPECT_EQ(drPoly2(&p), 3);
    EXPECT_EQ(seen.calls.at(1).a, 2);
    // The point counts are added, 2 + 1 = 3, as the device wants a total.
    EXPECT_EQ(seen.calls[1].b, 3);
    // A negative count rejects the whole polygon before any call, although the first loop would be
    // valid.
    const i32 bad[2] = {2, -1};
    const Dpoly2Rec q{kRed, 2, bad, pts};
    EXPECT_EQ(drPoly2(&q), 0);
    EXPECT_EQ(seen.calls.size(), 2u);
}

TEST_F(DrEntity, FrameMarkerGoesToTheMarkerSlot) {
    DframeRec f{};
    f.at = {0, 4, 5, 6, 3, 9};
    f.place = LgIdentMat;
    seen.answer = 2;
    EXPECT_EQ(drFrame3(&f), 2);
    ASSERT_EQ(seen.calls.size(), 1u);
    // The record itself goes to the device, not a copy, and the device's answer of 2 comes back
    // unchanged.
    EXPECT_EQ(seen.calls[0].rec, &f);
    const DwireAt& at = seen.attribs.at(0);
    EXPECT_EQ(at.red, 4);
    // Style 3 and width 9 of the record give way to 0 and 1; only the colour is kept.
    EXPECT_EQ(at.style, 0);
    EXPECT_EQ(at.width, 1);
}

TEST_F(DrEntity, TriadAsALineOrASquare) {
    DtriadRec t{};
    t.at = kRed;
    t.size = 10;
    t.place = LgIdentMat;
    t.place.ident = 0;
    t.place.m[0][3] = 5;
    // The z axis of the placement turned towards +y.
    t.place.m[1][2] = 1;
    t.place.m[2][2] = 0;
    drTriad3(&t);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"line2"});
    // The line starts at the placement's origin (5, 0) and runs the size of 10 along its z axis to
    // (5, 10), which is -10 on the device.
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{5, 0}, {5, -10}}));
    EXPECT_EQ(seen.attribs.at(0).style, 0);
    seen.clear();
    // Style 0 selects the square: for size 10 it has side 1 and is centred on the placement's
    // origin.
    t.at.style = 0;
    drTriad3(&t);
    ASSERT_EQ(seen.slots(), std::vector<std::string>{"polygon2"});
    EXPECT_EQ(seen.calls[0].pts, (std::vector<Pt>{{4.5f, 0.5f}, {5.5f, 0.5f}, {5.5f, -0.5f}, {4.5f, -0.5f}}));
}

TEST_F(DrEntity, PlacedCopiousDataIsFlattened) {
    const float data[1] = {0};
    _Dmatrix3 place = LgIdentMat;
    place.ident = 0;
    place.m[1][3] = 3;
    const Dcopious3Rec c{kRed, place, 77, data};
    seen.answer = 4;
    // The placement is pushed for the device call only, and the answer of 4 is passed back after
    // it has been popped.
    EXPECT_EQ(drCopious3(&c), 4);
    ASSERT_EQ(seen.copious.size(), 1u);
    EXPECT_EQ(seen.copious[0].word, 77);
    EXPECT_EQ(seen.copious[0].data, data);
    EXPECT_EQ(seen.copious[0].at.red, 255);
    // The matrix in force during the device call, with the shift of 3 along y.
    EXPECT_DOUBLE_EQ(seen.copiousMatrix[0].m[1][3], 3.0);
    EXPECT_EQ(pv()->mat.depth, 0);
}

}  // namespace
