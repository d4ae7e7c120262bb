/*
 * Checks how pins, highlighted pins and pick data are held in GL buffers and drawn, through the
 * diVBOPin calls. A test loads a small mesh or pick triangle under a key, then looks at return
 * codes, buffer contents, lit pixels and the number of live buffer names. Geometry is placed so
 * that triangles light the left half of the picture and sticks the right, which lets one frame
 * tell which part a pass drew. Pass markers and device kind are shared state in pub, so the
 * fixture puts them back after each test. Every test but the last needs LgVBODisp set and skips
 * otherwise; the last runs only when it is clear.
 */
#include "PkDi/PinVBO.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/shaders.h"
#include "disp/vbo_pin.h"
#include "vbo/pin_pick.h"
#include "wire_fixture.h"

namespace {

// The sink is handed over as a plain function, which cannot carry state, so the text gathers at
// file scope. SetUp empties it, so a search finds only messages of the running test.
std::string gJournal;
void captureJournal(const char* text) { gJournal += text; }

// A pin mesh of one triangle left of the centre (x -8..-4), facing the viewer; sticks
// right of the centre.
_Dpin pinRecord() {
    // Each vertex is six floats, position then normal, so 18 floats make three vertices and valid
    // indices are 0 to 2. Each stick is also six floats, its two end points, so 12 floats make two
    // sticks.
    _Dpin p;
    p.vertices = {-8, -2, 0, 0, 0, 1, -4, -2, 0, 0, 0, 1, -6, 2, 0, 0, 0, 1};
    p.indices = {0, 1, 2};
    p.sticks = {4, -8, 0, 4, 8, 0, 7, -8, 0, 7, 8, 0};
    return p;
}

// The same as highlight geometry: the triangle with normals and the first stick as a line.
const std::vector<float> kHiliTris = {-8, -2, 0, 0, 0, 1, -4, -2, 0, 0, 0, 1, -6, 2, 0, 0, 0, 1};
// Six floats are two points, hence one line; it stays right of the centre like the sticks.
const std::vector<float> kHiliLines = {4, -8, 0, 4, 8, 0};

// One triangle (A, B, C) as pick data.
const std::vector<float> kPickTri = {0, 0, 0, 1, 0, 0, 0, 1, 0};

// Holds the set-up shared by the tests: message capture, pass selection, and reading back pixels
// and buffers.
class PinBuffers : public wiretest::WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        PkDi::setDebugSink(captureJournal);
        gJournal.clear();
    }
    void TearDown() override {
        // The resets sit here and not at the end of each test because a failed ASSERT leaves the
        // test body early, and a changed device kind or pass would then reach the next test. The
        // base TearDown comes last, after the pick buffers and GL state have been dealt with.
        diVBOPinPickList_Clear();
        PkDi::setDebugSink(nullptr);
        pub->pass.passKind = 0;
        pub->pass.passCode = 0;
        pub->faceDispMode = kFaceModeShadedDepth;
        pub->dev.dev.kind = 0;
        glPointSize(1.0f);
        WireGl::TearDown();
    }
    // Sets the pass markers and the set-up its preset makes.
    void inPass(i32 kind, i32 code, i32 style) {
        // Markers and preset must agree: only kPassKindLine gets the wire set-up, while face and
        // facet passes both get the face set-up.
        pub->pass.passKind = kind;
        pub->pass.passCode = code;
        pub->faceDispMode = style;
        if (kind == kPassKindLine)
            LgDspSetup.setupWire();
        else
            LgDspSetup.setupFace();
    }
    // Lit pixels left and right of the centre after draw.
    template <class F>
    std::pair<bool, bool> sides(F draw) {
        // The frame is 64 by 64 and stored row by row, so column 32 is the first of the right
        // half. Only red is tested, so geometry must be drawn with some red and the background
        // with none.
        const std::vector<disptest::Rgba> px = drawn(draw);
        // The draw may have left the face set-up in force; going back to wire gives each following
        // step the same start.
        LgDspSetup.setupWire();
        bool left = false, right = false;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (px[y * 64 + x].r > 0) (x < 32 ? left : right) = true;
        return {left, right};
    }
    static std::vector<float> bufferFloats(unsigned name, int n) {
        // The -1 filling matches no expected value, so a read that GL refuses, which leaves the
        // array untouched, shows up as a mismatch.
        std::vector<float> v(static_cast<size_t>(n), -1.0f);
        glBindBuffer(GL_ARRAY_BUFFER, name);
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(float)), v.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return v;
    }
};

