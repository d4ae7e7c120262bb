/*
 * Tests the wire buffers by drawing the same geometry in immediate mode and comparing the pixels.
 * A create call uploads the points, registers the buffer under a file name and id, and draws it
 * once; later draw and delete calls find it by that key. Create answers 0 both on success and when
 * there is nothing to make, and 1 when the upload is refused, so the tests also count live GL
 * names or try a draw. A draw answers 1 only when it drew.
 */
#include "PkDi/WireVBO.h"

#include <cstring>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/config.h"
#include "disp/glscreen.h"
#include "disp/shaders.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

// Three points of three floats each, inside the fixture's -10..10 view.
const std::vector<float> kZigzag = {-8, -8, 0, 0, 8, 0, 8, -8, 0};

class WireBuffers : public WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        // A skip during set-up keeps the test body from running, but the tear-down still runs, so
        // the base set-up has to come first.
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    }
};

TEST_F(WireBuffers, EdgesAndCurvesDrawTheImmediatePixels) {
    const auto want = drawn([] { immediate(GL_LINE_STRIP, kZigzag); });
    // Guards the comparisons below: if the reference picture were black, a buffer that drew
    // nothing would match it.
    ASSERT_GT(lit(want), 20);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOEdge_Create("doc", 1, 3, kZigzag.data()), 0); }), want)
        << "create draws once";
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOEdge_Draw("doc", 1), 1); }), want);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOCurve_Create("doc", 2, 3, kZigzag.data()), 0); }), want);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOCurve_Draw("doc", 2), 1); }), want);
    // Drawing must leave no buffer bound, because client-side vertex pointers given afterwards
    // would otherwise be taken as offsets into it.
    GLint bound = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
}

TEST_F(WireBuffers, OnePointOrNullPointsMakeNothing) {
    const int before = liveNames();
    EXPECT_EQ(diVBOEdge_Create("doc", 1, 1, kZigzag.data()), 0);
    EXPECT_EQ(diVBOEdge_Create("doc", 1, 3, nullptr), 0) << "null points are not read";
    EXPECT_EQ(diVBOCurve_Create("doc", 1, 2, nullptr), 0);
    EXPECT_EQ(diVBOCut_Create("doc", 1, DwireAt{}, 4, nullptr), 0);
    EXPECT_EQ(diVBOLineDB_Create("doc", 1, kZigzag.data(), nullptr), 0);
    // The record is zeroed, so its point pointer is null although it announces three points.
    Dpline3Rec pl{};
    pl.kind = 1;
    pl.count = 3;
    EXPECT_EQ(diVBOPline_Create("doc", 1, &pl), 0);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOEdge_Draw("doc", 1), 0);
}

TEST_F(WireBuffers, AnEdgeAndACurveShareAKeyUntilItIsDeleted) {
    const int before = liveNames();
    ASSERT_EQ(diVBOCurve_Create("doc", 4, 3, kZigzag.data()), 0);
    // A different shape from the curve, so that the picture tells which of the two buffers was
    // drawn.
    const std::vector<float> shorter = {-8, 8, 0, 8, 8, 0};
    ASSERT_EQ(diVBOEdge_Create("doc", 4, 2, shorter.data()), 0);
    EXPECT_EQ(liveNames(), before + 2) << "different kinds both stay";
    const auto curve = drawn([] { immediate(GL_LINE_STRIP, kZigzag); });
    // The draw goes by key and not by kind: asking for the edge draws the curve, which was
    // registered first. The delete below likewise removes both, bringing the names back to the
    // starting count.
    EXPECT_EQ(drawn([] { diVBOEdge_Draw("doc", 4); }), curve) << "the first registered draws";
    diVBOEdge_Delete("doc", 4);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOCurve_Draw("doc", 4), 0);
}

