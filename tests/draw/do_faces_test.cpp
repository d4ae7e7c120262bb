/*
 * Checks the do functions, which hand object-space data straight to the device slots without
 * projecting it. A fixture swaps those slots for recorders, each test draws a small record, and
 * the recorded slot names, arguments and point lists are compared in order. What is drawn depends
 * on shared state: the face display mode, the current pass, the hidden-line switch and the escape
 * hook, which tests set before the call. Call lists pile up, so a test clears them between two
 * drawings it wants to tell apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "disp/colors.h"
#include "disp/config.h"
#include "disp/do.h"
#include "host_table.h"
#include "norx_core.h"
#include "recorder.h"

namespace {
using rec::calls;
using rec::slots;
using screentest::DispState;
using Slots = std::vector<std::string>;

// Records the slots the direct entries draw through.
void recordDrawing() {
    rec::reset();
    QmDispPubVars* pub = QmDispPubVars::get();
    // Slots missing from this list keep their former entry, and drawing through one of them would
    // leave no trace in the call list. A new slot used by a do function must be added here.
    rec::install<0>(pub->dev.dev,
                    {"devSetAttrib", "devSetFaceAttrib", "devPoints2", "devObjLine2", "devObjLine3",
                     "devObjPolyline2", "devObjPolyline3", "devObjPrimitive2", "devObjPolygon2", "devFacetSet3",
                     "devTriSet3", "devTriStrip3", "devTriStripWire3", "devFaceMode3", "devCircle2", "devCircle3",
                     "devArc2", "devArc3", "devHierPline3", "devTriEdge3"});
    // Markers are drawn through the entity table rather than by a direct call, so these three
    // entries are recorded as well.
    rec::installEnt<0>(pub->dev.ent, {"entSphere", "entCube", "entPyramid"});
}

class Direct : public DispState {
protected:
    void SetUp() override {
        DispState::SetUp();
        recordDrawing();
        // The opaque face pass is the starting point for the face tests: a transparent face then
        // draws nothing unless the test changes the record or the state.
        pub->pass.passKind = kPassKindFace;
        pub->pass.passCode = kPassFaceOpaque;
    }
    // The escape check is a global hook; without this, countingEscape would stay installed for the
    // tests that follow.
    void TearDown() override { LuEscResetHooks(); }
};

TEST_F(Direct, AttributesGoFirstUnlessApplied) {
    Dline2Rec line{{0, 1, 2, 3, 4, 5}, 1, 2, 3, 4};
    EXPECT_EQ(doLine2(7, &line), 0);
    EXPECT_EQ(slots(), (Slots{"devSetAttrib", "devObjLine2"}));
    EXPECT_EQ(calls()[0].wire.green, 2);
    EXPECT_EQ(calls()[1].a, 7);
    // The device receives the address of the coordinates inside the caller's record, not a copy,
    // and the first argument of doLine2 unchanged.
    EXPECT_EQ(calls()[1].p, &line.x1);
    calls().clear();
    // The flag says that the attributes are already in force, so only the drawing call remains.
    line.at.flags = kAtApplied;
    doLine2(7, &line);
    EXPECT_EQ(slots(), (Slots{"devObjLine2"}));
}

TEST_F(Direct, DeviceResultIsPassedBack) {
    // Sets what the recorders return, here 1, which doPline2 must hand back to its caller.
    rec::result() = 1;
    Dpline2Rec pl{};
    pl.kind = 1;
    pl.count = 2;
    const float pts[4] = {0, 0, 1, 1};
    pl.pts = pts;
    EXPECT_EQ(doPline2(&pl), 1);
    EXPECT_EQ(calls().back().a, 1);
    EXPECT_EQ(calls().back().b, 2);
    EXPECT_EQ(calls().back().p, pts);
}

TEST_F(Direct, PointMarksItsRecord) {
    DpointRec pt{{0, 9, 9, 9, 0, 3}, 5, 6};
    doPoint(&pt);
    EXPECT_EQ(pt.at.flags & kAtPointDrawn, kAtPointDrawn);
    EXPECT_EQ(slots(), (Slots{"devSetAttrib", "devPoints2"}));
    // The mark is already in the record when the attributes go out, so the device can see that a
    // point is coming.
    EXPECT_EQ(calls()[0].wire.flags & kAtPointDrawn, kAtPointDrawn);
    EXPECT_EQ(calls()[1].a, 1);
    EXPECT_EQ(calls()[1].p, &pt.x);
}

TEST_F(Direct, PolygonGetsTheTotalCount) {
    const i32 counts[2] = {4, 3};
    const float pts[14] = {};
    Dpoly2Rec poly{{kAtApplied, 0, 0, 0, 0, 0}, 2, counts, pts};
    doPoly2(&poly);
    ASSERT_EQ(slots(), (Slots{"devObjPolygon2"}));
    EXPECT_EQ(calls()[0].a, 2);
    // The per-loop counts are added up for the device: 4 + 3 = 7 points, which matches the 14
    // floats in pts.
    EXPECT_EQ(calls()[0].b, 7);
}

TEST_F(Direct, ShadedEdgeNeedsTwoPointsAndABoxInView) {
    DtriEdgeRec e{};
    // One point makes no edge, so the function returns before it even sends attributes. The zeroed
    // box at the origin counts as in view, which is why count 2 draws.
    e.count = 1;
    EXPECT_EQ(doTriEdge3(3, &e), 0);
    EXPECT_TRUE(calls().empty());
    e.count = 2;
    doTriEdge3(3, &e);
    EXPECT_EQ(slots(), (Slots{"devSetAttrib", "devTriEdge3"}));
    EXPECT_EQ(calls()[1].a, 3);
}

TEST_F(Direct, ArcsCirclesAndTriangles) {
    Darc2Rec a2{};
    Darc3Rec a3{};
    Dcircle2Rec c2{};
    c2.fill = 1;
    Dcircle3Rec c3{};
    // Marked as applied, so this record adds one call instead of two. That puts the triangles at
    // index 8 and the polyline at index 10 in the list below.
    Dtriag2Rec tr{{kAtApplied, 0, 0, 0, 0, 0}, 5, 4, nullptr};
    DhierPline3Rec hp{};
    hp.children = 4;
    doArc2(1, &a2);
    doArc3(2, &a3);
    doCircle2(3, &c2);
    doCircle3(4, &c3);
    doTriag2(&tr);
    doHierPline3(&hp);
    EXPECT_EQ(slots(), (Slots{"devSetAttrib", "devArc2", "devSetAttrib", "devArc3", "devSetAttrib", "devCircle2",
                              "devSetAttrib", "devCircle3", "devObjPrimitive2", "devSetAttrib", "devHierPline3"}));
    EXPECT_EQ(calls()[5].b, 1);
    EXPECT_EQ(calls()[7].p, &c3.plane);
    EXPECT_EQ(calls()[8].a, 5);
    EXPECT_EQ(calls()[8].b, 4);
    EXPECT_EQ(calls()[10].a, 4);
}

// The style byte selects the solid: 3 sphere, 5 cube, 6 pyramid. Attributes are not sent from
// here, hence one slot per marker, and a style without a solid such as 4 draws nothing and returns
// 0.
TEST_F(Direct, MarkerKinds) {
    DmarkerRec m{};
    const std::pair<u8, const char*> kinds[] = {{3, "entSphere"}, {5, "entCube"}, {6, "entPyramid"}};
    for (const auto& k : kinds) {
        calls().clear();
        m.at.style = k.first;
        doMarker3(&m);
        EXPECT_EQ(slots(), (Slots{k.second}));
    }
    calls().clear();
    m.at.style = 4;
    EXPECT_EQ(doMarker3(&m), 0);
    EXPECT_TRUE(calls().empty());
}

// Facet sets -------------------------------------------------------------------------------

struct FacetSet {
    // The record points into this object's own vector, so a copied FacetSet would still refer to
    // the facets of the first one.
    explicit FacetSet(i32 n) : facets(n) {
        for (i32 i = 0; i < n; ++i)
            for (int v = 0; v < 3; ++v) {
                // Gives each facet its own corners, so a swapped or skipped facet shows. Facet 1
                // has (1, 0), (2, 1) and (3, 2).
                facets[i].v[v][0] = float(i + v);
                facets[i].v[v][1] = float(v);
                facets[i].v[v][2] = 0;
            }
        rec.count = n;
        rec.facets = facets.data();
    }
    std::vector<Dfacet> facets;
    DfacetSetRec rec{};
};

int gEscChecks = 0;
int gEscapeAt = -1;
// Reports an escape on check number gEscapeAt exactly. Counting starts at 1, so -1 never matches
// and drawing runs to its end.
int countingEscape() { return ++gEscChecks == gEscapeAt; }

TEST_F(Direct, ShadedFacetsGoInBatchesOf50WithEscapeChecks) {
    pub->faceDispMode = kFaceModeShaded;
    gEscChecks = 0;
    gEscapeAt = -1;
    LuEscCheck = countingEscape;
    FacetSet fs(120);
    EXPECT_EQ(doFacetSet3(&fs.rec), 0);
    ASSERT_EQ(slots(), (Slots{"devSetFaceAttrib", "devFacetSet3", "devFacetSet3", "devFacetSet3"}));
    // 120 facets split into 50, 50 and 20, and each batch starts where the last one ended, at
    // facets 0, 50 and 100.
    EXPECT_EQ(calls()[1].a, 50);
    EXPECT_EQ(calls()[2].a, 50);
    EXPECT_EQ(calls()[3].a, 20);
    EXPECT_EQ(calls()[2].p, &fs.facets[50]);
    EXPECT_EQ(calls()[3].p, &fs.facets[100]);
    // One check for each batch, the last short one included.
    EXPECT_EQ(gEscChecks, 3);
}

TEST_F(Direct, EscapeEndsTheFacetBatches) {
    pub->faceDispMode = kFaceModeShadedLit;
    gEscChecks = 0;
    gEscapeAt = 1;
    LuEscCheck = countingEscape;
    FacetSet fs(120);
    EXPECT_EQ(doFacetSet3(&fs.rec), 0);
    // The check comes after a batch has been drawn: an escape on the first check still leaves 50
    // facets on the device, and the function returns 0 as if it had finished.
    EXPECT_EQ(slots(), (Slots{"devSetFaceAttrib", "devFacetSet3"}));
}

TEST_F(Direct, WireFacetsAreClosedPolylines) {
    pub->faceDispMode = kFaceModeWire;
    FacetSet fs(2);
    fs.rec.at.front = {10, 20, 30};
    fs.rec.at.width = 2;
    EXPECT_EQ(doFacetSet3(&fs.rec), 0);
    ASSERT_EQ(slots(), (Slots{"devSetAttrib", "devObjPolyline3", "devObjPolyline3"}));
    EXPECT_EQ(calls()[0].wire.red, 10);
    EXPECT_EQ(calls()[0].wire.blue, 30);
    EXPECT_EQ(calls()[0].wire.width, 2);
    const rec::Call& c = calls()[2];
    EXPECT_EQ(c.a, 0);
    // Facet 1 with its first corner repeated at the end: four points, twelve floats. Without the
    // repeat the third edge would be missing.
    EXPECT_EQ(c.pts, (std::vector<float>{1, 0, 0, 2, 1, 0, 3, 2, 0, 1, 0, 0}));
    calls().clear();
    // A nonzero answer stops the loop after the first facet and becomes the result.
    rec::result() = 1;
    EXPECT_EQ(doFacetSet3(&fs.rec), 1);
    EXPECT_EQ(slots(), (Slots{"devSetAttrib", "devObjPolyline3"}));
}

TEST_F(Direct, FacesOfAnotherPassOrModeDrawNothing) {
    FacetSet fs(3);
    fs.rec.at.transparency = 50;
    EXPECT_EQ(doFacetSet3(&fs.rec), 0);
    EXPECT_TRUE(calls().empty());
    // The skipped transparent face leaves a note in trans.pending, so the state shows that
    // transparent faces are still to come.
    EXPECT_EQ(pub->trans.pending, 1);
    fs.rec.at.transparency = 0;
    for (i32 mode : {0, 3, 5, 7}) {
        pub->faceDispMode = mode;
        doFacetSet3(&fs.rec);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(Direct, AppliedFaceUsesTheCurrentTransparency) {
    FacetSet fs(1);
    fs.rec.at.flags = kAtApplied;
    fs.rec.at.transparency = 50;
    pub->faceDispMode = kFaceModeShaded;
    doFacetSet3(&fs.rec);
    EXPECT_EQ(slots(), (Slots{"devFacetSet3"}));
    calls().clear();
    // For an applied record the transparency in force counts, not its own value of 50: the same
    // facets draw while curTransparent is 0 and vanish when it is 1.
    pub->face.curTransparent = 1;
    doFacetSet3(&fs.rec);
    EXPECT_TRUE(calls().empty());
}

// Face tessellations and strips ------------------------------------------------------------

struct Mesh {
    // Two triangles, 0 1 2 and 0 2 3, make a unit square of double coordinates. Normals and
    // colours stay unlinked, because several tests depend on which of them the record has. The
    // pointers lead into this object, so it must not be copied.
    Mesh() {
        rec.kind = 0;
        rec.count = 2;
        rec.vertCount = 4;
        rec.index = index;
        rec.verts = verts;
    }
    const double verts[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const float normals[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const float colors[12] = {};
    const u32 index[6] = {0, 1, 2, 0, 2, 3};
    DtriSet rec{};
};

TEST_F(Direct, TriSetByMode) {
    Mesh m;
    pub->faceDispMode = kFaceModeShadedDepth;
    EXPECT_EQ(doTriSet3(1, 2, &m.rec), 0);
    EXPECT_EQ(slots(), (Slots{"devSetFaceAttrib", "devTriSet3"}));
    EXPECT_EQ(calls()[1].a, 1);
    EXPECT_EQ(calls()[1].b, 2);

    calls().clear();
    pub->faceDispMode = kFaceModeWire;
    doTriSet3(1, 2, &m.rec);
    ASSERT_EQ(slots(), (Slots{"devSetAttrib", "devObjPolyline3", "devObjPolyline3"}));
    // The second triangle, vertices 0 2 3, closed by going back to vertex 0.
    EXPECT_EQ(calls()[2].pts, (std::vector<float>{0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}));

    calls().clear();
    pub->faceDispMode = kFaceModeNone;
    doTriSet3(1, 2, &m.rec);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Direct, TriSetSpecialFaceMode) {
    Mesh m;
    pub->faceDispMode = kFaceModeEdges;
    doTriSet3(0, 4, &m.rec);  // neither normals nor colours
    EXPECT_TRUE(calls().empty());
    // With colours alone the ordinary triangle slot is used and no attributes are sent. Once
    // normals are present too, the next step goes to devFaceMode3 instead.
    m.rec.colors = m.colors;
    doTriSet3(0, 4, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devTriSet3"}));

    calls().clear();
    m.rec.normals = m.normals;
    doTriSet3(0, 4, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devFaceMode3"}));
    EXPECT_EQ(calls()[0].a, 4);
    EXPECT_EQ(calls()[0].b, 0);

    // In draw mode 2 an applied face draws its edges in the face edge colour.
    calls().clear();
    pub->drawMode = 2;
    m.rec.at.flags = kAtApplied;
    doTriSet3(0, 4, &m.rec);
    ASSERT_EQ(slots(), (Slots{"devSetAttrib", "devFaceMode3"}));
    EXPECT_EQ(calls()[0].wire.red, LgColorEnv.colors[kClrFaceEdge].r);
    EXPECT_EQ(calls()[0].wire.green, LgColorEnv.colors[kClrFaceEdge].g);
    EXPECT_EQ(calls()[0].wire.blue, LgColorEnv.colors[kClrFaceEdge].b);
}

TEST_F(Direct, PerVertexColoursMakeAFaceOpaque) {
    Mesh m;
    m.rec.at.transparency = 60;
    pub->faceDispMode = kFaceModeShaded;
    doTriSet3(0, 0, &m.rec);
    EXPECT_TRUE(calls().empty());
    // Vertex colours override the transparency of 60, so the same face now belongs to the opaque
    // pass.
    m.rec.colors = m.colors;
    doTriSet3(0, 0, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devSetFaceAttrib", "devTriSet3"}));
}

TEST_F(Direct, StripsByModeAndHiddenLine) {
    Mesh m;
    pub->faceDispMode = kFaceModeShaded;
    doTriStrip3(0, 5, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devSetFaceAttrib", "devTriStrip3"}));

    calls().clear();
    // Suppresses shaded strips, through the UI variant too.
    pub->pass.hiddenLine = 1;
    doTriStrip3(0, 5, &m.rec);
    EXPECT_TRUE(calls().empty());
    doTriStrip3UI(0, 5, &m.rec);
    EXPECT_TRUE(calls().empty());

    pub->faceDispMode = kFaceModeWire;  // wire lines whatever the hidden-line byte
    doTriStrip3(0, 5, &m.rec);
    ASSERT_EQ(slots(), (Slots{"devSetAttrib", "devTriStripWire3"}));
    EXPECT_EQ(calls()[1].a, 0);
    // The wire slot gets the record's count and vertices; the 0 and 5 passed by the caller do not
    // reach it.
    EXPECT_EQ(calls()[1].b, 2);
    EXPECT_EQ(calls()[1].p, m.verts);
}

TEST_F(Direct, StripSpecialFaceMode) {
    Mesh m;
    pub->faceDispMode = kFaceModeEdges;
    doTriStrip3(0, 5, &m.rec);
    EXPECT_TRUE(calls().empty()) << "neither normals nor colours";
    m.rec.colors = m.colors;
    doTriStrip3(0, 5, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devTriStrip3"}));

    calls().clear();
    m.rec.normals = m.normals;
    m.rec.at.front = {1, 2, 3};
    m.rec.at.style = 2;
    pub->drawMode = 2;
    // The edge width comes from this global and not from the record, whereas colour and style come
    // from the record as long as it is not applied.
    LgEdgeThickness = 3;
    doTriStrip3(0, 5, &m.rec);
    ASSERT_EQ(slots(), (Slots{"devSetAttrib", "devFaceMode3"}));
    EXPECT_EQ(calls()[0].wire.flags, 0);
    EXPECT_EQ(calls()[0].wire.red, 1);
    EXPECT_EQ(calls()[0].wire.style, 2);
    EXPECT_EQ(calls()[0].wire.width, 3);
    EXPECT_EQ(calls()[1].b, 1);

    calls().clear();
    m.rec.at.flags = kAtApplied;
    // For an applied record the edge colour is looked up by this index in the colour table, here
    // entry 8, in place of the record's front colour.
    LgShEdgColor = 8;
    doTriStrip3(0, 5, &m.rec);
    EXPECT_EQ(calls()[0].wire.blue, LgColorEnv.colors[8].b);
    EXPECT_EQ(calls()[0].wire.red, LgColorEnv.colors[8].r);
    // Both globals outlive the test, so they are put back by hand to 0 and 1.
    LgShEdgColor = 0;
    LgEdgeThickness = 1;
}

TEST_F(Direct, StripUIHasNoBoxOrModeTest) {
    Mesh m;
    pub->faceDispMode = kFaceModeNone;
    doTriStrip3UI(1, 2, &m.rec);
    EXPECT_EQ(slots(), (Slots{"devSetFaceAttrib", "devTriStrip3"}));
    calls().clear();
    // Transparency is still tested, although the display mode is not.
    m.rec.at.transparency = 30;
    doTriStrip3UI(1, 2, &m.rec);
    EXPECT_TRUE(calls().empty());
}

TEST_F(DispState, SizeQueries) {
    pub->curVu->extent = 100;
    // The sizes follow the view extent: 6 is 0.06 of 100 and 1.5 is 0.015 of it. The active scale
    // of 3/2 below turns 6 into 9.
    EXPECT_FLOAT_EQ(diArrowSize(), 6.0f);
    EXPECT_FLOAT_EQ(diMarkerSize(), 1.5f);
    pub->osr.scaleActive = 1;
    pub->osr.scaleNum = 3;
    pub->osr.scaleDen = 2;
    EXPECT_FLOAT_EQ(diArrowSize(), 9.0f);
    EXPECT_EQ(diArrowHeadFraction(), 0.33333334f);
}

}  // namespace