// One pass with the parts expected to light up: mesh means left, sticks means right. In the table
// the mesh shows in the opaque face pass under both styles, but in the opaque facet pass only
// under kFaceModeShadedLit. The sticks show only in kPassWire under kFaceModeWire.
struct PassCase {
    i32 kind, code, style;
    bool mesh, sticks;
};

// The passes that draw a pin set's mesh and its sticks.
const PassCase kPinPasses[] = {
    {kPassKindFace, kPassFaceOpaque, kFaceModeShadedDepth, true, false},
    {kPassKindFace, kPassFaceOpaque, kFaceModeWire, true, false},
    {kPassKindFace, kPassFaceAll, kFaceModeShadedDepth, false, false},
    {kPassKindFacet, kPassFacetsOpaque, kFaceModeShadedLit, true, false},
    {kPassKindFacet, kPassFaceAll, kFaceModeShadedLit, false, false},
    {kPassKindFacet, 4, kFaceModeShadedLit, false, false},
    {kPassKindFacet, kPassFacetsOpaque, kFaceModeShadedDepth, false, false},
    {kPassKindLine, kPassWire, kFaceModeWire, false, true},
    {kPassKindLine, kPassWire, kFaceModeShadedDepth, false, false},
    {kPassKindLine, kPassWireThruFace, kFaceModeWire, false, false},
};

TEST_F(PinBuffers, APinSetDrawsItsMeshAndSticksInTheirPasses) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    _Dpin pins = pinRecord();
    const int before = liveNames();
    ASSERT_EQ(diVBOPinList_Create("doc", 4, pins), 0);
    EXPECT_EQ(liveNames(), before + 3) << "mesh, indices and sticks";
    EXPECT_TRUE(pins.vertices.empty() && pins.indices.empty() && pins.sticks.empty());
    // Being empty is not enough, since clear() keeps the capacity; a sum of zero shows that the
    // memory itself was given back once the data was uploaded.
    EXPECT_EQ(pins.vertices.capacity() + pins.indices.capacity() + pins.sticks.capacity(), 0u) << "storage released";
    const auto* vb = static_cast<const PkDi::PinVBO*>(PkDi::Module::bufMan().find("doc", 4, PkDi::VertexBuffer::Pin));
    ASSERT_NE(vb, nullptr);
    EXPECT_EQ(vb->pinCount(), 2);
    EXPECT_EQ(vb->indexCount(), 3);
    for (const PassCase& c : kPinPasses) {
        i32 r = 0;
        const auto lit = sides([&] {
            inPass(c.kind, c.code, c.style);
            r = diVBOPinList_Draw("doc", 4);
        });
        EXPECT_EQ(lit, std::make_pair(c.mesh, c.sticks)) << "pass " << c.kind << "/" << c.code << " style " << c.style;
        // The result is 1 even in passes that light nothing: it says that the set is held in
        // buffers, not that something was drawn. After the delete below it turns to 0.
        EXPECT_EQ(r, 1);
    }
    // Starts at 1 so that a query that writes nothing cannot pass for a disabled offset.
    GLint offsetFill = 1;
    glGetIntegerv(GL_POLYGON_OFFSET_FILL, &offsetFill);
    EXPECT_EQ(offsetFill, 0) << "put back";
    diVBOPinList_Delete("doc", 4);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOPinList_Draw("doc", 4), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Create answers 0 here although no buffer is made, and the caller's vectors keep their contents,
