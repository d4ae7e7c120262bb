/*
 * Builds part face buffers from a small part and checks how they are made, replaced, deleted and
 * drawn. diVBOBrepFace_Add collects faces in groups; diVBOBrepFace_Create turns them into one
 * buffer object under a document name and number, draws it once and discards the groups;
 * diVBOBrepFace_Draw shows it again. What a draw does depends on global state: the pass settings
 * in pub, the host's slots and the display switches. The tests set these, compare pixels or read a
 * recording of the draw, and the fixture puts most of them back.
 */
#include "PkDi/PartFaceVBO.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/glscreen.h"
#include "disp/module.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "disp/vbo_partface.h"
#include "full_view.h"
#include "gl_fixture.h"
#include "norx_base.h"
#include "vbo/vbo_gl.h"
#include "vbo_names.h"
#include "wire_fixture.h"
#include "white_light.h"

namespace {

using disptest::Rgba;

// A square face from (x0, y0) to (x1, y1) at z = 0 as one strip, facing +z (or -z when back).
struct Face {
    std::vector<i32> runs{4, 0, 1, 2, 3};
    std::vector<float> pos, nrm, tex;
    DtriSet rec{};
    Face(float x0, float y0, float x1, float y1, _Dcolor front, bool back = false, bool textured = false) {
        // Swapping the x ends turns the strip's winding round, so the face looks to -z in its
        // geometry as well as in its normals.
        if (back) std::swap(x0, x1);
        pos = {x0, y0, 0, x1, y0, 0, x0, y1, 0, x1, y1, 0};
        const float nz = back ? -1.0f : 1.0f;
        nrm = {0, 0, nz, 0, 0, nz, 0, 0, nz, 0, 0, nz};
        rec.kind = 1;
        rec.count = 1;
        rec.vertCount = 4;
        rec.at.diffuse = 100;
        rec.at.shininess = 10;
        rec.at.front = front;
        // Magenta differs from the front colours in use, so a back colour taken from the record
        // would show.
        rec.at.back = {255, 0, 255};
        rec.at.specColor = {255, 255, 255};
        if (textured) {
            tex = {0, 0, 1, 0, 0, 1, 1, 1};
            rec.texKind = 2;
        }
        // rec points into this object's own vectors. They must outlive each use of rec, and a
        // copied Face still points at the vectors of the one it was copied from.
        rec.index = reinterpret_cast<const u32*>(runs.data());
        rec.verts = pos.data();
        rec.normals = nrm.data();
        rec.texCoords = tex.empty() ? nullptr : tex.data();
    }
};

// What the draw did: the device's attribute calls, the draws with the program in use at each,
// and application function 230.
struct Recording {
    std::vector<DfaceDspAt> faceAts;
    std::vector<DwireAt> wires;
    std::vector<GLuint> drawPrograms;
    std::vector<GLsizei> drawCounts;
    int fn230 = 0;
    // -1 stands for "not called"; the expected argument is 2.
    int fn230Arg = -1;
};
Recording gRec;
// The device's real entries, saved by SetUp. The recorders pass on to them, and TearDown puts them
// back.
i32 (*gFaceAt)(const DfaceDspAt*) = nullptr;
i32 (*gAttrib)(const DwireAt*) = nullptr;
decltype(epoxy_glDrawElements) gDrawElements = nullptr;

// Notes the record and then calls the real entry, so the picture is the same as without recording.
i32 recordFaceAt(const DfaceDspAt* a) {
    gRec.faceAts.push_back(*a);
    return gFaceAt ? gFaceAt(a) : 0;
}
i32 recordAttrib(const DwireAt* w) {
    gRec.wires.push_back(*w);
    return gAttrib ? gAttrib(w) : 0;
}
// Asks GL for the program at the moment of the draw, because a draw may change shaders between
// groups. The signature needs epoxy's calling convention, as the function takes the place of
// epoxy's own pointer.
void EPOXY_CALLSPEC recordDraw(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    GLint p = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &p);
    gRec.drawPrograms.push_back(static_cast<GLuint>(p));
    gRec.drawCounts.push_back(count);
    gDrawElements(mode, count, type, indices);
}
int hostHilite(int arg) {
    ++gRec.fn230;
    gRec.fn230Arg = arg;
    return 0;
}

// A host material drawing green; its uniform step can fail.
class GreenMaterial : public PkDi::Material {
public:
    explicit GreenMaterial(bool fails, int override) : fails_(fails), override_(override) {
        Init(0, "TestMaterial");
    }
    // Throwing here lets a test break a draw in the middle of switching to the material.
    void AddUniValues() override {
        if (fails_) throw std::runtime_error("material failed");
        AddUniValue("qmuMatColor", _Dcolorf{0, 1, 0});
        AddUniValue("qmuMatIndex", Idx());
    }
    std::vector<int> GetUtilModules() const override { return {}; }
    int GetLightModel() const override { return -1; }
    PkDi::Material* Clone() const override { return new GreenMaterial(*this); }
    // With 1 the material brings its own colour, and the draw sends no face record for the group.
    int OverrideColor() override { return override_; }

private:
    bool fails_;
    int override_;
};

