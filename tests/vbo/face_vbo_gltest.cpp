/*
 * Checks the functions that keep buffers for single faces, stored either under a negative handle
 * or under a document name and id. The tests build a face, draw it, replace or delete it, and
 * count live buffer names to see that none is left over. Pictures drawn from buffers are compared
 * with immediate mode and with records of doubles, using a small program that shows the normal's z
 * as red. Creating answers 0 unless an upload was refused, while drawing answers 1 only when a
 * buffer was drawn, so a caller learns from the draw whether it must draw the face itself.
 */
#include "PkDi/FaceVBO.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/module.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl_fixture.h"
#include "host_fixture.h"
#include "vbo/vbo_gl.h"
#include "test_program.h"
#include "vbo_names.h"

namespace {

// Collects what the library logs; text is appended, so it is cleared before a step whose message
// matters.
std::string gDebug;
void captureDebug(const char* text) { gDebug += text; }

// The library started as a host starts it, and a unit square.
class FaceBuffers : public vbotest::HostGl {
protected:
    void SetUp() override {
        HostGl::SetUp();
        // A unit square as a strip, with normals and texture coordinates.
        rec_.kind = 1;
        rec_.count = 1;
        rec_.vertCount = 4;
        // The record points into the fixture's own arrays. A test that exchanges a pointer must
        // keep its array alive until its last draw.
        rec_.index = reinterpret_cast<const u32*>(runs_);
        rec_.verts = pos_;
        rec_.normals = nrm_;
        PkDi::setDebugSink(captureDebug);
        gDebug.clear();
    }
    void TearDown() override {
        PkDi::setDebugSink(nullptr);
        // Drops refusals that a test asked for but did not use up, which would otherwise hit the
        // first uploads of the next test.
        diVBOUploadFailNext(0);
        HostGl::TearDown();
    }
    static int liveNames() { return vbotest::liveBufferNames(); }

    // A row is 64 pixels long, the width of the viewport set by NormalProgramInUse.
    static disptest::Rgba readPixelOf(const std::vector<disptest::Rgba>& px, int x, int y) { return px[y * 64 + x]; }

    DtriSet rec_{};
    const i32 runs_[5] = {4, 0, 1, 2, 3};
    const float pos_[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const float nrm_[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
};

TEST_F(FaceBuffers, AHandleIsBuiltOnceAndDrawnByHandle) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    EXPECT_EQ(diVBOFace_Draw(-3), 0) << "nothing stored yet";
    EXPECT_EQ(diVBOFace_Create(-3, &rec_), 0);
    EXPECT_EQ(liveNames(), before + 2) << "a vertex and an index buffer";
    // A handle keeps its first buffer: to store a changed record under the same handle, delete it
    // first. Creating under a document id replaces the old buffer instead.
    EXPECT_EQ(diVBOFace_Create(-3, &rec_), 0);
    EXPECT_EQ(liveNames(), before + 2) << "the second create draws the stored buffer";
    EXPECT_EQ(diVBOFace_Draw(-3), 1);
    EXPECT_EQ(diVBOFace_Draw(5), 0) << "handles are negative";
    _Dlimit3 lim{};
    ASSERT_EQ(diVBOFace_Limits(-3, &lim), 1);
    EXPECT_EQ(lim.xmax, 1.0f);
    diVBOFace_Delete(-3);
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOFace_Draw(-3), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FaceBuffers, WithoutAContextHandleNothingIsBuiltOrDrawn) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // Stored while the context handle still exists, so the refusal below is not merely for want of
    // a buffer.
    diVBOFace_Create(-4, &rec_);
    delete ctx_;
    // Cleared so that the base fixture's TearDown is not left with a dangling pointer.
    ctx_ = nullptr;
    // Counted after the deletion, since that may release names itself.
    const int before = liveNames();
    EXPECT_EQ(diVBOFace_Draw(-4), 0);
    // Nothing is built, yet the answer is 0: it reports refused uploads, not whether a buffer
    // exists.
    EXPECT_EQ(diVBOFace_Create(-5, &rec_), 0);
    EXPECT_EQ(liveNames(), before);
}

TEST_F(FaceBuffers, DocumentFacesAreRegisteredReplacedAndErased) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const int before = liveNames();
    EXPECT_EQ(diVBOFaceDB_Create("", 7, &rec_), 0);
    PkDi::VertexBuffer* first = PkDi::Module::bufMan().find("", 7, PkDi::VertexBuffer::Face);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(diVBOFaceDB_Draw("", 7), 1);
    EXPECT_EQ(diVBOFaceDB_Create("", 7, &rec_), 0);
    // Two names more than at the start, not four.
    EXPECT_EQ(liveNames(), before + 2) << "the old buffer was replaced, its names released";
    EXPECT_EQ(PkDi::Module::bufMan().size(), 1u);
    const float thk[4] = {1, 2, 3, 4};
    diVBOFaceDB_Add_VtxAtThk("", 7, 4, thk);
    // Looked up again, because the buffer first points to was replaced by the second create.
    auto* face = static_cast<PkDi::FaceVBO*>(PkDi::Module::bufMan().find("", 7, PkDi::VertexBuffer::Face));
    ASSERT_NE(face->thicknessBuffer(), nullptr);
    // There must be one value for each of the four vertices. With 3 the buffer made before is
    // dropped while the flag stays at 1; only the remove call sets it back to 0.
    diVBOFaceDB_Add_VtxAtThk("", 7, 3, thk);
    EXPECT_EQ(face->thicknessBuffer(), nullptr) << "a count that is not the vertex count";
    EXPECT_EQ(face->thicknessFlag(), 1);
    diVBOFaceDB_Remove_VtxAtThk("", 7);
    EXPECT_EQ(face->thicknessFlag(), 0);
    EXPECT_TRUE(diVBOFaceDB_Delete("", 7));
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOFaceDB_Draw("", 7), 0);
}