// unlike a successful upload, which empties them.
TEST_F(PinBuffers, ARecordThatMakesNoMeshIsKept) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    _Dpin noIndices = pinRecord();
    noIndices.indices.clear();
    EXPECT_EQ(diVBOPinList_Create("doc", 1, noIndices), 0);
    EXPECT_EQ(noIndices.vertices.size(), 18u);
    EXPECT_EQ(noIndices.sticks.size(), 12u);
    _Dpin beyond = pinRecord();
    // Three vertices allow indices 0 to 2, so 3 is the smallest index that is out of range.
    beyond.indices = {0, 1, 3};
    EXPECT_EQ(diVBOPinList_Create("doc", 2, beyond), 0);
    EXPECT_NE(gJournal.find("vbo pin : an index lies beyond the pin vertices"), std::string::npos) << gJournal;
    EXPECT_EQ(beyond.indices.size(), 3u);
    EXPECT_EQ(liveNames(), before) << "nothing uploaded";
    const auto lit = sides([&] {
        inPass(kPassKindFace, kPassFaceOpaque, kFaceModeShadedDepth);
        // The key still answers 1 with both halves dark, so a result of 1 does not promise visible
        // pins.
        EXPECT_EQ(diVBOPinList_Draw("doc", 2), 1);
    });
    EXPECT_EQ(lit, std::make_pair(false, false));
}

TEST_F(PinBuffers, ARefusedPinUploadRegistersNothing) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    _Dpin pins = pinRecord();
    const int before = liveNames();
    // Makes the next upload fail. The whole creation must then fail: result 1, no entry under the
    // key, the record untouched and no buffer name left over.
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOPinList_Create("doc", 4, pins), 1);
    EXPECT_NE(gJournal.find("vbo upload : the buffer could not be made"), std::string::npos) << gJournal;
    EXPECT_EQ(PkDi::Module::bufMan().find("doc", 4, PkDi::VertexBuffer::Pin), nullptr);
    EXPECT_EQ(pins.indices.size(), 3u) << "the record stays for the immediate path";
    EXPECT_EQ(liveNames(), before);
    // Armed anew, because the count of one was meant for the pin set above.
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOPinHili_Create("doc", 6, kHiliLines.data(), 18, kHiliTris.data()), 1);
    EXPECT_EQ(diVBOPinHili_Draw("doc"), 0) << "the host draws the highlight";
    EXPECT_EQ(liveNames(), before);
}

// Carries no style, as the cases all run under kFaceModeShadedDepth. Highlight lines still appear
// in kPassWire there, whereas the sticks of a pin set stay hidden under that style.
struct HiliCase {
    i32 kind, code;
    bool tris, lines;
};

TEST_F(PinBuffers, HighlightedPinsDrawTrianglesAndLinesInTheirPasses) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    // Both counts are floats, not points: 6 make one line and 18 make one triangle with normals.
    // Each part takes one buffer, hence two new names.
    ASSERT_EQ(diVBOPinHili_Create("doc", 6, kHiliLines.data(), 18, kHiliTris.data()), 0);
    EXPECT_EQ(liveNames(), before + 2);
    const HiliCase cases[] = {{kPassKindFace, kPassFaceOpaque, true, false},
                              {kPassKindLine, kPassWire, false, true},
                              {kPassKindFace, kPassFaceAll, false, false},
                              {kPassKindLine, kPassWireHidden, false, false},
                              {kPassKindFacet, kPassFacetsOpaque, false, false}};
    for (const HiliCase& c : cases) {
        i32 r = 0;
        const auto lit = sides([&] {
            inPass(c.kind, c.code, kFaceModeShadedDepth);
            r = diVBOPinHili_Draw("doc");
        });
        EXPECT_EQ(lit, std::make_pair(c.tris, c.lines)) << "pass " << c.kind << "/" << c.code;
        EXPECT_EQ(r, 1);
    }
    // A new highlight replaces the old one.
    ASSERT_EQ(diVBOPinHili_Create("doc", 0, nullptr, 18, kHiliTris.data()), 0);
    // One name above the start means that both old buffers were released and that an empty line
    // part takes no buffer.
    EXPECT_EQ(liveNames(), before + 1);
    pub->dev.dev.kind = 5;
    EXPECT_EQ(diVBOPinHili_Draw("doc"), 1) << "the extents device";
    pub->dev.dev.kind = 0;
    diVBOPinHili_Delete("doc");
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOPinHili_Draw("doc"), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The data is passed straight to the draw with no earlier create, so the live count must be the
// same afterwards.
TEST_F(PinBuffers, APreHighlightIsDrawnOnceAndLeavesNoBuffer) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    i32 r = 0;
    const auto lit = sides([&] {
        inPass(kPassKindFace, kPassFaceOpaque, kFaceModeShadedDepth);
        r = diVBOPinPreHili_Draw("doc", 18, kHiliTris.data());
    });
    EXPECT_EQ(lit, std::make_pair(true, false));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(liveNames(), before);
    pub->dev.dev.kind = 5;
    // Here the answer is 0, while the stored highlight answers 1 on the same device kind.
    EXPECT_EQ(diVBOPinPreHili_Draw("doc", 18, kHiliTris.data()), 0);
}

