/*
 * Builds triangle meshes through the diVBOSTL calls and checks what they draw by reading pixels
 * back. A mesh is created under a name and a number, then gets its pieces' vertices, and then,
 * level by level, a tolerance and each piece's triangles. A draw picks one level from the
 * tolerances and the view scale. The tests watch three things: the count of live GL names, the lit
 * pixels and the text in gJournal. The tests that need buffers skip themselves when LgVBODisp is
 * off, and the last one runs only then.
 */
#include "PkDi/STLVBO.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/callbacks.h"
#include "disp/util.h"
#include "disp/vbo_stl.h"
#include "wire_fixture.h"

namespace {

// Text is appended, not replaced, so a test searches for its message with find instead of
// comparing the whole string.
std::string gJournal;
void captureJournal(const char* text) { gJournal += text; }

// One triangle of a piece: three corners in the xy plane.
struct Tri {
    float x0, y0, x1, y1, x2, y2;
};

// A piece of a mesh: its triangles as a record of positions and one run per triangle.
struct Piece {
    // rec holds bare pointers into pos and runs, so both vectors must stay alive and unchanged
    // while rec is in use. That is why pieces are handed on by pointer and not copied.
    explicit Piece(std::vector<Tri> tris) {
        for (const Tri& t : tris) {
            const i32 base = static_cast<i32>(pos.size() / 3);
            pos.insert(pos.end(), {t.x0, t.y0, 0, t.x1, t.y1, 0, t.x2, t.y2, 0});
            // A run is its length followed by its vertex numbers. The second triangle starts at
            // base 3 and adds 3, 3, 4, 5.
            runs.insert(runs.end(), {3, base, base + 1, base + 2});
        }
        rec.kind = 1;
        rec.vertCount = static_cast<i32>(pos.size() / 3);
        rec.count = static_cast<i32>(tris.size());
        rec.index = reinterpret_cast<const u32*>(runs.data());
        rec.verts = pos.data();
        // Least and greatest start swapped, so the first vertex replaces both. The z range is
        // fixed at -1 to 1, which encloses the flat triangles at z = 0.
        box = {1e12, -1e12, 1e12, -1e12, -1, 1};
        for (size_t i = 0; i < pos.size(); i += 3) {
            box.xmin = std::min<double>(box.xmin, pos[i]);
            box.xmax = std::max<double>(box.xmax, pos[i]);
            box.ymin = std::min<double>(box.ymin, pos[i + 1]);
            box.ymax = std::max<double>(box.ymax, pos[i + 1]);
        }
    }
    // The same vertices without triangles: a piece that makes no vertex buffer.
    void dropRuns() { rec.count = 0; }