TEST_F(FaceBuffers, ARefusedUploadIsReportedAndStoresNothing) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    ASSERT_EQ(diVBOFaceDB_Create("doc", 9, &rec_), 0);
    // Counted with document face 9 stored. Its two names go when the replacement fails, hence the
    // minus 2 below.
    const int before = liveNames();
    diVBOUploadFailNext(1);
    gDebug.clear();
    EXPECT_EQ(diVBOFaceDB_Create("doc", 9, &rec_), 1);
    EXPECT_NE(gDebug.find("vbo upload : the buffer could not be made"), std::string::npos) << gDebug;
    EXPECT_EQ(PkDi::Module::bufMan().find("doc", 9, PkDi::VertexBuffer::Face), nullptr) << "the old one dropped";
    EXPECT_EQ(liveNames(), before - 2) << "no name left behind";
    diVBOUploadFailNext(2);
    EXPECT_EQ(diVBOFace_Create(-6, &rec_), 1);
    EXPECT_EQ(diVBOFace_Draw(-6), 0) << "the caller draws immediately";
    EXPECT_EQ(liveNames(), before - 2);
}

TEST_F(FaceBuffers, ImmediateNormalsAlsoFeedAttributeOneWhereShadersReadIt) {
    // A marker that no unit normal could give, so an untouched attribute can be told from a fed
    // one.
    glVertexAttrib3f(1, 5, 5, 5);
    // Only the last normal differs, because GL keeps the value of the last vertex as the current
    // one.
    const float n[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0.6f, 0, 0.8f};
    rec_.normals = n;
    diGLDevTriStrip3(0, 0, &rec_);
    GLfloat a[4] = {0, 0, 0, 0};
    glGetVertexAttribfv(1, GL_CURRENT_VERTEX_ATTRIB, a);
    if (LgVBODisp && LgDisplayLevel >= 21)
        EXPECT_EQ((std::vector<float>{a[0], a[1], a[2]}), (std::vector<float>{0.6f, 0, 0.8f})) << "the last normal";
    else
        EXPECT_EQ((std::vector<float>{a[0], a[1], a[2]}), (std::vector<float>{5, 5, 5})) << "untouched below 21";
}

// A program of the test's own with the buffers' attribute locations: red by the normal's z.
GLuint normalProgram() {
    // Subtracting 0.5 puts the unit square at -0.5 to 0.5, which is pixels 16 to 48 of a 64 pixel
    // viewport. A normal with z = 1 gives red 255.
    return vbotest::testProgram(
        "#version 120\nattribute vec3 qmaPosition; attribute vec3 qmaNormal; varying float z;\n"
        "void main() { z = qmaNormal.z; gl_Position = vec4(qmaPosition - 0.5, 1.0); }\n",
        "#version 120\nvarying float z; void main() { gl_FragColor = vec4(z, 0.0, 0.0, 1.0); }\n",
        {{0, "qmaPosition"}, {1, "qmaNormal"}});
}

// That program in use for the life of the object, as the program the buffers keep in use,
// over a 64 x 64 viewport without depth test; the one before is put back at the end.
class NormalProgramInUse {
public:
    NormalProgramInUse() : prog_(normalProgram()), active_(LgDspShdrActiveId) {
        glUseProgram(prog_);
        // The library goes by this id, so it has to name the same program that GL has in use.
        LgDspShdrActiveId = prog_;
        glViewport(0, 0, 64, 64);
        glDisable(GL_DEPTH_TEST);
    }
    ~NormalProgramInUse() {
        LgDspShdrActiveId = active_;
        // Taken out of use first, since GL puts off deleting a program that is current.
        glUseProgram(0);
        glDeleteProgram(prog_);
    }
    // A copy would delete the program a second time.
    NormalProgramInUse(const NormalProgramInUse&) = delete;
    NormalProgramInUse& operator=(const NormalProgramInUse&) = delete;
    bool ok() const { return prog_ != 0; }

private:
    GLuint prog_;
    u32 active_;
};