// Says yes to mode 1 alone, so one kind of analysis shading is on and the others are off.
i32 curvatureOn(i32 mode) { return mode == 1 ? 1 : 0; }
i32 analysisFails(i32) { throw std::runtime_error("host query failed"); }

// Orange has more red than blue and the blue has it the other way round, so comparing two channels
// tells which face a pixel shows, whatever the lighting.
constexpr _Dcolor kOrange{230, 120, 30};
constexpr _Dcolor kBlue{30, 120, 230};
constexpr _Dcolor kOverride{10, 200, 10};

// The library started on a 64 x 64 window as a host starts it, with one view of 8 x 8 world
// units, a light, and the device's attribute entries recorded.
class PartFaces : public wiretest::WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        // Undone in TearDown, before the base fixture goes.
        glDisableClientState(GL_VERTEX_ARRAY);
        disptest::fullView(pub, 64, 64, 8.0f);
        diViewSetPipe();
        diGLDevViewSetup();
        diGLDevSetLight(0, &disptest::soleWhiteLight(pub, -0.3f, 0.0f, -1.0f));
        // The recorders are installed after the view and the light are set up, so nothing those
        // steps send gets into the recording.
        gRec = Recording{};
        gFaceAt = pub->dev.dev.devSetFaceAttrib;
        gAttrib = pub->dev.dev.devSetAttrib;
        pub->dev.dev.devSetFaceAttrib = recordFaceAt;
        pub->dev.dev.devSetAttrib = recordAttrib;
        // Just the attributes are kept; the temporary face and the vectors its record points to
        // are gone after this statement.
        override_ = Face(0, 0, 1, 1, kOverride).rec.at;
        LgDspPtrs.dspOverrideFace = &override_;
        // The slots point at members of the fixture, so a test changes the host's answer by
        // assigning to slot31_, slot32_ or slot34_.
        LgDspPtrs.dspHostMode = &slot31_;
        LgDspPtrs.dspHiliteStyle = &slot32_;
        LgDspPtrs.dspOverrideFlag = &slot34_;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        // epoxy's function pointer is shared by the whole process. A test that ends early while
        // recording would leave the wrapper in place for the next one.
        stopRecordingDraws();
        NxAppBase::instance()->setFunction(230, nullptr);
        diVBOBrepFace_Clear();
        pub->dev.dev.devSetFaceAttrib = gFaceAt;
        pub->dev.dev.devSetAttrib = gAttrib;
        pub->faceDraw = DspFaceDrawVars{};
        LgVisualEnv.sw[kVisMaterialDisp] = 0;
        LgVisualEnv.sw[kVisDecalDisp] = 0;
        LgHilightMode = 0;
        LgVUseFrontColor = 1;
        LgVBOPartDisp = 1;
        diShdrOff();
        glEnableClientState(GL_VERTEX_ARRAY);
        WireGl::TearDown();
    }
    // The left face orange, the right one blue with texture coordinates.
    void addPart(i32 matId = 0, i32 decal = 0, u8 rightTransparency = 0) {
        // The faces leave a gap from x -1 to 1. The right one has texture coordinates and the left
        // one none, which is enough to give the part two groups even when both are opaque.
        Face a(-6, -6, -1, 6, kOrange);
        Face b(1, -6, 6, 6, kBlue, false, true);
        b.rec.at.transparency = rightTransparency;
        diVBOBrepFace_Add(0, matId, decal, 0, "doc", &a.rec);
        diVBOBrepFace_Add(0, matId, decal, 0, "doc", &b.rec);
    }
    PkDi::PartFaceVBO* part(i32 id = 5) {
        // The cast relies on the kind in the lookup: what is found under PartFace is a
        // PartFaceVBO.
        return static_cast<PkDi::PartFaceVBO*>(PkDi::Module::bufMan().find("doc", id, PkDi::VertexBuffer::PartFace));
    }
    static void recordDraws() {
        // The first call resolves the entry point, so the wrapper stays in place after it.
        glDrawElements(GL_TRIANGLES, 0, GL_UNSIGNED_INT, nullptr);
        gDrawElements = epoxy_glDrawElements;
        epoxy_glDrawElements = recordDraw;
    }
    static void stopRecordingDraws() {
        // May be called when nothing is being recorded; the null check makes a second call do
        // nothing.
        if (gDrawElements) epoxy_glDrawElements = gDrawElements;
        gDrawElements = nullptr;
    }
    // Switches the shader on for a moment to learn its program name, then off, so the caller
    // starts without a shader.
    static GLuint programOf(PkDi::LeShaderType kind) {
        diShdrOn(kind);
        const GLuint p = LgDspShdrActiveId;
        diShdrOff();
        return p;
    }
    // Pixels lie row by row, 64 to a row: (16, 32) is entry 32 x 64 + 16 = 2064.
    static Rgba at(const std::vector<Rgba>& px, int x, int y) { return px[static_cast<size_t>(y * 64 + x)]; }

    DfaceDspAt override_{};
    i32 slot31_ = 0, slot32_ = 0, slot34_ = 0;
};