TEST_F(WireBuffers, ACutLeavesTheCallersDoublesAlone) {
    // Each cut point takes five doubles, the position and two more values, so ten doubles make two
    // points, at x -8 and 8.
    std::vector<double> pts = {-8, 0, 0, 0, 0, 8, 0, 0, 1, 1};
    const std::vector<double> before = pts;
    ASSERT_EQ(diVBOCut_Create("doc", 3, DwireAt{kAtApplied, 255, 255, 255, 0, 1}, 2, pts.data()), 0);
    EXPECT_EQ(pts, before);
    const auto want = drawn([] { immediate(GL_LINE_STRIP, {-8, 0, 0, 8, 0, 0}); });
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOCut_Draw("doc", 3), 1); }), want);
    // The texture coordinate array must not stay on, or later fixed-function draws would go on
    // reading from its pointer.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

TEST_F(WireBuffers, PolylinesSetTheirAttributesUnlessApplied) {
    const double pts[9] = {-8, -8, 0, 0, 8, 0, 8, -8, 0};
    Dpline3Rec pl{};
    pl.at = DwireAt{0, 1, 2, 3, 0, 1};
    // Kind 2 marks points given as doubles and kind 1 points given as floats. These coordinates
    // are small whole numbers, so narrowing loses nothing and the pixels can match exactly.
    pl.kind = 2;
    pl.count = 3;
    pl.pts = pts;
    const auto want = drawn([] { immediate(GL_LINE_STRIP, kZigzag); });
    EXPECT_EQ(drawn([&] { EXPECT_EQ(diVBOPline_Create("doc", 9, &pl), 0); }), want) << "doubles are narrowed";
    // The fixture has put a recorder in place of devSetAttrib, so the attributes are seen as a
    // recorded call.
    ASSERT_EQ(rec::callsOf("devSetAttrib").size(), 1u);
    EXPECT_EQ(rec::callsOf("devSetAttrib")[0].wire.blue, 3);
    // With kAtApplied the caller has already set the attributes, so create must not set them
    // again. The record is emptied first, as the earlier call would still be in it.
    pl.at.flags = kAtApplied;
    rec::reset();
    ASSERT_EQ(diVBOPline_Create("doc", 9, &pl), 0);
    EXPECT_TRUE(rec::callsOf("devSetAttrib").empty());
}

// Shaded edges through indices, with and without normals.
struct EdgeRec {
    const float verts[12] = {-8, -8, 0, 8, -8, 0, 8, 8, 0, -8, 8, 0};
    const float normals[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const u32 index[4] = {0, 1, 2, 3};
    // Points into this object's own arrays, so it is valid only while the object lives, and a copy
    // would still refer to the original's arrays. Normals stay null until a test sets them.
    DtriEdgeRec rec{};
    EdgeRec() {
        rec.kind = 1;
        rec.count = 4;
        rec.index = index;
        rec.verts = verts;
    }
};

TEST_F(WireBuffers, ShadedEdgesWithAndWithoutNormals) {
    const auto want = drawn([] { immediate(GL_LINE_STRIP, {-8, -8, 0, 8, -8, 0, 8, 8, 0, -8, 8, 0}); });
    for (bool withNormals : {false, true}) {
        EdgeRec e;
        if (withNormals) e.rec.normals = e.normals;
        EXPECT_EQ(drawn([&] { EXPECT_EQ(diVBOShEdge_Create("doc", 5, &e.rec), 0); }), want) << withNormals;
        // The lookup names the ShEdge kind, which is what makes the downcast valid. Both passes
        // use key 5, so the second must find the buffer with normals and not the one from the
        // first pass.
        auto* vb = static_cast<PkDi::ShEdgeVBO*>(
            PkDi::Module::bufMan().find("doc", 5, PkDi::VertexBuffer::ShEdge));
        ASSERT_NE(vb, nullptr);
        EXPECT_EQ(vb->hasNormals(), withNormals ? 1 : 0);
        GLint size = 0;
        glBindBuffer(GL_ARRAY_BUFFER, vb->name());
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // Four vertices of three floats take 48 bytes; with three more floats for the normal each,
        // they take 96.
        EXPECT_EQ(size, withNormals ? 4 * 24 : 4 * 12) << "stride 12 without normals";
        if (!withNormals) {
            EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
        }
    }
}

TEST_F(WireBuffers, NormalsAlsoFeedAttributeOneWhereShadersReadThem) {
    if (LgDisplayLevel < 21) GTEST_SKIP() << "no attributes below 21";
    const i32 saved = LgShadeEdgeDisp;
    LgShadeEdgeDisp = 0;
    EdgeRec e;
    e.rec.normals = e.normals;
    ASSERT_EQ(diVBOShEdge_Create("doc", 5, &e.rec), 0);
    LgShadeEdgeDisp = saved;
    auto* vb = static_cast<PkDi::ShEdgeVBO*>(PkDi::Module::bufMan().find("doc", 5, PkDi::VertexBuffer::ShEdge));
    GLint buf = 0, stride = 0;
    // An attribute keeps the buffer that was bound when its pointer was set, so this can be asked
    // after the create call has returned. A stride of 24 is a position and a normal, three floats
    // each.
    glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buf);
    glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
    EXPECT_EQ(static_cast<GLuint>(buf), vb->name());
    EXPECT_EQ(stride, 24);
}