    std::vector<float> pos;
    std::vector<i32> runs;
    DtriSet rec{};
    LsLim3 box{};
};

// Small triangles around x = -6, 0 and 6 (y = 0), and one above (y = 6).
const Tri kLeft = {-8, -2, -4, -2, -6, 2};
const Tri kMid = {-2, -2, 2, -2, 0, 2};
const Tri kRight = {4, -2, 8, -2, 6, 2};
const Tri kTop = {-2, 4, 2, 4, 0, 8};

// The wire fixture's -10..10 view on 64 x 64 pixels as the current view (3.2 pixels a unit),
// with its off-screen planes; the face set-up of the face passes.
class StlBuffers : public wiretest::WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        DviewRec* v = pub->curVu;
        v->width = v->height = 64;
        v->sx = v->sy = 3.2f;
        pub->proj.pipe = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        // Called after the view's size, scale and pipe have been written, as it takes no arguments
        // and must find the view in the shared state.
        diDispSkipOffScreenSetup();
        // The address is stored, not the value, so a later setX takes effect at the next draw
        // without another call.
        LgDspPtrs.dspLodTolerance = &lod_;
        PkDi::setDebugSink(captureJournal);
        gJournal.clear();
    }
    void TearDown() override {
        PkDi::setDebugSink(nullptr);
        // The wire style test changes this mode; putting it back here keeps it from reaching the
        // next test, even when an assertion ends that one early.
        pub->faceDispMode = kFaceModeShadedDepth;
        WireGl::TearDown();
    }
    // X, the tolerance in world units, is the host's tolerance over the 3.2 pixels a unit.
    void setX(double x) { lod_ = x * 3.2; }

    // Draws the mesh in a face pass; the pixels at the centres of the four triangles.
    std::vector<bool> drawnAt(const char* name, i32 id, i32* result = nullptr) {
        std::vector<disptest::Rgba> px = drawn([&] {
            if (LgDspSetup.setupFace) LgDspSetup.setupFace();
            const i32 r = diVBOSTL_Draw(name, id);
            if (result) *result = r;
            if (LgDspSetup.setupWire) LgDspSetup.setupWire();
        });
        auto at = [&](float x, float y) {
            // World to pixel: (-6, -0.5) becomes (4 * 3.2, 9.5 * 3.2) = (12.8, 30.4), so pixel
            // (12, 30).
            const int cx = static_cast<int>((x + 10) * 3.2f), cy = static_cast<int>((y + 10) * 3.2f);
            return px[cy * 64 + cx].r > 0;
        };
        // The order is left, middle, right, top, and the expected lists in the tests follow it.
        // The points lie a little below the middle of each triangle's height, well inside the
        // edges.
        return {at(-6, -0.5f), at(0, -0.5f), at(6, -0.5f), at(0, 5.5f)};
    }

    // Creates (name, 1) with the pieces, then for each level its tolerance (none when the
    // list is empty: one level) and the triangles of each piece, as local vertex numbers.
    void build(const char* name, std::vector<Piece*> pieces, std::vector<double> tols,
               std::vector<std::vector<std::vector<u32>>> levels) {
        // A 0 from these calls does not prove that anything was stored, since they also answer 0
        // for a missing key and with buffers off. The tests therefore look at names, pixels or the
        // manager as well. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(diVBOSTL_Create(name, 1, &pieces[0]->rec), 0);
        // The order of these calls gives each piece its place, 0 for the first. Every level below
        // must go through the pieces in the same order.
        for (Piece* p : pieces) EXPECT_EQ(diVBOSTL_AddVertex(name, 1, &p->box, &p->rec), 0);
        for (size_t l = 0; l < levels.size(); ++l) {
            if (!tols.empty()) {
                // The tolerance comes before the triangles of its level, as it opens the level
                // that the following AddElements calls fill.
                EXPECT_EQ(diVBOSTL_AddTolerance(name, 1, tols[l]), 0);
            }
            for (size_t i = 0; i < pieces.size(); ++i) {
                const std::vector<u32>& idx = levels[l][i];
                // Written as k + 2 < size because the size is unsigned: size - 2 would wrap round
                // on an empty list.
                for (size_t k = 0; k + 2 < idx.size(); k += 3)
                    EXPECT_EQ(diVBOSTL_AddTriangle(0, idx[k], idx[k + 1], idx[k + 2]), 0);
                // Takes the triangles gathered since the last call. It is made for an empty list
                // too, so that a piece without triangles still uses up its place in the level.
                EXPECT_EQ(diVBOSTL_AddElements(name, 1, &pieces[i]->rec), 0);
            }
        }
    }

    // gtest makes a new fixture object for each test, so a test that never calls setX draws with
    // 1.0, which is X = 1 / 3.2 = 0.3125.
    double lod_ = 1.0;
};

// One piece of three triangles; level L draws triangle L.
TEST_F(StlBuffers, TheLevelFollowsTheTolerancesAndTheViewScale) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece p({kLeft, kMid, kRight});
    const int before = liveNames();
    build("doc", {&p}, {0.1, 0.5, 2.0}, {{{0, 1, 2}}, {{3, 4, 5}}, {{6, 7, 8}}});
    EXPECT_EQ(liveNames(), before + 4) << "one vertex buffer, three index buffers";
    struct Case {
        double x;
        std::vector<bool> lit;
    };
    // With tolerances 0.1, 0.5 and 2.0, X = 1.0 draws level 1, as 0.5 still fits and 2.0 does not.
    // X = 0.05 is below them all and falls back to level 0, and X = 5.0 reaches the last level.
    const Case cases[] = {{1.0, {false, true, false, false}},
                          {0.05, {true, false, false, false}},
                          {5.0, {false, false, true, false}}};
    for (const Case& c : cases) {
        setX(c.x);
        i32 r = 0;
        EXPECT_EQ(drawnAt("doc", 1, &r), c.lit) << "X = " << c.x;
        EXPECT_EQ(r, 1);
    }
    diVBOSTL_Delete("doc", 1);
    EXPECT_EQ(liveNames(), before);
    // A draw of a key that is gone answers 0, while the draws above answered 1.
    EXPECT_EQ(diVBOSTL_Draw("doc", 1), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StlBuffers, WithoutTolerancesTheFirstLevelIsDrawn) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece p({kLeft, kMid});
    build("doc", {&p}, {}, {{{0, 1, 2}}});
    // A tolerance this large would choose the coarsest level if there were several. The middle
    // triangle stays dark because its vertices are uploaded but no index names them.
    setX(100.0);
    EXPECT_EQ(drawnAt("doc", 1), (std::vector<bool>{true, false, false, false}));
}