TEST_F(PartFaces, CreateBuildsOneBufferOfTwoNamesAGroupAndDiscardsTheGroups) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // Create answers 0 for success and 1 when nothing was made, whereas Draw answers 1 for drawn
    // and 0 for not.
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1) << "no faces added";
    EXPECT_EQ(part(), nullptr);
    const int before = vbotest::liveBufferNames();
    addPart(0, 0, 40);
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    PkDi::PartFaceVBO* vb = part();
    ASSERT_NE(vb, nullptr);
    EXPECT_EQ(vb->type(), PkDi::VertexBuffer::PartFace);
    ASSERT_EQ(vb->groups(), 2) << "the transparent face has its own group";
    // The names run vertex, index, vertex, index, so the second group's vertex name follows the
    // first group's index name.
    EXPECT_EQ(vb->vertexName(1), vb->indexName(0) + 1) << "names made together";
    EXPECT_EQ(vb->indexCount(0), 6);
    EXPECT_EQ(vb->textureDimension(1), 2);
    EXPECT_EQ(vb->transparent(), 1);
    ASSERT_NE(vb->texture(), nullptr);
    EXPECT_EQ(vb->texture()->name(0), 0u);
    EXPECT_NE(vb->texture()->name(1), 0u);
    // Two groups with two names each, and one for the right face's coordinates: 2 x 2 + 1 = 5.
    EXPECT_EQ(vbotest::liveBufferNames(), before + 5) << "two a group and the texture coordinates";
    EXPECT_EQ(pub->faceDraw.vboFacesDrawn, 1) << "drawn once at creation";
    EXPECT_EQ(vb->limits().xmin, -6.0f);
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1) << "the groups went with the first create";

    const Face single(-6, -6, -1, 6, kOrange);
    diVBOBrepFace_Add(0, 0, 0, 0, "doc", &single.rec);
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    EXPECT_EQ(part()->groups(), 1) << "a second part replaces the first";
    // The count is taken against the start, so it also shows that the first part's five names were
    // released.
    EXPECT_EQ(vbotest::liveBufferNames(), before + 2) << "no texture name for a group without coordinates";

    EXPECT_TRUE(diVBOBrepFace_Delete("doc", 5));
    EXPECT_EQ(part(), nullptr);
    EXPECT_EQ(vbotest::liveBufferNames(), before);
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 0);
}

TEST_F(PartFaces, ARefusedUploadMakesNothingAndTurnsPartBuffersOff) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    const int before = vbotest::liveBufferNames();
    // 1 refuses the first upload and lets the rest through; 100 is more than the five uploads of a
    // part, so it refuses them all. Both must end the same way.
    for (int fail : {1, 100}) {
        // The part's first upload fails, or every one.
        addPart();
        // The previous round's failure switched part buffers off, so the switch is set again
        // before the next try.
        LgVBOPartDisp = 1;
        diVBOUploadFailNext(fail);
        EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1);
        // Drops what is left of the 100 refusals, which would otherwise reach later uploads.
        diVBOUploadFailNext(0);
        EXPECT_EQ(LgVBOPartDisp, 0) << "the host draws parts immediately";
        EXPECT_EQ(part(), nullptr) << "the old buffer no longer shows the part";
        // The old part's five names go in the first round. The second round starts without a part
        // and must come out at the same count.
        EXPECT_EQ(vbotest::liveBufferNames(), before - 5) << "every name given back, the old part's too";
        EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1) << "the groups are gone";
    }
}

TEST_F(PartFaces, BrepDeleteErasesTheEdgesTheFacesAndTheShadedEdgesOfThePart) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    ASSERT_EQ(diVBOBrepEdge_Create("doc", 5), 0);
    ASSERT_EQ(diVBOBrepShEdge_Create("doc", 5), 0);
    const Face single(0, 0, 1, 1, kBlue);
    ASSERT_EQ(diVBOFaceDB_Create("doc", 5, &single.rec), 0);
    // These faces are added but not yet made into a buffer, so a delete that looked at finished
    // buffers alone would leave them for the next Create.
    addPart();   // groups being added are discarded too
    EXPECT_TRUE(diVBOBrep_Delete("doc", 5));
    PkDi::BufferManager& m = PkDi::Module::bufMan();
    EXPECT_EQ(m.find("doc", 5, PkDi::VertexBuffer::PartFace), nullptr);
    EXPECT_EQ(m.find("doc", 5, PkDi::VertexBuffer::EdgeSet), nullptr);
    EXPECT_EQ(m.find("doc", 5, PkDi::VertexBuffer::ShEdgeSet), nullptr);
    EXPECT_NE(m.find("doc", 5, PkDi::VertexBuffer::Face), nullptr) << "other kinds stay";
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1);
    // Without a document name there is nothing to delete, and the answer is false.
    EXPECT_FALSE(diVBOBrep_Delete(nullptr, 5));
}