TEST_F(WireBuffers, AShaderTheCallerHadOnStaysOn) {
    EdgeRec e;
    // Create draws once and may need a shader for that; one that was already on has to be the
    // active one afterwards.
    diShdrOn(PkDi::LeShaderType::Edge);
    const u32 before = LgDspShdrActiveId;
    ASSERT_EQ(diVBOShEdge_Create("doc", 6, &e.rec), 0);
    EXPECT_EQ(LgDspShdrActiveId, before);
    diShaderOff();
}

// The display tolerance a test sets through the host's callback.
double gTolerance = 1.0;
// Reads the global on each call, so a test changes the tolerance without installing the callback
// again.
double tolerance() { return gTolerance; }
u8 gTolCheck = 0;

TEST_F(WireBuffers, ToleranceDecidesWhetherEdgesAndCurvesDraw) {
    gTolerance = 1.0;
    LgDspPtrs.dspDisplayTolerance = tolerance;
    LgDspPtrs.dspTolCheckFlag = &gTolCheck;
    // The tolerance in force at creation is kept with the buffer: a curve keeps it as it is, an
    // edge keeps half.
    ASSERT_EQ(diVBOEdge_Create("doc", 1, 3, kZigzag.data()), 0);   // tolerance 0.5
    ASSERT_EQ(diVBOCurve_Create("doc", 2, 3, kZigzag.data()), 0);  // tolerance 1
    struct Case {
        u8 flag;
        double now;
        int edge, curve;
    } cases[] = {{0, 0.01, 1, 1}, {1, 1.0, 1, 1}, {1, 0.5, 1, 0}, {1, 0.44, 0, 0}};
    for (const Case& c : cases) {
        gTolCheck = c.flag;
        gTolerance = c.now;
        EXPECT_EQ(diVBOEdge_Draw("doc", 1), c.edge) << int(c.flag) << " " << c.now;
        EXPECT_EQ(diVBOCurve_Draw("doc", 2), c.curve) << int(c.flag) << " " << c.now;
    }
}

TEST_F(WireBuffers, ARefusedUploadMakesNothingAndAnswersOne) {
    const int before = liveNames();
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOEdge_Create("doc", 1, 3, kZigzag.data()), 1);
    // The buffer name generated for the refused upload has to be released too, or each failure
    // would leave one behind.
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOEdge_Draw("doc", 1), 0);
    EdgeRec e;
    // The failure is armed again before each create, so that every kind meets it on its own
    // upload.
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOShEdge_Create("doc", 1, &e.rec), 1);
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOLineDB_Create("doc", 1, &kZigzag[0], &kZigzag[3]), 1);
    EXPECT_EQ(liveNames(), before);
}

