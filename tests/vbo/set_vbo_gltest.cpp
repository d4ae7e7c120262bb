/*
 * Exercises the composite set behind the diVBOSet_ handles: elements go in, a load uploads them,
 * and a draw picks the members that suit the pass in pub->pass. Recorders in the device's
 * attribute slots turn a draw into a short string, so order and early stops compare as text; other
 * tests compare pixels with immediate drawing. A draw answers 1 when the host has nothing left to
 * do and 0 when it must draw immediately, while an add answers 1 for a handle it cannot use. The
 * last tests stop the library or take its context away and check that old handles and refused
 * calls change nothing.
 */
#include "PkDi/SetVBO.h"

#include <algorithm>
#include <string>
#include <vector>

#include "PkDi/EdgeSetVBO.h"
#include "PkDi/LineSetVBO.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "PkDi/TriagSetVBO.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/passes.h"
#include "disp/geom.h"
#include "disp/globals.h"
#include "disp/inquiry.h"
#include "disp/lstyle.h"
#include "disp/vbo_set.h"
#include "vbo/set_seams.h"
#include "full_view.h"
#include "gl_refusal.h"
#include "gl/screen/gl_dev_face.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

// What the members set up while drawing, in order: the red byte of each wire attribute
// record, 'F' for a face attribute record, 'I' for a quad.
std::string gLog;
// A red byte of 3 becomes the character '3'. Tags have to stay between 0 and 9 to give a digit,
// which is why the elements below use such small red values.
void logCall(const rec::Call& c) {
    if (c.slot == "devSetAttrib") gLog += static_cast<char>('0' + c.wire.red);
    if (c.slot == "devSetFaceAttrib") gLog += 'F';
}
// An answer of 0 is success; a quad function that answers 1 makes the set's draw answer 0.
i32 logQuad(const DtexQuad3Rec*) {
    gLog += 'I';
    return 0;
}

std::string gDebug;
void captureDebug(const char* text) { gDebug += text; }

// LgDspPtrs gets the function and the address of the flag below, so a test can change the
// tolerance between a load and a draw.
double gTolerance = 1.0;
double tolerance() { return gTolerance; }
u8 gTolCheck = 0;

class SetBuffers : public WireGl {
protected:
    // The face function is saved before the recorder takes its slot; saved later, it would be the
    // recorder itself. The handle reset makes the first handle of a test 1, a number that several
    // tests expect.
    void SetUp() override {
        WireGl::SetUp();
        diVBOSetHandlesReset();
        savedFaceAttrib_ = pub->dev.dev.devSetFaceAttrib;
        rec::install<0>(pub->dev.dev, {"devSetAttrib", "devSetFaceAttrib"});
        savedShadeEdge_ = LgShadeEdgeDisp;
        savedHilight_ = LgHilightMode;
        LgShadeEdgeDisp = 1;
        gLog.clear();
        gDebug.clear();
        PkDi::setDebugSink(captureDebug);
    }
    void TearDown() override {
        PkDi::setDebugSink(nullptr);
        diVBOSetHandlesReset();
        // Disarms a member failure that a test armed and did not use up, so that it cannot hit the
        // next test.
        diVBOSetFailMemberNext(0);
        diVBOSetQuadDraw(nullptr);
        LgShadeEdgeDisp = savedShadeEdge_;
        LgHilightMode = savedHilight_;
        pub->pass = DspPassVars{};
        pub->faceDraw = DspFaceDrawVars{};
        pub->dev.dev.devSetFaceAttrib = savedFaceAttrib_;
        WireGl::TearDown();
    }
    // Writes the pass record directly, for tests that need the choice of members without the GL
    // state of a preset.
    void pass(i32 kind, i32 code) {
        pub->pass.passKind = kind;
        pub->pass.passCode = code;
    }
    // What the set's draw set up, with its answer.
    std::string drawLog(i32 h, i32* result) {
        gLog.clear();
        rec::reset();
        // The hook stands for the length of the draw, so attribute calls before and after it add
        // no characters.
        rec::onCall() = logCall;
        *result = diVBOSet_Draw(h);
        rec::onCall() = nullptr;
        return gLog;
    }