TEST_F(PartFaces, ClearingTheDocumentDiscardsTheGroups) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    // Clearing must reach the collected groups too. Were they kept, the next Create would build
    // faces of a document that has been cleared.
    diVBOClearFile("doc");
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1);
    addPart();
    diVBOClear();
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1);
}

TEST_F(PartFaces, AtTheFixedFunctionLevelsNothingIsMade) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    const int before = vbotest::liveBufferNames();
    addPart();
    EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 1);
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 0);
    EXPECT_EQ(vbotest::liveBufferNames(), before);
}

TEST_F(PartFaces, TheBufferDrawsThePixelsOfTheSameFacesDrawnImmediately) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    diDrawSetupFaceOpaque();

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each f is a copy whose rec points into the vectors of the list's element. That works because
    // the list lives until the loop ends and the body changes nothing but attributes.
    for (Face f : {Face(-6, -6, -1, 6, kOrange), Face(1, -6, 6, 6, kBlue, false, true)}) {
        // The buffer draw gives the back the front colour while LgVUseFrontColor is 1, so the
        // immediate faces need the same for the pixels to agree.
        f.rec.at.back = f.rec.at.front;
        // Calls the saved entry directly; going through the device would reach the recorder.
        gFaceAt(&f.rec.at);
        diShdrOn(PkDi::LeShaderType::Face);
        diGLDevTriStrip3(0, 0, &f.rec);
    }
    diShdrOff();
    glFinish();
    const std::vector<Rgba> immediate = pixels();

    // Wipes the immediate picture so that the second set of pixels comes from the buffer alone.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1);
    GLint texOn = 0, texBuffer = 0;
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &texOn);
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &texBuffer);
    EXPECT_EQ(texOn, GL_TRUE) << "the textured group, drawn last, feeds its coordinates";
    EXPECT_EQ(static_cast<GLuint>(texBuffer), part()->texture()->name(1));
    diShdrOff();
    glFinish();
    const std::vector<Rgba> buffered = pixels();

    const Rgba left = at(immediate, 16, 32), right = at(immediate, 48, 32);
    EXPECT_GT(left.r, left.b) << left;
    EXPECT_GT(right.b, right.r) << right;
    EXPECT_EQ(at(immediate, 32, 32), disptest::rgba(0, 0, 0)) << "the gap between the faces";
    int differ = 0;
    // A difference of up to 1 is let through between the two ways of drawing.
    for (size_t i = 0; i < immediate.size(); ++i) differ += !disptest::near(immediate[i], buffered[i], 1);
    EXPECT_EQ(differ, 0) << "buffer " << at(buffered, 16, 32) << " " << at(buffered, 48, 32);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A part whose faces come in doubles is built as its single-precision twin; the normals lean,
// so that the light shows what they became.
TEST_F(PartFaces, ADoublePartDrawsAsItsSinglePrecisionTwin) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    diDrawSetupFaceOpaque();
    // Builds, draws and deletes one part and returns its pixels. Deleting it keeps the two runs
    // apart, so the second can't show the first one's buffer.
    auto drawnPart = [&](bool doubles) {
        Face a(-6, -6, -1, 6, kOrange), b(1, -6, 6, 6, kBlue);
        std::vector<double> posD[2], nrmD[2];
        int k = 0;
        for (Face* f : {&a, &b}) {
            // All four normals have length 1, for example 0.36 + 0.64 = 1, but lean in different
            // directions. A wrong conversion would change the shading.
            f->nrm = {0.6f, 0, 0.8f, 0, 0, 1, 0, 0.6f, 0.8f, -0.6f, 0, 0.8f};
            f->rec.normals = f->nrm.data();
            // The doubles are made from the floats and hold exactly the same values. This is why
            // the comparison at the end allows no difference at all.
            posD[k].assign(f->pos.begin(), f->pos.end());
            nrmD[k].assign(f->nrm.begin(), f->nrm.end());
            if (doubles) {
                // Kind 2 declares positions and normals as doubles; the pointers must be changed
                // with it, since the kind decides how they are read.
                f->rec.kind = 2;
                f->rec.verts = posD[k].data();
                f->rec.normals = nrmD[k].data();
            }
            diVBOBrepFace_Add(0, 0, 0, 0, "doc", &f->rec);
            ++k;
        }
        EXPECT_EQ(diVBOBrepFace_Create("doc", 5), 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1);
        diShdrOff();
        glFinish();
        EXPECT_TRUE(diVBOBrepFace_Delete("doc", 5));
        return pixels();
    };
    const std::vector<Rgba> want = drawnPart(false);
    EXPECT_GT(at(want, 16, 32).r, at(want, 16, 32).b) << at(want, 16, 32);
    EXPECT_GT(at(want, 48, 32).b, at(want, 48, 32).r) << at(want, 48, 32);
    const std::vector<Rgba> got = drawnPart(true);
    int differ = 0;
    for (size_t i = 0; i < want.size(); ++i) differ += got[i] != want[i];
    EXPECT_EQ(differ, 0) << at(got, 16, 32) << " " << at(got, 48, 32);
}