TEST_F(WireBuffers, SingleLinesDrawTheirTwoPoints) {
    // Uses separate lines, not a strip; for two points both give one segment.
    const auto want = drawn([] { immediate(GL_LINES, {-8, 0, 0, 8, 0, 0}); });
    const float a[3] = {-8, 0, 0}, b[3] = {8, 0, 0};
    EXPECT_EQ(drawn([&] { EXPECT_EQ(diVBOLineDB_Create("doc", 7, a, b), 0); }), want);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOLineDB_Draw("doc", 7), 1); }), want);
    diVBOLineDB_Delete("doc", 7);
    EXPECT_EQ(diVBOLineDB_Draw("doc", 7), 0);
}

// The screen's polyline and shaded-edge branches.
TEST_F(WireBuffers, TheScreenDrawsPolylinesAndShadedEdgesFromBuffers) {
    Dpline3Rec pl{};
    pl.at.flags = kAtApplied;
    pl.kind = 1;
    pl.count = 3;
    pl.pts = kZigzag.data();
    // Counts registered buffers, which shows whether the screen call went through the registry
    // even when the pixels are the same.
    const size_t before = PkDi::Module::bufMan().size();
    const auto want = drawn([&] { diGLDevObjPolyline3(0, &pl); });
    EXPECT_EQ(PkDi::Module::bufMan().size(), before) << "id 0 draws immediately";
    EXPECT_EQ(drawn([&] { diGLDevObjPolyline3(5, &pl); }), want);
    EXPECT_EQ(PkDi::Module::bufMan().size(), before + 1);
    // Per-point colours stay immediate.
    const float colors[9] = {1, 0, 0, 1, 0, 0, 1, 0, 0};
    // The buffer holds no colours, so a polyline that brings its own must take the immediate path
    // and register nothing under id 6.
    pl.screen = const_cast<float*>(colors);
    diGLDevObjPolyline3(6, &pl);
    EXPECT_EQ(PkDi::Module::bufMan().find("", 6, PkDi::VertexBuffer::Undefine), nullptr);
    EdgeRec e;
    // Id 0 gives the reference picture here as well; id 8 must match it and leave a registered
    // buffer.
    const auto edge = drawn([&] { diGLDevTriEdge3(0, &e.rec); });
    EXPECT_EQ(drawn([&] { diGLDevTriEdge3(8, &e.rec); }), edge);
    EXPECT_NE(PkDi::Module::bufMan().find("", 8, PkDi::VertexBuffer::ShEdge), nullptr);
}

// At 15 and 20 buffers are off: nothing is made and every draw answers 0.
TEST_F(WireGl, AtLowLevelsNothingIsMade) {
    // Built on WireGl because WireBuffers would skip exactly the levels this test is for.
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    EdgeRec e;
    EXPECT_EQ(diVBOEdge_Create("doc", 1, 3, kZigzag.data()), 0);
    EXPECT_EQ(diVBOShEdge_Create("doc", 1, &e.rec), 0);
    EXPECT_EQ(diVBOBrepEdge_Create("doc", 1), 0);
    EXPECT_EQ(diVBOCircle_Create("doc", 1, nullptr, 3.0), 0);
    EXPECT_EQ(diVBOArc_Create("doc", 1, nullptr, 3.0, 0, 1), 0);
    EXPECT_EQ(diVBOCurve_Create("doc", 1, 3, kZigzag.data()), 0);
    const double cut[10] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(diVBOCut_Create("doc", 1, DwireAt{}, 2, cut), 0);
    EXPECT_EQ(diVBOLineDB_Create("doc", 1, &kZigzag[0], &kZigzag[3]), 0);
    Dpline3Rec pl{};
    pl.kind = 1;
    pl.count = 3;
    pl.pts = kZigzag.data();
    EXPECT_EQ(diVBOPline_Create("doc", 1, &pl), 0);
    // Since 0 is also the answer of a successful create, the unchanged name count is what proves
    // that nothing was made.
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOEdge_Draw("doc", 1), 0);
    EXPECT_EQ(diVBOBrepEdge_Check("doc", 1), 0);
}

}  // namespace