// Ids start at the given number and rise by one per pickable item, repeated for each vertex of
// that item. From 7, one triangle gives 7, 7, 7; its three segments give 7, 7, 8, 8, 9, 9; two
// points give 7, 8.
TEST_F(PinBuffers, PickIdsCountPerTriangleSegmentAndPoint) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    ASSERT_EQ(diVBOPinPickList_LoadFrontFaceData(3, 9, kPickTri.data(), 7.0f), 0);
    PkDi::PinPickVBO* vb = diVBOPinPickBuffer(3);
    ASSERT_NE(vb, nullptr);
    EXPECT_EQ(vb->kind(), PkDi::PinPickVBO::Faces);
    EXPECT_EQ(vb->vertexCount(), 3);
    EXPECT_EQ(bufferFloats(vb->idName(), 3), (std::vector<float>{7, 7, 7}));

    ASSERT_EQ(diVBOPinPickList_LoadFrontEdgeData(3, 9, kPickTri.data(), 7.0f), 0);
    // Loading another kind under the same key refills the same object, so vb stays usable for the
    // rest of the test.
    EXPECT_EQ(diVBOPinPickBuffer(3), vb) << "one buffer a key";
    EXPECT_EQ(vb->kind(), PkDi::PinPickVBO::Edges);
    EXPECT_EQ(vb->edgeVertexCount(), 6);
    EXPECT_EQ(bufferFloats(vb->idName(), 6), (std::vector<float>{7, 7, 8, 8, 9, 9}));
    // The segments CA, AB, BC.
    EXPECT_EQ(bufferFloats(vb->edgeName(), 18),
              (std::vector<float>{0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0}));

    ASSERT_EQ(diVBOPinPickList_LoadFrontPntData(3, 6, kPickTri.data(), 7.0f), 0);
    EXPECT_EQ(vb->kind(), PkDi::PinPickVBO::Points);
    EXPECT_EQ(bufferFloats(vb->idName(), 2), (std::vector<float>{7, 8}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The kind is compared directly with vb->kind(), so these numbers must match the enumerators of
// PinPickVBO.
struct CountCase {
    int kind;   // 1 faces, 2 edges, 3 points
    int floats;
    int vertices;
};

TEST_F(PinBuffers, PickCountsUseWholeTrianglesAndPointsOnly) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // Twenty floats exceed the largest count below, 17, so no load reads past the end.
    const std::vector<float> data(20, 0.5f);
    // Faces and edges round down to nine floats a triangle, points to three floats a point. So 10
    // floats give one triangle, 3 vertices; 17 edge floats also give one, with 6 edge vertices; 7
    // point floats give 2 points. Negative counts give 0.
    const CountCase cases[] = {{1, 10, 3}, {1, 8, 0}, {1, -9, 0}, {2, 17, 3}, {2, -1, 0}, {3, 7, 2}, {3, 2, 0}, {3, -3, 0}};
    for (const CountCase& c : cases) {
        auto load = c.kind == 1 ? diVBOPinPickList_LoadFrontFaceData
                                : c.kind == 2 ? diVBOPinPickList_LoadFrontEdgeData : diVBOPinPickList_LoadFrontPntData;
        // An empty load still succeeds and replaces what key 5 held, so the count of the case
        // before must not linger.
        EXPECT_EQ(load(5, c.floats, data.data(), 1.0f), 0);
        PkDi::PinPickVBO* vb = diVBOPinPickBuffer(5);
        ASSERT_NE(vb, nullptr);
        EXPECT_EQ(vb->kind(), c.kind) << c.floats;
        EXPECT_EQ(vb->vertexCount(), c.vertices) << "kind " << c.kind << ", " << c.floats << " floats";
        EXPECT_EQ(vb->edgeVertexCount(), c.kind == 2 ? 2 * c.vertices : 0);
        if (c.vertices == 0) {
            EXPECT_EQ(diVBOPinPickList_Draw(5), 1) << "nothing to draw";
        }
    }
}

TEST_F(PinBuffers, PickDrawsAnswerAndPutModeAndPointSizeBack) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    // Pick draws answer the other way round from the pin and highlight draws: 0 means drawn, 1
    // means nothing was drawn.
    EXPECT_EQ(diVBOPinPickList_Draw(1), 1) << "no buffer";
    ASSERT_EQ(diVBOPinPickList_LoadFrontFaceData(1, 9, kPickTri.data(), 1.0f), 0);
    ASSERT_EQ(diVBOPinPickList_LoadFrontEdgeData(2, 9, kPickTri.data(), 1.0f), 0);
    ASSERT_EQ(diVBOPinPickList_LoadFrontPntData(3, 9, kPickTri.data(), 1.0f), 0);
    // Faces and points take two buffers each, edges three.
    EXPECT_EQ(liveNames(), before + 2 + 3 + 2);
    for (i32 key : {1, 2, 3}) {
        // Differs from the GL default of 1, so a draw that merely reset the size to the default
        // would be noticed.
        glPointSize(3.0f);
        EXPECT_EQ(diVBOPinPickList_Draw(key), 0) << key;
        // Room for two values, because GL may report the front and back modes separately.
        GLint mode[2] = {0, 0};
        glGetIntegerv(GL_POLYGON_MODE, mode);
        EXPECT_EQ(mode[0], GL_FILL) << key;
        GLfloat size = 0;
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_EQ(size, 3.0f) << key;
        GLint offsets[3] = {1, 1, 1};
        glGetIntegerv(GL_POLYGON_OFFSET_FILL, &offsets[0]);
        glGetIntegerv(GL_POLYGON_OFFSET_POINT, &offsets[1]);
        glGetIntegerv(GL_POLYGON_OFFSET_LINE, &offsets[2]);
        EXPECT_EQ((std::vector<GLint>{offsets[0], offsets[1], offsets[2]}), (std::vector<GLint>{0, 0, 0})) << key;
        diShaderOff();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    diVBOPinPickList_Clear();
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOPinPickList_Draw(1), 1);
}