TEST_F(PartFaces, TheOpaquePassCullsAnOpaqueOneSidedBackFace) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    struct Case {
        const char* name;
        u8 twoSided, transparency;
        i32 opacity, cullOff;
        bool culled;
    };
    const Case cases[] = {{"one-sided", 0, 0, 100, 0, true},
                          {"two-sided", 1, 0, 100, 0, false},
                          {"faded faces", 0, 0, 60, 0, false},
                          {"culling off", 0, 0, 100, 1, false}};
    for (const Case& c : cases) {
        // The square covers the middle of the window and faces away from the viewer, so pixel (32,
        // 32) is black exactly when the face was culled.
        Face back(-6, -6, 6, 6, kOrange, true);
        // Culling takes an opaque one-sided face, full face opacity and culling left on. Each row
        // after the first breaks one of these: two-sided, opacity 60, or cullOff.
        back.rec.at.twoSided = c.twoSided;
        back.rec.at.transparency = c.transparency;
        diVBOBrepFace_Add(0, 0, 0, 0, "doc", &back.rec);
        ASSERT_EQ(diVBOBrepFace_Create("doc", 6), 0);
        diDrawSetupFaceOpaque();
        pub->faceDraw.faceOpacity = c.opacity;
        pub->faceDraw.cullOff = c.cullOff;
        // Create has already drawn the part once, so the picture must be cleared before the draw
        // that counts.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_EQ(diVBOBrepFace_Draw("doc", 6), 1);
        diShdrOff();
        const Rgba mid = pixel(32, 32);
        if (c.culled)
            EXPECT_EQ(mid, disptest::rgba(0, 0, 0)) << c.name;
        else
            EXPECT_NE(mid, disptest::rgba(0, 0, 0)) << c.name;
        // Puts opacity and culling back, so that the next case's Create doesn't draw with this
        // one's values.
        pub->faceDraw = DspFaceDrawVars{};
    }
}

// ---------------------------------------------------------------------------------------------
// What each draw decides, against a recording.

enum Prog { kNone, kFace, kHilite, kPreHilite, kOther };

// One row sets the pass, highlight, override and host slots and lists what the draw must do: calls
// to function 230, draws, face records, wire records and the program in use.
struct DrawCase {
    const char* name;
    u8 hilite;
    i32 slot31, slot32, slot34;
    u8 overrideFaceAt;
    i32 hilightMode;
    i32 preset;   // 1 opaque faces, 3 all faces, 13 silhouettes
    i32 style;
    u8 rightTransparency;
    // Expected.
    int fn230;
    int draws;
    int faceAts;
    int wires;
    Prog prog;
};

class DrawDecisions : public PartFaces, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawDecisions, Recorded) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const DrawCase& k = GetParam();
    // The program names are fetched before the part is made and before recording starts, so
    // switching these shaders on and off leaves no trace in the results.
    const GLuint face = programOf(PkDi::LeShaderType::Face);
    const GLuint hi = programOf(PkDi::LeShaderType::FaceHilight);
    const GLuint pre = programOf(PkDi::LeShaderType::FacePreHilight);
    addPart(0, 0, k.rightTransparency);
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    NxAppBase::instance()->setFunction(230, hostHilite);
    if (k.preset == 1) diDrawSetupFaceOpaque();
    if (k.preset == 3) diDrawSetupFaceAll();
    if (k.preset == 13) diDrawSetupFaceSilhouettes();
    // No shader is left on, so a program seen at a draw was chosen by the draw itself.
    diShdrOff();
    pub->faceDraw.hilite = k.hilite;
    pub->faceDraw.overrideFaceAt = k.overrideFaceAt;
    pub->faceDispMode = k.style;
    slot31_ = k.slot31;
    slot32_ = k.slot32;
    slot34_ = k.slot34;
    LgHilightMode = k.hilightMode;
    // Creation has sent records of its own, so the recording starts again from here.
    gRec = Recording{};
    recordDraws();
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1);
    stopRecordingDraws();
    diShdrOff();
    EXPECT_EQ(gRec.fn230, k.fn230);
    if (k.fn230) {
        EXPECT_EQ(gRec.fn230Arg, 2);
    }
    EXPECT_EQ(gRec.drawPrograms.size(), static_cast<size_t>(k.draws));
    EXPECT_EQ(gRec.faceAts.size(), static_cast<size_t>(k.faceAts));
    EXPECT_EQ(gRec.wires.size(), static_cast<size_t>(k.wires));
    // A row without draws has nothing to compare here, so its program entry isn't tested.
    for (GLuint p : gRec.drawPrograms) {
        const Prog got = p == 0 ? kNone : p == face ? kFace : p == hi ? kHilite : p == pre ? kPreHilite : kOther;
        EXPECT_EQ(got, k.prog);
    }
    // Holds in every row, also where the highlight was handed to function 230 or the draw was left
    // out.
    EXPECT_EQ(pub->faceDraw.vboFacesDrawn, 1);
}