// Piece 1 makes no vertex buffer, and level 1 has nothing for piece 0: every entry still
// pairs a piece's indices with its own vertices.
TEST_F(StlBuffers, PiecesAndLevelsKeepTheirPlacesAroundMissingOnes) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece a({kLeft}), empty({kMid}), b({kRight, kTop});
    empty.dropRuns();
    build("doc", {&a, &empty, &b}, {0.1, 1.0}, {{{0, 1, 2}, {}, {0, 1, 2}}, {{}, {}, {3, 4, 5}}});
    // The lookup asks for the Stl kind, and that is what makes the downcast valid.
    const auto* m = static_cast<const PkDi::STLVBO*>(PkDi::Module::bufMan().find("doc", 1, PkDi::VertexBuffer::Stl));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pieces(), 3);
    // Name 0 stands for no buffer. The piece still counts in pieces(), so piece 2 does not slide
    // into place 1.
    EXPECT_EQ(m->vertexName(1), 0u);
    // The arguments are level, then piece. Level 1 holds the indices 3, 4, 5 of piece 2, which is
    // its top triangle.
    EXPECT_EQ(m->indexCount(1, 2), 3);
    EXPECT_EQ(m->indexName(1, 0), 0u);
    setX(0.5);
    EXPECT_EQ(drawnAt("doc", 1), (std::vector<bool>{true, false, true, false})) << "level 0: pieces 0 and 2";
    setX(5.0);
    EXPECT_EQ(drawnAt("doc", 1), (std::vector<bool>{false, false, false, true})) << "level 1: piece 2 only";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StlBuffers, AnIndexBeyondThePieceIsNotUploaded) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece a({kLeft}), b({kRight});
    const int before = liveNames();
    // Indices are local to a piece. The first one has vertices 0 to 2, so 3 is one too far and is
    // not taken as the first vertex of the next piece. The whole index buffer of that piece is
    // left out, while the other piece is built as usual.
    build("doc", {&a, &b}, {}, {{{0, 1, 3}, {0, 1, 2}}});
    EXPECT_EQ(liveNames(), before + 3) << "two vertex buffers, one index buffer";
    EXPECT_NE(gJournal.find("vbo stl : an index lies beyond the piece's vertices"), std::string::npos) << gJournal;
    EXPECT_EQ(drawnAt("doc", 1), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The host's box of the piece lies beyond the right side of the view, while its triangle is
// inside: the piece is skipped by its box.
TEST_F(StlBuffers, APieceOutsideTheViewIsSkipped) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece in({kLeft}), out({kMid});
    // The view ends at x = 10 and this box starts at 30. The middle triangle itself is in view, so
    // its pixel would light up if the box were not used.
    out.box = {30, 34, -2, 2, -1, 1};
    build("doc", {&in, &out}, {}, {{{0, 1, 2}, {0, 1, 2}}});
    i32 r = 0;
    EXPECT_EQ(drawnAt("doc", 1, &r), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(r, 1);
    // All of it outside: nothing drawn, and the draw still answers 1.
    Piece far({kMid});
    far.box = {30, 34, -2, 2, -1, 1};
    build("far", {&far}, {}, {{{0, 1, 2}}});
    EXPECT_EQ(drawnAt("far", 1, &r), (std::vector<bool>{false, false, false, false}));
    // The answer says that the mesh was found, not that something was visible.
    EXPECT_EQ(r, 1);
}

TEST_F(StlBuffers, WireStyleDrawsOutlinesAndPutsFillBack) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // At 3.2 pixels a unit this triangle fills about 1300 pixels, while its outline is about 52
    // units long, some 165 pixels at a line width of one. That leaves ample room under the quarter
    // asked for below.
    Piece p({{-8, -8, 8, -8, 0, 8}});
    build("doc", {&p}, {}, {{{0, 1, 2}}});
    const std::vector<disptest::Rgba> filled = drawn([&] {
        LgDspSetup.setupFace();
        diVBOSTL_Draw("doc", 1);
    });
    pub->faceDispMode = kFaceModeWire;
    const std::vector<disptest::Rgba> wire = drawn([&] {
        LgDspSetup.setupFace();
        EXPECT_EQ(diVBOSTL_Draw("doc", 1), 1);
    });
    // GL returns two values here, for front and back faces, so the array needs both places.
    GLint mode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL);
    EXPECT_EQ(mode[1], GL_FILL);
    const int centre = 32 * 64 + 32;
    EXPECT_GT(filled[centre].r, 0);
    EXPECT_EQ(wire[centre].r, 0) << "the inside stays empty";
    EXPECT_GT(lit(wire), 0);
    EXPECT_LT(lit(wire), lit(filled) / 4);
    // Unlike drawnAt, the two passes above do not call setupWire themselves.
    GLint clientVertex = 0;
    glGetIntegerv(GL_VERTEX_ARRAY, &clientVertex);
    EXPECT_EQ(clientVertex, 1) << "left in the wire set-up";
}