    // Open to the tests, because the pixel test puts the real function back in the recorder's
    // place.
    i32 (*savedFaceAttrib_)(const DfaceDspAt*) = nullptr;

private:
    i32 savedShadeEdge_ = 0;
    i32 savedHilight_ = 0;
};

// GTEST_SKIP returns from the function it stands in, so the macro belongs directly in a test body.
// From a helper, the test itself would go on.
#define NEED_BUFFERS() \
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level"

const float kTop[6] = {-8, 8, 0, 8, 8, 0};
const float kBottom[6] = {-8, -8, 0, 8, -8, 0};
// Two coordinates a vertex, unlike the two arrays above, which have three.
const float kTri[6] = {-2, -2, 2, -2, 0, 2};
const u32 kTwo[2] = {0, 1};
// A cut across the middle, three vertices (x, y, z, s, t).
const double kCut[15] = {-8, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 8, 0, 0, 1, 0};

// One element of each wire kind, each with its red byte as its tag: line 1, edge 2, shaded
// edge 3, cut 4, arc 5, point 6, triangle 7; a face and an image quad.
struct Elements {
    // The line at y = 5, the edges at 8 and -8 and the cut at 0 lie on rows of their own, so a
    // missing one shows in the pixels.
    Dline3Rec line = {{kAtApplied, 1, 255, 255, 0, 1}, -8, 5, 0, 8, 5, 0};
    DwireAt edgeAt = {kAtApplied, 2, 255, 255, 0, 1};
    DtriEdgeRec shEdge{};
    DwireAt cutAt = {kAtApplied, 4, 255, 255, 0, 1};
    Dcircle2Rec circle{};
    Dpoint3Rec point = {{kAtApplied, 6, 255, 255, 0, 1}, -5, -3, 0};   // a dot
    Dtriag2Rec triag = {{kAtApplied, 7, 255, 255, 0, 1}, GL_TRIANGLES, 3, kTri};
    DtexQuad3Rec quad{};
    // A square face from (2, 2) to (8, 8) as one strip.
    i32 runs[5] = {4, 0, 1, 2, 3};
    // Vertices 0 to 3 of the strip, whose index list gives its length, 4, before the indices
    // themselves.
    float facePos[12] = {2, 2, 0, 8, 2, 0, 2, 8, 0, 8, 8, 0};
    float faceNrm[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    DtriSet face{};
    Elements() {
        face.at.diffuse = 80;
        face.at.front = face.at.back = face.at.specColor = _Dcolor{200, 40, 0};
        face.kind = 1;
        face.count = 1;
        face.vertCount = 4;
        face.index = reinterpret_cast<const u32*>(runs);
        face.verts = facePos;
        face.normals = faceNrm;
        shEdge.at = {kAtApplied, 3, 255, 255, 0, 1};
        shEdge.kind = 1;
        shEdge.count = 2;
        shEdge.index = kTwo;
        shEdge.verts = kBottom;
        circle.at = {kAtApplied, 5, 255, 255, 0, 1};
        circle.radius = 6;
        quad.place = LgIdentMat;
    }
    // The face points at the index, position and normal arrays of its own object. A copy would
    // still refer to the arrays of its source and dangle once that is gone.
    Elements(const Elements&) = delete;
    // Tests call this on a temporary object and load afterwards, so the adds have to take over the
    // data they need; nothing of the object is left when the load runs.
    void addTo(i32 h) const {
        EXPECT_EQ(diVBOSet_AddFace(h, 1, 2, 3, &face), 0);
        EXPECT_EQ(diVBOSet_AddLine3(h, &line), 0);
        EXPECT_EQ(diVBOSet_AddEdge(h, &edgeAt, 2, kTop), 0);
        EXPECT_EQ(diVBOSet_AddShEdge(h, 0, &shEdge), 0);
        EXPECT_EQ(diVBOSet_AddCut(h, &cutAt, 3, kCut), 0);
        EXPECT_EQ(diVBOSet_AddCircle(h, &circle), 0);
        EXPECT_EQ(diVBOSet_AddPoint3(h, &point), 0);
        EXPECT_EQ(diVBOSet_AddTriag(h, &triag), 0);
        EXPECT_EQ(diVBOSet_AddImage(h, &quad), 0);
    }
};

TEST_F(SetBuffers, HandlesAreReusedThroughTheFreedStack) {
    NEED_BUFFERS();
    EXPECT_EQ(diVBOSet_New(), 1);
    EXPECT_EQ(diVBOSet_New(), 2);
    diVBOSet_Delete(1);
    diVBOSet_Delete(1);   // twice: ignored
    diVBOSet_Delete(0);
    diVBOSet_Delete(9);
    // One freed handle is waiting, so 1 comes back and the count then goes on at 3. Had the
    // repeated delete been recorded, 1 would be given to two sets.
    EXPECT_EQ(diVBOSet_New(), 1);
    EXPECT_EQ(diVBOSet_New(), 3) << "a freed handle is handed out once";
}

TEST_F(SetBuffers, InvalidHandlesDrawNothingAndRefuseAdds) {
    NEED_BUFFERS();
    const i32 h = diVBOSet_New();
    const i32 freed = diVBOSet_New();
    diVBOSet_Delete(freed);
    pass(kPassKindLine, kPassWire);
    // A valid set without elements answers 1: there is nothing the host would have to draw in its
    // place.
    EXPECT_EQ(diVBOSet_Draw(h), 1);
    // 0 is the answer of a failed New, -1 lies below the range, one handle was given back and 99
    // was not handed out.
    for (i32 bad : {0, -1, freed, 99}) {
        EXPECT_EQ(diVBOSet_Draw(bad), 0) << bad;
        const Elements e;
        const DtriSet face{};
        const Dline2Rec l2{};
        const Dpoint3Rec pt{};
        Darc3Rec arc{};
        EXPECT_EQ(diVBOSet_AddFace(bad, 1, 2, 3, &face), 1);
        EXPECT_EQ(diVBOSet_AddLine3(bad, &e.line), 1);
        EXPECT_EQ(diVBOSet_AddLine2(bad, &l2), 1);
        EXPECT_EQ(diVBOSet_AddShEdge(bad, 0, &e.shEdge), 1);
        EXPECT_EQ(diVBOSet_AddEdge(bad, &e.edgeAt, 2, kTop), 1);
        EXPECT_EQ(diVBOSet_AddCut(bad, &e.cutAt, 3, kCut), 1);
        EXPECT_EQ(diVBOSet_AddPoint3(bad, &pt), 1);
        EXPECT_EQ(diVBOSet_AddArc3(bad, &arc), 1);
        EXPECT_EQ(diVBOSet_AddCircle(bad, &e.circle), 1);
        EXPECT_EQ(diVBOSet_AddTriag(bad, &e.triag), 1);
        EXPECT_EQ(diVBOSet_AddImage(bad, &e.quad), 1);
        diVBOSet_LoadData(bad);
        diVBOSet_WireTruFace(bad, 1);
    }
    // Refused elements still answer 0.
    const Elements e;
    // The answer speaks of the handle, not the element. One vertex makes no edge and a null
    // pointer no image, yet with a valid handle the add answers 0.
    EXPECT_EQ(diVBOSet_AddEdge(h, &e.edgeAt, 1, kTop), 0);
    EXPECT_EQ(diVBOSet_AddImage(h, nullptr), 0);
    EXPECT_EQ(diVBOSet_AddTriag(h, nullptr), 0);
    // The extents device measures the immediate drawing.
    const auto savedDev = pub->dev.dev.kind;
    pub->dev.dev.kind = 5;   // the extents device
    EXPECT_EQ(diVBOSet_Draw(h), 0);
    pub->dev.dev.kind = savedDev;
    const i32 savedVbo = LgVBODisp;
    // Turning buffers off sends even a valid set back to immediate drawing. The old value is
    // needed again for the fixture's TearDown and later tests.
    LgVBODisp = 0;
    EXPECT_EQ(diVBOSet_Draw(h), 0);
    LgVBODisp = savedVbo;
}

TEST_F(SetBuffers, EachPassDrawsItsOwnMembers) {
    NEED_BUFFERS();
    const i32 h = diVBOSet_New();
    Elements().addTo(h);
    diVBOSet_LoadData(h);
    diVBOSetQuadDraw(logQuad);
    // The tags of Elements in drawing order: line, edge, shaded edge, cut, arc, point, triangle.
    const std::string wire = "1234567";
    const std::string faces = "F";
    struct Case {
        // hilite goes into faceDraw.hiliteDraw and mode into LgHilightMode. The opaque faces drop
        // out where hilite is 1 and mode is 2; change either and they draw, as the following rows
        // show. thruFace lets the wires into the pass through faces but not into the hidden one.
        i32 kind, code, thruFace, hilite, mode;
        std::string want;
    } cases[] = {
        {kPassKindLine, kPassWire, 0, 0, 0, wire},
        {kPassKindLine, kPassWireThruFace, 0, 0, 0, ""},
        {kPassKindLine, kPassWireThruFace, 1, 0, 0, wire},
        {kPassKindLine, kPassWireHidden, 1, 0, 0, ""},
        {kPassKindFace, kPassWire, 0, 0, 0, ""},
        {kPassKindFace, kPassFaceOpaque, 0, 0, 0, faces},
        {kPassKindFace, kPassFaceSilhouettes, 0, 0, 0, faces},
        {kPassKindFace, kPassFaceAll, 0, 0, 0, faces},
        {kPassKindFace, kPassTransparent, 0, 0, 0, ""},
        {kPassKindFace, kPassFaceOpaque, 0, 1, 2, ""},
        {kPassKindFace, kPassFaceSilhouettes, 0, 1, 2, faces},
        {kPassKindFace, kPassFaceOpaque, 0, 1, 1, faces},
        {kPassKindFace, kPassFaceOpaque, 0, 0, 2, faces},
        {kPassKindFacet, kPassFacetsOpaque, 0, 0, 0, "I"},
        {kPassKindFacet, kPassWire, 0, 0, 0, "I"},
        {0, kPassWire, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        pass(c.kind, c.code);
        diVBOSet_WireTruFace(h, c.thruFace);
        pub->faceDraw.hiliteDraw = static_cast<u8>(c.hilite);
        LgHilightMode = c.mode;
        i32 r = -1;
        EXPECT_EQ(drawLog(h, &r), c.want) << c.kind << " " << c.code << " " << c.thruFace << " " << c.hilite;
        // The answer is 1 even where no member suits the pass. With 0 the host would draw the
        // elements itself in a pass they do not belong to.
        EXPECT_EQ(r, 1);
    }
}

TEST_F(SetBuffers, AMemberAnsweringZeroEndsTheWirePass) {
    NEED_BUFFERS();
    // Installed before the adds, so the set is filled and loaded at a tolerance of 1.0 with the
    // check switched on.
    LgDspPtrs.dspDisplayTolerance = tolerance;
    LgDspPtrs.dspTolCheckFlag = &gTolCheck;
    gTolerance = 1.0;
    gTolCheck = 1;
    const i32 h = diVBOSet_New();
    Elements().addTo(h);
    diVBOSet_LoadData(h);
    pass(kPassKindLine, kPassWire);
    // The edge member now answers 0. The line came before it and has drawn, so the log holds its
    // 1, while the tags 2 to 7 are missing.
    gTolerance = 0.4;   // the edges are too fine now
    i32 r = -1;
    EXPECT_EQ(drawLog(h, &r), "1") << "no shaded edges, cuts, arcs, points or triangles";
    EXPECT_EQ(r, 0);
    // An image that fails ends the facet pass with 0.
    diVBOSetQuadDraw([](const DtexQuad3Rec*) -> i32 { return 1; });
    pass(kPassKindFacet, kPassFacetsOpaque);
    EXPECT_EQ(diVBOSet_Draw(h), 0);
}

TEST_F(SetBuffers, AddingAfterALoadAndLoadingAgainDrawsBoth) {
    NEED_BUFFERS();
    const i32 h = diVBOSet_New();
    Elements e;
    diVBOSet_AddLine3(h, &e.line);
    diVBOSet_AddEdge(h, &e.edgeAt, 2, kTop);
    diVBOSet_AddCut(h, &e.cutAt, 3, kCut);
    diVBOSet_LoadData(h);
    Elements later;
    later.line.at.red = 6;   // a new line group
    later.line.y1 = later.line.y2 = -5;
    later.edgeAt.red = 8;
    diVBOSet_AddLine3(h, &later.line);
    diVBOSet_AddEdge(h, &later.edgeAt, 2, kBottom);
    // The same attributes again with 2 of the 3 vertices. The piece from -8 to 0 lies over the
    // first cut, so it adds a 4 to the log but no new pixels.
    diVBOSet_AddCut(h, &e.cutAt, 2, kCut);
    diVBOSet_LoadData(h);
    diVBOSet_LoadData(h);   // nothing new: nothing more
    pass(kPassKindLine, kPassWire);
    i32 r = 0;
    EXPECT_EQ(drawLog(h, &r), "162844");
    EXPECT_EQ(r, 1);
    const auto want = drawn([] {
        immediate(GL_LINES, {-8, 5, 0, 8, 5, 0, -8, -5, 0, 8, -5, 0});
        immediate(GL_LINES, {-8, 8, 0, 8, 8, 0, -8, -8, 0, 8, -8, 0});
        immediate(GL_LINES, {-8, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0});
    });
    EXPECT_EQ(drawn([&] { diVBOSet_Draw(h); }), want);
}

TEST_F(SetBuffers, EachPassDrawsTheImmediatePixels) {
    NEED_BUFFERS();
    // Pixels are compared here, so the recorder has to give way to the function that really sets
    // the face material.
    pub->dev.dev.devSetFaceAttrib = savedFaceAttrib_;
    // Marker 0 a dot, as a marker file gives it: one item of kind 1 at the point.
    float dot[4] = {1, 1, 0, 0};
    const DpMark savedMark = LgDpMark[0];
    // The shapes are built from the table at creation, so a new definition has no effect until
    // they are deleted and created again. The array is local, hence the way back at the end of the
    // test.
    LgDpMark[0] = DpMark{static_cast<i32>(sizeof dot), dot};
    diPointBuffersDelete();
    diPointBuffersCreate();
    // The shaders take the library's view: the same -10..10 square.
    disptest::fullView(pub, 64, 64, 20.0f);
    diViewSetPipe();
    diGLDevViewSetup();
    const i32 h = diVBOSet_New();
    const Elements e;
    e.addTo(h);
    diVBOSet_LoadData(h);
    double step = 0.0;
    ASSERT_EQ(diCalcArcDiv(6, &step), 0);
    // Room for one pair per step of the full circle and 10 more. A step of 10 degrees would give
    // 36 + 10 = 46 pairs, or 92 floats.
    std::vector<float> pairs(2 * (10 + static_cast<size_t>(360.0 / step)));
    const double c[2] = {0, 0};
    i32 n = 0;
    diCir2DivPnts(c, 6, step, &n, pairs.data());
    std::vector<float> circle;
    // diCir2DivPnts writes x, y pairs; z = 0 is added to fit the three coordinates that immediate
    // takes.
    for (i32 i = 0; i < n; ++i) circle.insert(circle.end(), {pairs[2 * i], pairs[2 * i + 1], 0.0f});
    // Each pass under its own preset, drawn immediately and from the set.
    const auto inPass = [&](void (*preset)(), auto draw) {
        // No call of pass() precedes these draws, so the preset has to leave the pass record that
        // the set reads. Both images start from the same cleared depth, preset and colour, which
        // leaves the drawing as the one difference.
        return drawn([&] {
            glClear(GL_DEPTH_BUFFER_BIT);
            preset();
            // devSetAttrib is a recorder in this fixture, so the wires keep this white whatever
            // colour their records hold.
            glColor3f(1, 1, 1);
            draw();
        });
    };
    const auto wantWire = inPass(diDrawSetupWire, [&] {
        immediate(GL_LINES, {-8, 5, 0, 8, 5, 0});
        immediate(GL_LINE_STRIP, {-8, 8, 0, 8, 8, 0});
        immediate(GL_LINE_STRIP, {-8, -8, 0, 8, -8, 0});
        immediate(GL_LINES, {-8, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0});
        immediate(GL_LINE_STRIP, circle);
        glColor3ub(6, 255, 255);   // markers take their own colour
        immediate(GL_POINTS, {-5, -3, 0});
        glColor3f(1, 1, 1);
        immediate(GL_TRIANGLES, {-2, -2, 0, 2, -2, 0, 0, 2, 0});
    });
    ASSERT_GT(lit(wantWire), 100);
    EXPECT_TRUE(inPass(diDrawSetupWire, [&] { EXPECT_EQ(diVBOSet_Draw(h), 1); }) == wantWire);
    const auto wantFaces = inPass(diDrawSetupFaceOpaque, [&] {
        // Attributes come before the strip, as the set does it for its own faces; the colour and
        // lighting depend on them.
        pub->dev.dev.devSetFaceAttrib(&e.face.at);
        diGLTriStripImm(&e.face);
    });
    ASSERT_GT(lit(wantFaces), 50);
    EXPECT_TRUE(inPass(diDrawSetupFaceOpaque, [&] { EXPECT_EQ(diVBOSet_Draw(h), 1); }) == wantFaces);
    // The wire and opaque passes drew above, so a dark image here shows that the pass keeps the
    // members out and not that the set is empty.
    pass(kPassKindFace, kPassTransparent);
    EXPECT_EQ(lit(drawn([&] { EXPECT_EQ(diVBOSet_Draw(h), 1); })), 0) << "nothing of a set in other passes";
    diDrawSetupCullNone();
    diVBOSet_Delete(h);
    diPointBuffersDelete();
    LgDpMark[0] = savedMark;
    diPointBuffersCreate();
}

TEST_F(SetBuffers, LiveNamesOverNewLoadAndDelete) {
    NEED_BUFFERS();
    const int before = liveNames();
    // Several rounds, because a name or a handle left behind would shift the numbers of the next
    // one.
    for (int round = 0; round < 3; ++round) {
        const i32 h = diVBOSet_New();
        ASSERT_EQ(h, 1) << "the freed handle comes back";
        Elements().addTo(h);
        const int made = liveNames();
        EXPECT_EQ(made, before + 2) << "the arc and the triangle upload when added";
        diVBOSet_LoadData(h);
        // Five wire buffers and two for the face make 7. With the 2 made by the adds a full set
        // holds 9 names; the image quad has none.
        EXPECT_EQ(liveNames(), made + 7) << "line, edge, shaded edge, cut and point buffers, and the face pair";
        diVBOSet_Delete(h);
        EXPECT_EQ(liveNames(), before);
    }
}

TEST_F(SetBuffers, ARefusedUploadMakesTheSetAnswerZero) {
    NEED_BUFFERS();
    const i32 h = diVBOSet_New();
    Elements().addTo(h);
    diVBOUploadFailNext(1);   // the line member's buffer
    diVBOSet_LoadData(h);
    EXPECT_NE(gDebug.find("vbo upload : the buffer could not be made"), std::string::npos) << gDebug;
    pass(kPassKindLine, kPassWire);
    i32 r = -1;
    // The lines are the first wire member. Their refusal ends the pass before an attribute is set,
    // so the log stays empty.
    EXPECT_EQ(drawLog(h, &r), "") << "the host draws the set immediately";
    EXPECT_EQ(r, 0);
    // An edge member likewise: the lines load first, so the edges' upload is the one refused.
    PkDi::SetVBO probe(-1);
    const Elements e;
    probe.addEdge(&e.edgeAt, 2, kTop);
    probe.addLine3(&e.line);
    // The lines are uploaded by themselves first. The set's own load then finds nothing new for
    // them, and the armed refusal falls on the edges.
    probe.lines()->load();
    diVBOUploadFailNext(1);
    probe.load();
    EXPECT_TRUE(probe.edges()->refused());
    gLog.clear();
    rec::onCall() = logCall;
    EXPECT_EQ(probe.draw(), 0);
    EXPECT_EQ(gLog, "1") << "the lines drew, the edges answered 0";
}

TEST_F(SetBuffers, ASetThatCannotBeMadeWholeTakesNoHandle) {
    NEED_BUFFERS();
    const int before = liveNames();
    const Elements e;
    // Lets members 1 to 9 fail in turn. What was built before the failure has to go again, and
    // handle 1 must stay unknown to the draw and the add that follow.
    for (int member = 1; member <= 9; ++member) {
        diVBOSetFailMemberNext(member);
        EXPECT_EQ(diVBOSet_New(), 0) << member;
        EXPECT_EQ(diVBOSet_Draw(1), 0);
        EXPECT_EQ(diVBOSet_AddLine3(1, &e.line), 1);
    }
    // Had one of the failed attempts used up a number, this would be higher than 1.
    EXPECT_EQ(diVBOSet_New(), 1) << "the handle is still free";
    EXPECT_EQ(liveNames(), before);
}

// The buffer names alive among the first few hundred.
std::vector<GLuint> aliveNames() {
    // glIsBuffer is true for names that have been bound, so names that were merely generated do
    // not appear. The scan ends at 399.
    std::vector<GLuint> out;
    for (GLuint b = 1; b < 400; ++b)
        if (glIsBuffer(b)) out.push_back(b);
    return out;
}

// The stop deletes every set with its buffers. A handle the host kept over the stop and a new
// start names nothing: it draws nothing, takes no element and deletes none of the buffers the
// host has made since, which now carry the set's old names.
TEST_F(SetBuffers, TheStopReleasesEverySetAndKeptHandlesNameNothing) {
    NEED_BUFFERS();
    const std::vector<GLuint> before = aliveNames();
    const i32 kept = diVBOSet_New();
    const i32 freed = diVBOSet_New();
    diVBOSet_Delete(freed);
    // The load is needed here as well: adding uploads the arc and the triangle, the rest comes
    // with the load. Together that makes the 9 names or more expected below.
    Elements().addTo(kept);
    diVBOSet_LoadData(kept);
    std::vector<GLuint> made;
    for (GLuint b : aliveNames())
        if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
    ASSERT_GE(made.size(), 9u);
    // The context object goes before the library stops. Clearing the pointer keeps it from
    // dangling if the next assertion leaves the test.
    delete ctx_;
    ctx_ = nullptr;
    ASSERT_EQ(LuDispExit(), 0);
    for (GLuint b : made) EXPECT_FALSE(glIsBuffer(b)) << b << " outlived the stop";
    HDC dc = gl_.dc();
    ASSERT_EQ(LuDispInit(0, &dc), 0);
    ctx_ = new PkDi::Context;
    ctx_->makeCurrent();
    // As many names as the set had, so that GL can hand the freed ones out again.
    std::vector<GLuint> host(made.size());
    glGenBuffers(static_cast<GLsizei>(host.size()), host.data());
    for (GLuint b : host) {
        // A generated name becomes a buffer object at its first binding. Without this, glIsBuffer
        // would answer false at the end for names that nobody deleted.
        glBindBuffer(GL_ARRAY_BUFFER, b);
        glBufferData(GL_ARRAY_BUFFER, 16, nullptr, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const i32 fresh = diVBOSet_New();
    EXPECT_NE(fresh, 0);
    EXPECT_NE(fresh, kept) << "a handle given out before the stop is not handed out again";
    EXPECT_NE(fresh, freed);
    const Elements e;
    pass(kPassKindLine, kPassWire);
    // If an old handle still led to its former set, the delete in this loop would free names that
    // now belong to the host, and the check after it would fail.
    for (i32 h : {kept, freed}) {
        EXPECT_EQ(diVBOSet_Draw(h), 0) << h;
        EXPECT_EQ(diVBOSet_AddLine3(h, &e.line), 1) << h;
        diVBOSet_LoadData(h);
        diVBOSet_Delete(h);
    }
    for (GLuint b : host) EXPECT_TRUE(glIsBuffer(b)) << "the host's buffer " << b;
    EXPECT_EQ(diVBOSet_AddLine3(fresh, &e.line), 0) << "the new set is the host's to use";
    glDeleteBuffers(static_cast<GLsizei>(host.size()), host.data());
}

// Without a current context the calls that reach GL refuse with one line each and leave the
// set as it was: with the context back it loads and draws.
TEST_F(SetBuffers, WithoutAContextTheCallsThatReachGlAreRefused) {
    NEED_BUFFERS();
    const i32 h = diVBOSet_New();
    const Elements e;
    // Adding a line needs no context, since its data waits on the CPU for the load. Arcs, circles
    // and triangles upload when they are added, which puts them among the refused calls below.
    ASSERT_EQ(diVBOSet_AddLine3(h, &e.line), 0);
    const int names = liveNames();
    pass(kPassKindLine, kPassWire);
    {
        // Takes the context away until the end of this block; the calls after it run with the
        // context current again.
        disptest::NoCurrentContext none;
        const Darc3Rec arc{};
        // The last argument is the answer expected with the refusal: 0 from New and Draw, 1 from
        // the adds.
        disptest::expectRefused("diVBOSet_New", [] { return diVBOSet_New(); }, 0);
        disptest::expectRefused("diVBOSet_Draw", [&] { return diVBOSet_Draw(h); }, 0);
        // LoadData returns nothing, so the lambda supplies a 0 for the comparison.
        disptest::expectRefused("diVBOSet_LoadData", [&] { diVBOSet_LoadData(h); return 0; }, 0);
        disptest::expectRefused("diVBOSet_AddArc3", [&] { return diVBOSet_AddArc3(h, &arc); }, 1);
        disptest::expectRefused("diVBOSet_AddCircle", [&] { return diVBOSet_AddCircle(h, &e.circle); }, 1);
        disptest::expectRefused("diVBOSet_AddTriag", [&] { return diVBOSet_AddTriag(h, &e.triag); }, 1);
    }
    EXPECT_EQ(liveNames(), names) << "nothing was uploaded";
    EXPECT_EQ(diVBOSet_New(), h + 1) << "the refused set took no handle";
    diVBOSet_LoadData(h);
    i32 r = -1;
    // The refused arc, circle and triangle were not kept for later, so their tags 5 and 7 do not
    // appear.
    EXPECT_EQ(drawLog(h, &r), "1") << "the line alone";
    EXPECT_EQ(r, 1);
}

// After the stop a new set is refused like every other call that would reach GL.
TEST_F(SetBuffers, AfterTheStopNoSetIsMade) {
    NEED_BUFFERS();
    delete ctx_;
    ctx_ = nullptr;
    ASSERT_EQ(LuDispExit(), 0);
    disptest::expectRefused("diVBOSet_New", [] { return diVBOSet_New(); }, 0);
    // The library and a context are started again, because the fixture's TearDown still has work
    // to do with both.
    HDC dc = gl_.dc();
    ASSERT_EQ(LuDispInit(0, &dc), 0);
    ctx_ = new PkDi::Context;
    ctx_->makeCurrent();
}

TEST_F(SetBuffers, WithoutBuffersNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    // The answer 0 is itself an invalid handle. A host that passes it on gets 1 from the add and 0
    // from the draw, and so ends up drawing immediately without a check of its own.
    const i32 h = diVBOSet_New();
    EXPECT_EQ(h, 0);
    const Elements e;
    EXPECT_EQ(diVBOSet_AddLine3(h, &e.line), 1);
    diVBOSet_LoadData(h);
    pass(kPassKindLine, kPassWire);
    EXPECT_EQ(diVBOSet_Draw(h), 0) << "the host draws immediately";
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