// With hilite set and slot 31 at 9, the styles 2 and 3 in slot 32 go to function 230 and nothing
// is drawn, while style 5 draws both groups with the highlight shader. In transparentSkipped the
// right face has transparency 40, so the opaque pass draws the left group alone: 1 draw, 1 record.
// With slot 31 at 9 the same part draws both.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawDecisions,
    ::testing::Values(
        //       name                    hl  31  32 34 ovr hm pre st trR  fn dr fa wi prog
        DrawCase{"plain",                 0, 0,  0, 0, 0, 0, 1, 4, 0,   0, 2, 2, 0, kFace},
        DrawCase{"hostHilite",            1, 9,  2, 0, 0, 0, 1, 4, 0,   1, 0, 0, 0, kFace},
        DrawCase{"hostHiliteStyle3",      1, 9,  3, 0, 0, 0, 1, 4, 0,   1, 0, 0, 0, kFace},
        DrawCase{"hostHiliteTransparent", 1, 0, 20, 0, 0, 0, 1, 4, 40,  1, 0, 0, 0, kFace},
        DrawCase{"hiliteOtherStyle",      1, 9,  5, 0, 0, 0, 1, 4, 0,   0, 2, 2, 0, kHilite},
        DrawCase{"hiliteOpaquePart",      1, 0,  2, 0, 0, 0, 1, 4, 0,   0, 2, 2, 0, kHilite},
        DrawCase{"preHilite",             1, 0, 50, 0, 0, 0, 1, 4, 0,   0, 2, 2, 0, kPreHilite},
        DrawCase{"edgeHiliteMode",        1, 0,  0, 0, 0, 2, 1, 4, 0,   0, 0, 0, 0, kFace},
        DrawCase{"edgeHiliteSilhouette",  1, 0,  0, 0, 0, 2, 13, 4, 0,  0, 2, 0, 0, kFace},
        DrawCase{"silhouette",            0, 0,  0, 0, 0, 0, 13, 4, 0,  0, 2, 0, 2, kFace},
        DrawCase{"silhouetteOverride",    0, 0,  0, 1, 0, 0, 13, 4, 0,  0, 2, 0, 2, kFace},
        DrawCase{"allFaces",              0, 0,  0, 0, 0, 0, 3, 4, 0,   0, 2, 2, 0, kFace},
        DrawCase{"override",              0, 0,  0, 1, 1, 0, 1, 4, 0,   0, 2, 2, 0, kFace},
        DrawCase{"overrideFlagOnly",      0, 0,  0, 1, 0, 0, 1, 4, 0,   0, 2, 2, 0, kFace},
        DrawCase{"transparentSkipped",    0, 0,  0, 0, 0, 0, 1, 4, 40,  0, 1, 1, 0, kFace},
        DrawCase{"hostShowsTransparent",  0, 9,  0, 0, 0, 0, 1, 4, 40,  0, 2, 2, 0, kFace}),
    [](const ::testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

TEST_F(PartFaces, SilhouettesTakeTheFrontTheOverrideOrTheShadedEdgeColour) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    // The edge colour is read from the environment and not written into the test, so the test
    // holds for whatever colour is configured.
    u32 r = 0, g = 0, b = 0;
    LuGetEnvColor(LgShEdgColor, &r, &g, &b);
    const _Dcolor edge{static_cast<u8>(r), static_cast<u8>(g), static_cast<u8>(b)};
    struct Case {
        const char* name;
        i32 slot34, edgePass, style, shadeEdge;
        int wires;
        _Dcolor colour;
    };
    // In the edge pass no colour is sent unless the override flag is set. Style 5 and the shaded
    // edge switch each replace the front colour by the edge colour.
    const Case cases[] = {{"front", 0, 0, 4, 0, 2, kOrange},       {"override", 1, 0, 4, 0, 2, kOverride},
                          {"edge pass", 0, 1, 4, 0, 0, kOrange},   {"edge pass override", 1, 1, 4, 0, 2, kOverride},
                          {"edge style", 0, 0, 5, 0, 2, edge},     {"shaded edges", 0, 0, 4, 1, 2, edge}};
    for (const Case& c : cases) {
        diDrawSetupFaceSilhouettes();
        slot34_ = c.slot34;
        pub->faceDraw.edgePass = c.edgePass;
        pub->faceDispMode = c.style;
        LgShadeEdgeDisp = c.shadeEdge;
        gRec = Recording{};
        diVBOBrepFace_Draw("doc", 5);
        ASSERT_EQ(gRec.wires.size(), static_cast<size_t>(c.wires)) << c.name;
        // Silhouettes send wire records in place of face records.
        EXPECT_TRUE(gRec.faceAts.empty()) << c.name;
        if (c.wires) {
            // The first record belongs to the left, orange face, which is why the front case
            // expects orange. Flags, style and width must be 0.
            const DwireAt& w = gRec.wires[0];
            EXPECT_EQ((std::vector<int>{w.flags, w.red, w.green, w.blue, w.style, w.width}),
                      (std::vector<int>{0, c.colour.r, c.colour.g, c.colour.b, 0, 0}))
                << c.name;
        }
    }
    // Ends with the values the other tests expect, style 4 among them.
    LgShadeEdgeDisp = 0;
    pub->faceDraw = DspFaceDrawVars{};
    pub->faceDispMode = 4;
}