TEST_F(StlBuffers, AddsOnAnotherKindOrAMissingKeyDoNothing) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece p({kLeft});
    const float a[3] = {0, 0, 0}, b[3] = {1, 1, 0};
    ASSERT_EQ(diVBOLineDB_Create("doc", 2, a, b), 0);
    // Counted after the line is made, so its own names are part of the baseline.
    const int before = liveNames();
    EXPECT_EQ(diVBOSTL_AddVertex("doc", 2, &p.box, &p.rec), 0);
    EXPECT_EQ(diVBOSTL_AddVertex("none", 2, &p.box, &p.rec), 0);
    EXPECT_EQ(diVBOSTL_AddTolerance("doc", 2, 1.0), 0);
    EXPECT_EQ(liveNames(), before);
    // Fewer than 3 vertices: no mesh.
    DtriSet tiny = p.rec;
    tiny.vertCount = 2;
    EXPECT_EQ(diVBOSTL_Create("doc", 3, &tiny), 0);
    // Create answers 0 either way, so only the lookup shows that no mesh was made.
    EXPECT_EQ(PkDi::Module::bufMan().find("doc", 3, PkDi::VertexBuffer::Stl), nullptr);
    EXPECT_EQ(diVBOSTL_Draw("doc", 3), 0);
}

TEST_F(StlBuffers, ARefusedUploadLeavesThePieceEmpty) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece a({kLeft}), b({kRight});
    const int before = liveNames();
    // The calls are written out because the failure has to be armed between Create and the first
    // AddVertex, which build does not allow.
    ASSERT_EQ(diVBOSTL_Create("doc", 1, &a.rec), 0);
    // Only one upload is refused: the first piece's vertices fail and the second piece's go
    // through.
    diVBOUploadFailNext(1);
    diVBOSTL_AddVertex("doc", 1, &a.box, &a.rec);
    diVBOSTL_AddVertex("doc", 1, &b.box, &b.rec);
    EXPECT_NE(gJournal.find("vbo upload : the buffer could not be made"), std::string::npos) << gJournal;
    for (const Piece* p : {&a, &b}) {
        // The indices are valid for both pieces, but the first has no vertex buffer, so no index
        // buffer is made for it either.
        diVBOSTL_AddTriangle(0, 0, 1, 2);
        diVBOSTL_AddElements("doc", 1, &p->rec);
    }
    EXPECT_EQ(liveNames(), before + 2) << "piece 1's vertex and index buffers only";
    EXPECT_EQ(drawnAt("doc", 1), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A piece given in doubles is built as its single-precision twin.
TEST_F(StlBuffers, ADoublePieceDrawsAsItsSinglePrecisionTwin) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    Piece single({kLeft, kMid, kTop}), twin({kLeft, kMid, kTop});
    // rec.verts will point into this vector, so it has to live until the mesh is built.
    const std::vector<double> posD(twin.pos.begin(), twin.pos.end());
    twin.rec.kind = 2;
    twin.rec.verts = posD.data();
    build("single", {&single}, {}, {{{0, 1, 2, 3, 4, 5, 6, 7, 8}}});
    build("double", {&twin}, {}, {{{0, 1, 2, 3, 4, 5, 6, 7, 8}}});
    auto pixelsOf = [&](const char* name) {
        return drawn([&] {
            if (LgDspSetup.setupFace) LgDspSetup.setupFace();
            diVBOSTL_Draw(name, 1);
            if (LgDspSetup.setupWire) LgDspSetup.setupWire();
        });
    };
    const std::vector<disptest::Rgba> want = pixelsOf("single");
    // Shows that the reference image is not blank; two empty images would also compare equal.
    EXPECT_EQ(drawnAt("single", 1), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(pixelsOf("double") == want);
    diVBOSTL_Delete("single", 1);
    diVBOSTL_Delete("double", 1);
}

TEST_F(StlBuffers, AtLowLevelsNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    Piece p({kLeft});
    const int before = liveNames();
    EXPECT_EQ(diVBOSTL_Create("doc", 1, &p.rec), 0);
    EXPECT_EQ(diVBOSTL_AddVertex("doc", 1, &p.box, &p.rec), 0);
    EXPECT_EQ(diVBOSTL_AddTriangle(0, 0, 1, 2), 0);
    EXPECT_EQ(diVBOSTL_AddElements("doc", 1, &p.rec), 0);
    EXPECT_EQ(diVBOSTL_Draw("doc", 1), 0);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