TEST_F(FaceBuffers, BufferAndImmediateDrawTheSamePixels) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    std::vector<disptest::Rgba> immediate, buffered;
    {
        NormalProgramInUse prog;
        ASSERT_TRUE(prog.ok());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        diGLDevTriStrip3(0, 0, &rec_);
        immediate = pixels();
        glClear(GL_COLOR_BUFFER_BIT);
        LgDspSetup.setupFace();
        // The handle decides the way: 0 above drew immediately, a negative one builds a buffer and
        // draws from it.
        diGLDevTriStrip3(0, -3, &rec_);   // built and drawn from the buffer
        buffered = pixels();
        LgDspSetup.setupWire();
    }
    // Pixel 16 has its centre at 16.5, just inside the square; pixel 48 has it at 48.5, just
    // outside.
    EXPECT_EQ(readPixelOf(immediate, 16, 16), disptest::rgba(255, 0, 0)) << "attribute 1 fed in immediate mode";
    EXPECT_EQ(readPixelOf(immediate, 48, 48), disptest::rgba(0, 0, 0));
    EXPECT_TRUE(immediate == buffered);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A record of doubles is built as its single-precision twin, by handle and by document id:
// the normals lean differently at each corner, so that both positions and normals show.
TEST_F(FaceBuffers, ADoubleRecordDrawsAsItsSinglePrecisionTwin) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const float nrm[12] = {0, 0.6f, 0.8f, 0, 0, 1, 0.8f, 0, 0.6f, 0, 0.8f, 0.2f};
    // Each float fits exactly into a double and back, so the two pictures can be compared for
    // equality and not just for likeness.
    const std::vector<double> posD(pos_, pos_ + 12), nrmD(nrm, nrm + 12);
    DtriSet single = rec_;
    single.normals = nrm;
    DtriSet twin = single;
    twin.kind = 2;
    twin.verts = posD.data();
    twin.normals = nrmD.data();
    struct Builder {
        const char* name;
        void (*build)(const DtriSet*);   // builds, and so draws once
        void (*drop)();
    };
    const Builder builders[] = {
        {"by handle", [](const DtriSet* r) { diVBOFace_Create(-3, r); }, [] { diVBOFace_Delete(-3); }},
        {"by document id", [](const DtriSet* r) { diVBOFaceDB_Create("", 7, r); }, [] { diVBOFaceDB_Delete("", 7); }},
    };
    NormalProgramInUse prog;
    ASSERT_TRUE(prog.ok());
    glClearColor(0, 0, 0, 1);
    LgDspSetup.setupFace();
    for (const Builder& b : builders) {
        auto drawn = [&](const DtriSet* r) {
            glClear(GL_COLOR_BUFFER_BIT);
            b.build(r);
            // Dropped after each build, because a second create by handle would draw the stored
            // single-precision buffer and never read the doubles. The pixels are already drawn, so
            // they can be read afterwards.
            b.drop();
            return pixels();
        };
        const std::vector<disptest::Rgba> want = drawn(&single);
        // The background has red 0, so this rules out two blank pictures comparing equal.
        EXPECT_GT(readPixelOf(want, 24, 24).r, 100) << b.name;
        EXPECT_TRUE(drawn(&twin) == want) << b.name;
    }
    LgDspSetup.setupWire();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The host's next draw from client memory after a buffer draw: vertices and indices are read from
// its own arrays, not as offsets into a buffer left bound.
TEST_F(FaceBuffers, AfterABufferDrawClientMemoryArraysAreReadFromMemory) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    NormalProgramInUse prog;
    ASSERT_TRUE(prog.ok());
    LgDspSetup.setupFace();
    ASSERT_EQ(diVBOFace_Create(-3, &rec_), 0);
    ASSERT_EQ(diVBOFace_Draw(-3), 1);
    LgDspSetup.setupWire();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const GLuint idx[4] = {0, 1, 2, 3};
    // No array is enabled for attribute 1 here, so this one value serves every vertex and the
    // square comes out fully red.
    glVertexAttrib3f(1, 0, 0, 1);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, pos_);
    // With a buffer still bound, GL would take pos_ or idx as an offset into it and the square
    // would not appear.
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT, idx);
    glDisableVertexAttribArray(0);
    const std::vector<disptest::Rgba> px = pixels();
    diVBOFace_Delete(-3);
    glGetError();
    EXPECT_EQ(readPixelOf(px, 16, 16), disptest::rgba(255, 0, 0)) << "the client square drawn";
}

TEST_F(FaceBuffers, AtLowLevelsNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = liveNames();
    // Having no buffers is not a failure, so creating answers 0 here too; it is the draw's 0 that
    // sends the caller to immediate mode.
    EXPECT_EQ(diVBOFaceDB_Create("", 7, &rec_), 0);
    diVBOFace_Create(-3, &rec_);
    EXPECT_EQ(diVBOFace_Draw(-3), 0);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