TEST_F(PartFaces, TheFaceRecordOfEachGroup) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    diDrawSetupFaceOpaque();
    // Draws the part and returns the record of the first group, the orange face. If the draw sent
    // none it returns a record of zeros, so a test for "nothing sent" must look at gRec itself.
    auto firstFace = [&]() {
        gRec = Recording{};
        diVBOBrepFace_Draw("doc", 5);
        return gRec.faceAts.empty() ? DfaceDspAt{} : gRec.faceAts[0];
    };
    DfaceDspAt f = firstFace();
    EXPECT_EQ(f.front.r, kOrange.r);
    EXPECT_EQ(f.back.r, kOrange.r) << "the back takes the front colour";
    LgVUseFrontColor = 0;
    LgVBackColor = {1, 2, 3};
    EXPECT_EQ(firstFace().back.g, 2) << "or the configured back colour";
    LgVUseFrontColor = 1;

    pub->trans.fastEcho = 1;
    pub->fastEcho.mode = 0;
    pub->fastEcho.bright = 20;
    // 230 + 20 = 250, still within the range of a byte.
    EXPECT_EQ(firstFace().front.r, kOrange.r + 20) << "fast echo brightens";
    pub->trans.fastEcho = 0;

    // The flag in slot 34 alone takes just the transparency from the override record;
    // overrideFaceAt as well takes the whole record, colours included.
    slot34_ = 1;
    pub->faceDraw.overrideFaceAt = 1;
    EXPECT_EQ(firstFace().front.g, kOverride.g) << "the override record";
    pub->faceDraw.overrideFaceAt = 0;
    EXPECT_EQ(firstFace().front.r, kOrange.r) << "its transparency only";
    // The override's 50 makes both faces transparent, and the opaque pass leaves them out. The 0
    // on the next line is the empty record; the check after it proves the skip.
    override_.transparency = 50;
    EXPECT_EQ(firstFace().transparency, 0) << "a transparent override is skipped in the opaque pass";
    EXPECT_TRUE(gRec.faceAts.empty());
    slot34_ = 0;
    override_.transparency = 0;

    // The lock keeps the attributes already set, so the draw sends no record, unless the override
    // is fully on.
    pub->faceDraw.faceAtLocked = 1;
    firstFace();
    EXPECT_TRUE(gRec.faceAts.empty()) << "locked attributes stay";
    slot34_ = 1;
    pub->faceDraw.overrideFaceAt = 1;
    EXPECT_EQ(firstFace().front.g, kOverride.g) << "unless an override is active";
    slot34_ = 0;
    pub->faceDraw = DspFaceDrawVars{};

    // Analysis together with slot 31 at 9 gives the faces the toggle's transparency of 70 in place
    // of their own.
    pub->faceDraw.analysisActive = 1;
    slot31_ = 9;
    LgToggleTransVal = 70;
    EXPECT_EQ(firstFace().transparency, 70) << "the host's transparency toggle";
    pub->faceDraw = DspFaceDrawVars{};
    slot31_ = 0;

    // The counter is set to 0 first, so the 1 afterwards must come from the suppressed draw. No
    // record is sent, yet the part counts as handled.
    pub->faceDraw.drawSuppressed = 1;
    pub->faceDraw.vboFacesDrawn = 0;
    firstFace();
    EXPECT_TRUE(gRec.faceAts.empty());
    EXPECT_EQ(pub->faceDraw.vboFacesDrawn, 1) << "suppressed, yet counted as drawn";
    pub->faceDraw.drawSuppressed = 0;

    // Each group writes its front colour to sectionColor, so the blue face, drawn last, decides
    // what is left there.
    pub->dyn.setEnabled(1);
    firstFace();
    EXPECT_EQ(pub->faceDraw.sectionColor.b, kBlue.b) << "the last group's front colour";
    pub->dyn.setEnabled(0);
}