// The refused load answers 1 and leaves nothing to draw under the key, nor any buffer name.
TEST_F(PinBuffers, ARefusedPickUploadLoadsNothing) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    diVBOUploadFailNext(1);
    EXPECT_EQ(diVBOPinPickList_LoadFrontFaceData(1, 9, kPickTri.data(), 1.0f), 1);
    EXPECT_EQ(diVBOPinPickList_Draw(1), 1);
    EXPECT_EQ(liveNames(), before);
}

// With buffers off, creates and loads answer 1, and each draw gives its own answer for nothing
// drawn: 0 for pins and highlights, 1 for picks. The record keeps its indices, so the caller can
// still draw from it.
TEST_F(PinBuffers, AtLowLevelsNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    _Dpin pins = pinRecord();
    EXPECT_EQ(diVBOPinList_Create("doc", 1, pins), 1);
    EXPECT_EQ(pins.indices.size(), 3u);
    EXPECT_EQ(diVBOPinList_Draw("doc", 1), 0);
    EXPECT_EQ(diVBOPinHili_Create("doc", 6, kHiliLines.data(), 18, kHiliTris.data()), 1);
    EXPECT_EQ(diVBOPinHili_Draw("doc"), 0);
    EXPECT_EQ(diVBOPinPreHili_Draw("doc", 18, kHiliTris.data()), 0);
    EXPECT_EQ(diVBOPinPickList_LoadFrontFaceData(1, 9, kPickTri.data(), 1.0f), 1);
    EXPECT_EQ(diVBOPinPickList_LoadFrontEdgeData(1, 9, kPickTri.data(), 1.0f), 1);
    EXPECT_EQ(diVBOPinPickList_LoadFrontPntData(1, 9, kPickTri.data(), 1.0f), 1);
    EXPECT_EQ(diVBOPinPickList_Draw(1), 1);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