TEST_F(PartFaces, WithoutFunction230AHandedHighlightDrawsNothing) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    diDrawSetupFaceOpaque();
    // These are the settings of the hostHilite row, but function 230 isn't set. The draw still
    // hands the highlight over and answers 1, so nothing appears.
    pub->faceDraw.hilite = 1;
    slot31_ = 9;
    slot32_ = 2;
    gRec = Recording{};
    recordDraws();
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1);
    stopRecordingDraws();
    EXPECT_TRUE(gRec.drawPrograms.empty());
}

TEST_F(PartFaces, AnalysisMaterialAndDecalSwitches) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // The material doesn't throw and brings its own colour, so a group shown with it sends no face
    // record.
    PkDi::diMaterialRegister("doc", new GreenMaterial(false, 1));
    const GLuint face = programOf(PkDi::LeShaderType::Face);
    struct Case {
        const char* name;
        i32 matId, decal, materialDisp, decalDisp, analysis, style, override;
        int faceAts;
        bool other;
    };
    // A material or decal needs both its number on the face and its display switch; analysis needs
    // analysisActive together with style 6. An override beats the material: the face shader and
    // two records come back.
    const Case cases[] = {
        {"analysis shading", 0, 0, 0, 0, 1, 6, 0, 2, true},
        {"analysis off", 0, 0, 0, 0, 0, 6, 0, 2, false},
        {"material", 7, 0, 1, 0, 0, 4, 0, 0, true},        // its own colour: no face record
        {"material display off", 7, 0, 0, 0, 0, 4, 0, 2, false},
        {"material under override", 7, 0, 1, 0, 0, 4, 1, 2, false},
        {"decal", 0, 3, 0, 1, 0, 4, 0, 2, true},
        {"decal display off", 0, 3, 0, 0, 0, 4, 0, 2, false},
    };
    for (const Case& c : cases) {
        addPart(c.matId, c.decal);
        ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
        diDrawSetupFaceOpaque();
        diShdrOff();
        LgVisualEnv.sw[kVisMaterialDisp] = static_cast<u8>(c.materialDisp);
        LgVisualEnv.sw[kVisDecalDisp] = static_cast<u8>(c.decalDisp);
        LgDspPtrs.dspAnalysisQuery = curvatureOn;
        pub->faceDraw.analysisActive = c.analysis;
        pub->faceDispMode = c.style;
        slot34_ = c.override;
        pub->faceDraw.overrideFaceAt = static_cast<u8>(c.override);
        gRec = Recording{};
        recordDraws();
        EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1) << c.name;
        stopRecordingDraws();
        ASSERT_EQ(gRec.drawPrograms.size(), 2u) << c.name;
        EXPECT_EQ(gRec.faceAts.size(), static_cast<size_t>(c.faceAts)) << c.name;
        // "Other" means some program that is neither 0 nor the plain face shader, so a draw
        // without any shader fails the case as well.
        for (GLuint p : gRec.drawPrograms) EXPECT_EQ(p != face && p != 0, c.other) << c.name;
        if (c.other) {
            // Later drawing relies on this: after a special shader the draw switches back to the
            // face shader.
            EXPECT_EQ(LgDspShdrActiveId, face) << c.name << ": the face shader back at the end";
        }
        diShdrOff();
    }
    pub->faceDispMode = 4;
}

TEST_F(PartFaces, ASwitchThatThrowsMakesTheDrawAnswerZero) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    // This material throws while its uniform values are being set. Create succeeds because the
    // material display is still off when it draws.
    PkDi::diMaterialRegister("doc", new GreenMaterial(true, 1));
    addPart(7);
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0) << "the failing switch is not reached at creation";
    diDrawSetupFaceOpaque();
    LgVisualEnv.sw[kVisMaterialDisp] = 1;
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 0) << "the material";
    LgVisualEnv.sw[kVisMaterialDisp] = 0;
    // The part must survive the failure: with the material display off the same buffer draws
    // again.
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 1);
    // Now the host's query throws, reached through analysis shading with style 6.
    pub->faceDraw.analysisActive = 1;
    pub->faceDispMode = 6;
    LgDspPtrs.dspAnalysisQuery = analysisFails;
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 0) << "the analysis";
    pub->faceDispMode = 4;
    // The array binding must be 0 after the failed draws too, since a buffer left bound would
    // change how later client-side arrays are read.
    GLint bound = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
}

TEST_F(PartFaces, TheExtentsDeviceMeasuresImmediately) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    addPart();
    ASSERT_EQ(diVBOBrepFace_Create("doc", 5), 0);
    // The device kind is shared state, so it is saved and put back directly after the draw.
    const auto saved = pub->dev.dev.kind;
    pub->dev.dev.kind = 5;   // the extents device
    // 0 is the same answer as for a part that isn't there, although this one exists.
    EXPECT_EQ(diVBOBrepFace_Draw("doc", 5), 0);
    pub->dev.dev.kind = saved;
}

}  // namespace
