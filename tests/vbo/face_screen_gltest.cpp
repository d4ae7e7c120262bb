// The screen's face entries under the face pass preset, read back as pixels: at GL levels 21
// and 32 faces with an entity id are drawn from face buffers under the library's face shader
// and look as the same record drawn immediately (id 0); at 15 and 20 the same calls draw
// immediately and make no buffer.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Module.h"
#include "PkDi/SceneManager.h"
#include "PkDi/ModuleLog.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/module.h"
#include "disp/passes.h"
#include "disp/scene.h"
#include "disp/shaders.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "full_view.h"
#include "gl_fixture.h"
#include "host_fixture.h"
#include "vbo/vbo_gl.h"
#include "norx_gl.h"
#include "test_program.h"
#include "vbo_names.h"
#include "white_light.h"

namespace {

// A unit square from (-1, -1) to (1, 1) at z = 0, as four vertices whose normals lean apart
// so that the lit colour varies across the face.
const float kPos[12] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
const float kNrm[12] = {-0.6f, -0.3f, 0.74f, 0.6f, -0.3f, 0.74f, -0.3f, 0.6f, 0.74f, 0.3f, 0.3f, 0.9f};
const float kTex[8] = {0, 0, 1, 0, 0, 1, 1, 1};
const i32 kStrip[5] = {4, 0, 1, 2, 3};
const u32 kTriangles[6] = {0, 1, 2, 2, 1, 3};

enum class Entry { TriSet, TriStrip };

struct Lighting {
    const char* name;
    bool light;           // one directional light, else none
    bool pixelLighting;   // per-pixel rather than per-vertex
    float emission;
};
const Lighting kLightings[] = {
    {"lit per vertex", true, false, 0.0f},
    {"lit per pixel", true, true, 0.0f},
    {"unlit", false, false, 0.6f},
};

struct Shape {
    const char* name;
    Entry entry;
    i32 id;        // the buffer id or handle; 0 draws immediately
    bool textured;
    bool coloured = false;   // per-vertex colours
};
const Shape kTessellation{"tessellation", Entry::TriSet, 7, false};
const Shape kStripShape{"strip", Entry::TriStrip, -3, false};
const Shape kTexturedStrip{"textured strip", Entry::TriStrip, 8, true};
const Shape kTexturedTriangles{"textured tessellation", Entry::TriSet, -5, true};
const Shape kColouredStrip{"coloured strip", Entry::TriStrip, 9, false, true};
const float kColours[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0};

// A program of the test's own that shows the texture coordinates of attribute 2 as red and
// green, as an analysis shader that reads them would.
GLuint texCoordProgram() {
    return vbotest::testProgram(
        "#version 120\nattribute vec4 qmaPosition; attribute vec2 qmaTexCoord; varying vec2 t;\n"
        "void main() { t = qmaTexCoord; gl_Position = gl_ModelViewProjectionMatrix * qmaPosition; }\n",
        "#version 120\nvarying vec2 t; void main() { gl_FragColor = vec4(t, 0.5, 1.0); }\n",
        {{0, "qmaPosition"}, {2, "qmaTexCoord"}});
}

// The library started on the fixture's context as a host starts it, with a current context
// handle, one full-window view four units across, and the face material of the display state.
class ScreenFaces : public vbotest::HostGl {
protected:
    void SetUp() override {
        HostGl::SetUp();
        pub_ = QmDispPubVars::get();
        // What the tests change of the display state goes back for the tests that follow.
        savedPixel_ = LgVisualEnv.sw[kVisPixelLighting];
        DwinRec* win = pub_->win;
        savedWin_ = *win;
        savedView_ = pub_->curVu;
        savedFace_ = pub_->face;
        std::copy(std::begin(pub_->lights), std::end(pub_->lights), savedLights_);
        disptest::fullView(pub_, 64, 64, 4.0f);
        diViewSetPipe();
        diGLDevViewSetup();
        DspFaceVars& f = pub_->face;
        f.front = {0.9f, 0.6f, 0.2f};
        f.diffuse = 1.0f;
        f.specular = 0.0f;
        f.transparency = 0.0f;
    }
    void TearDown() override {
        diShdrOff();
        std::copy(std::begin(savedLights_), std::end(savedLights_), pub_->lights);
        for (int i = 0; i < kMaxLights; ++i) diGLDevSetLight(i, &pub_->lights[i]);
        LgVisualEnv.sw[kVisPixelLighting] = savedPixel_;
        pub_->face = savedFace_;
        DwinRec* win = pub_->win;
        *win = savedWin_;
        pub_->curVu = savedView_;
        diViewSetPipe();
        HostGl::TearDown();
    }

    void light(const Lighting& l) {
        if (l.light) disptest::soleWhiteLight(pub_, -0.3f, 0.0f, -1.0f);
        else
            for (DlightRec& L : pub_->lights) L = DlightRec{};
        for (int i = 0; i < kMaxLights; ++i) diGLDevSetLight(i, &pub_->lights[i]);
        LgVisualEnv.sw[kVisPixelLighting] = l.pixelLighting ? 1 : 0;
        pub_->face.emission = l.emission;
        // The face shader reads the material and lights when it is switched on.
        diShdrDelAllShaders();
        ddSetAt_Face();
    }

    DtriSet record(const Shape& s) const {
        DtriSet r{};
        r.kind = 1;
        r.vertCount = 4;
        r.verts = kPos;
        r.normals = kNrm;
        if (s.entry == Entry::TriSet) {
            r.count = 2;
            r.index = kTriangles;
        } else {
            r.count = 1;
            r.index = reinterpret_cast<const u32*>(kStrip);
        }
        if (s.textured) {
            r.texKind = 2;
            r.texCoords = kTex;
        }
        if (s.coloured) r.colors = kColours;
        return r;
    }

    // The pixels of what draw() sends in the opaque face pass; program, when given, is in use
    // as an entity shader switched on by the caller would be.
    template <class F>
    std::vector<disptest::Rgba> inFacePass(F drawIt, GLuint program = 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        diDrawSetupFaceOpaque();
        if (program) {
            glUseProgram(program);
            LgDspShdrActiveId = program;
        }
        drawIt();
        // The pass ends as the wire presets end it: no entity shader left on.
        diShdrOff();
        glUseProgram(0);
        diDrawSetupWire();
        glFinish();
        return pixels();
    }
    // One call of the shape's screen entry with the given id.
    std::vector<disptest::Rgba> draw(const Shape& s, i32 id, GLuint program = 0) {
        const DtriSet r = record(s);
        return inFacePass(
            [&] {
                if (s.entry == Entry::TriSet) diGLDevTriSet3(0, id, &r);
                else diGLDevTriStrip3(0, id, &r);
            },
            program);
    }

    static int differing(const std::vector<disptest::Rgba>& a, const std::vector<disptest::Rgba>& b, int tol) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += disptest::near(a[i], b[i], tol) ? 0 : 1;
        return n;
    }
    static int covered(const std::vector<disptest::Rgba>& px) {
        int n = 0;
        for (const auto& p : px) n += (p.r | p.g | p.b) ? 1 : 0;
        return n;
    }

    QmDispPubVars* pub_ = nullptr;
    u8 savedPixel_ = 0;
    DwinRec savedWin_{};
    DviewRec* savedView_ = nullptr;
    DspFaceVars savedFace_{};
    DlightRec savedLights_[kMaxLights] = {};
};

// At 21 and 32 the faces come from buffers under the face shader; at 15 and 20 all is drawn
// immediately. Either way the pixels are those of the record drawn with id 0.
TEST_F(ScreenFaces, BufferedFacesLookAsTheImmediateOnes) {
    for (const Lighting& l : kLightings)
        for (const Shape* s : {&kTessellation, &kStripShape}) {
            SCOPED_TRACE(std::string(l.name) + ", " + s->name);
            light(l);
            const int before = vbotest::liveBufferNames();
            const std::vector<disptest::Rgba> immediate = draw(*s, 0);
            EXPECT_EQ(vbotest::liveBufferNames(), before) << "id 0 makes no buffer";
            const std::vector<disptest::Rgba> buffered = draw(*s, s->id);
            EXPECT_GT(covered(immediate), 900) << "the square covers about 32 x 32 pixels";
            EXPECT_EQ(differing(immediate, buffered, 2), 0)
                << "at (32, 32): " << immediate[32 * 64 + 32] << " vs " << buffered[32 * 64 + 32];
            EXPECT_EQ(vbotest::liveBufferNames(), before + (LgVBODisp ? 2 : 0)) << "a vertex and an index buffer";
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            diVBOFace_Delete(-3);
            diVBOClear();
            EXPECT_EQ(vbotest::liveBufferNames(), before);
        }
}

// The face shader shows no texture and a buffer keeps no colours: with no entity shader on, a
// textured or coloured record keeps the immediate path, whose fixed-function texture or
// colours show; under a shader that reads the texture coordinates a textured record is drawn
// from a buffer with its coordinates on attribute 2.
TEST_F(ScreenFaces, TexturedFacesLookAsTheImmediateOnes) {
    light(kLightings[0]);
    const GLuint program = LgDisplayLevel >= 20 ? texCoordProgram() : 0;
    for (const Shape* s : {&kTexturedStrip, &kTexturedTriangles, &kColouredStrip}) {
        SCOPED_TRACE(s->name);
        const int before = vbotest::liveBufferNames();
        const std::vector<disptest::Rgba> immediate = draw(*s, 0);
        EXPECT_EQ(differing(immediate, draw(*s, s->id), 2), 0);
        EXPECT_EQ(vbotest::liveBufferNames(), before) << "nothing for the fixed-function texture or colours";
        if (!program || s->coloured) continue;
        const std::vector<disptest::Rgba> shaded = draw(*s, 0, program);
        EXPECT_EQ(differing(shaded, draw(*s, s->id, program), 2), 0)
            << "at (40, 40): " << shaded[40 * 64 + 40];
        // Red and green grow with s and t across the square.
        EXPECT_LT(shaded[20 * 64 + 20].r, shaded[20 * 64 + 44].r);
        EXPECT_LT(shaded[20 * 64 + 20].g, shaded[44 * 64 + 20].g);
        EXPECT_EQ(vbotest::liveBufferNames(), before + (LgVBODisp ? 3 : 0)) << "with the texture attachment";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        diVBOFace_Delete(-5);
        diVBOClear();
    }
    if (program) glDeleteProgram(program);
}

// Each screen entry leaves the shader as it found it, from a buffer as immediately: a textured
// face after a buffered one still shows through the fixed pipeline.
TEST_F(ScreenFaces, ABufferedFaceLeavesNoShaderForTheNextEntry) {
    light(kLightings[0]);
    const std::vector<disptest::Rgba> alone = draw(kTexturedStrip, 0);
    const DtriSet plain = record(kTessellation);
    const DtriSet textured = record(kTexturedStrip);
    const auto after = inFacePass([&] {
        // The plain square moved out of the way, left of the textured one.
        float moved[12];
        for (int i = 0; i < 12; ++i) moved[i] = kPos[i] - (i % 3 == 0 ? 3.0f : 0.0f);
        DtriSet left = plain;
        left.verts = moved;
        diGLDevTriSet3(0, 7, &left);
        EXPECT_EQ(LgDspShdrActiveId, 0u);
        diGLDevTriStrip3(0, 8, &textured);
    });
    for (int y = 0; y < 64; ++y)
        for (int x = 20; x < 64; ++x)
            if (!disptest::near(alone[y * 64 + x], after[y * 64 + x], 2)) {
                ADD_FAILURE() << x << ", " << y << ": " << alone[y * 64 + x] << " vs " << after[y * 64 + x];
                return;
            }
}

// What a host draws again by id or handle shows the same pixels; a second create of a handle
// draws the stored buffer and makes no name.
TEST_F(ScreenFaces, StoredFacesAreDrawnAgainByIdAndHandle) {
    light(kLightings[0]);
    const std::vector<disptest::Rgba> tessellation = draw(kTessellation, 0);
    const std::vector<disptest::Rgba> strip = draw(kStripShape, 0);
    draw(kTessellation, 7);
    draw(kStripShape, -3);
    const int made = vbotest::liveBufferNames();
    i32 answer = -1;
    const auto byId = inFacePass([&] { answer = diVBOFaceDB_Draw("", 7); });
    EXPECT_EQ(answer, LgVBODisp ? 1 : 0);
    const auto byHandle = inFacePass([&] { answer = diVBOFace_Draw(-3); });
    EXPECT_EQ(answer, LgVBODisp ? 1 : 0);
    if (LgVBODisp) {
        EXPECT_EQ(differing(tessellation, byId, 2), 0);
        EXPECT_EQ(differing(strip, byHandle, 2), 0);
    }
    const DtriSet r = record(kStripShape);
    const auto again = inFacePass([&] { answer = diVBOFace_Create(-3, &r); });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(vbotest::liveBufferNames(), made) << "the stored buffer is drawn, nothing is built";
    if (LgVBODisp) {
        EXPECT_EQ(differing(strip, again, 2), 0);
    }
    diVBOFace_Delete(-3);
}

// Thickness analysis feeds attribute 4 only from an attachment.
TEST_F(ScreenFaces, ThicknessAnalysisFeedsAttributeFourOnlyFromAnAttachment) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    light(kLightings[0]);
    draw(kTessellation, 7);
    const i32 style = pub_->faceDispMode, type = pub_->analz.LgAnalzTyp;
    pub_->faceDispMode = 6;
    pub_->analz.LgAnalzTyp = 9;
    auto arrayFour = [] {
        GLint on = -1;
        glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        return on;
    };
    auto drawnWith = [&] {
        GLint on = -1;
        inFacePass([&] {
            EXPECT_EQ(diVBOFaceDB_Draw("", 7), 1);
            on = arrayFour();
        });
        return on;
    };
    EXPECT_EQ(drawnWith(), 0) << "no attachment";
    const float thk[4] = {1, 2, 3, 4};
    diVBOFaceDB_Add_VtxAtThk("", 7, 4, thk);
    EXPECT_EQ(drawnWith(), 1) << "the attachment's values";
    diVBOFaceDB_Remove_VtxAtThk("", 7);
    EXPECT_EQ(arrayFour(), 0) << "the attachment's end switches the array off";
    EXPECT_EQ(drawnWith(), 0);
    pub_->faceDispMode = style;
    pub_->analz.LgAnalzTyp = type;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The entries the level installs: below 21 those a face buffer draw calls leave every array
// as it was; from 21 on they point the arrays at the buffer and switch the extras off.
TEST_F(ScreenFaces, TheLevelsEntriesTouchArraysOnlyWithBuffers) {
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no generic attributes below GL 2.0";
    glEnableVertexAttribArray(2);
    QmGLResetStates();
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    LgDspSetup.atVert(32);
    LgDspSetup.atNorm(32);
    LgDspSetup.atOff();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GLint texture = -1, position = -1;
    glGetVertexAttribiv(2, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &texture);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &position);
    EXPECT_EQ(texture, LgVBODisp ? 0 : 1);
    EXPECT_EQ(position, LgVBODisp ? static_cast<GLint>(b) : 0);
    glDeleteBuffers(1, &b);
    glDisableVertexAttribArray(2);
    QmGLResetStates();
}

std::string gJournal;
void captureJournal(const char* text) { gJournal += text; }

// Every way a buffer goes gives its GL names back: replacing, erasing, clearing a name, the
// document reset, the shut-down release and the end of the context group.
TEST_F(ScreenFaces, EveryWayABufferGoesReleasesItsNames) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    light(kLightings[0]);
    const DtriSet r = record(kStripShape);
    const int base = vbotest::liveBufferNames();
    auto made = [&] { return vbotest::liveBufferNames() - base; };
    PkDi::BufferManager& reg = PkDi::Module::bufMan();

    draw(kTessellation, 7);
    EXPECT_EQ(made(), 2) << "create";
    draw(kTessellation, 7);
    EXPECT_EQ(made(), 2) << "a positive id is rebuilt and replaces its buffer";
    EXPECT_TRUE(diVBOFaceDB_Delete("", 7));
    EXPECT_EQ(made(), 0) << "erase";

    EXPECT_EQ(diVBOFaceDB_Create("doc", 1, &r), 0);
    EXPECT_EQ(diVBOFaceDB_Create("doc", 2, &r), 0);
    EXPECT_EQ(diVBOFaceDB_Create("other", 1, &r), 0);
    EXPECT_EQ(made(), 6);
    reg.clear("doc");
    EXPECT_EQ(made(), 2) << "clear of a name";
    EXPECT_NE(reg.find("other", 1, PkDi::VertexBuffer::Face), nullptr) << "other names stay";
    diVBOClearFile("other");
    EXPECT_EQ(made(), 0) << "the per-name reset";

    EXPECT_EQ(diVBOFaceDB_Create("doc", 1, &r), 0);
    diVBOClear();
    EXPECT_EQ(made(), 0) << "the document reset";

    draw(kTessellation, 7);
    draw(kStripShape, -3);
    EXPECT_EQ(made(), 4);
    // The shut-down release takes the marker shapes made at start too: counted without them.
    diPointBuffersDelete();
    const int shapesGone = vbotest::liveBufferNames() - 4;
    auto left = [&] { return vbotest::liveBufferNames() - shapesGone; };
    diVBOClearAll();
    EXPECT_EQ(left(), 2) << "the shut-down release clears the registry; handles live with the group";

    {
        // A group of its own on the same GL context: its handles and registry end with it.
        PkDi::Context other;
        other.makeCurrent();
        draw(kStripShape, -3);
        draw(kTessellation, 7);
        EXPECT_EQ(left(), 6);
    }
    EXPECT_EQ(left(), 2) << "the group's end";
    ctx_->makeCurrent();
    diVBOFace_Delete(-3);
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A refused upload is written to the journal, answered 1, leaves no name, and the screen
// draws the record immediately in the same call.
TEST_F(ScreenFaces, ARefusedUploadDrawsImmediately) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    light(kLightings[0]);
    PkDi::setDebugSink(captureJournal);
    for (const Shape* s : {&kTessellation, &kStripShape}) {
        SCOPED_TRACE(s->name);
        const std::vector<disptest::Rgba> immediate = draw(*s, 0);
        const int base = vbotest::liveBufferNames();
        gJournal.clear();
        diVBOUploadFailNext(1);
        const std::vector<disptest::Rgba> refused = draw(*s, s->id);
        EXPECT_NE(gJournal.find("vbo upload : the buffer could not be made"), std::string::npos) << gJournal;
        EXPECT_EQ(vbotest::liveBufferNames(), base);
        EXPECT_EQ(differing(immediate, refused, 2), 0);
        // The entries' answers (they read runs): 1 for the refusal, then nothing stored to draw.
        const DtriSet r = record(kStripShape);
        diVBOUploadFailNext(1);
        EXPECT_EQ(s->id > 0 ? diVBOFaceDB_Create("", s->id, &r) : diVBOFace_Create(s->id, &r), 1);
        EXPECT_EQ(s->id > 0 ? diVBOFaceDB_Draw("", s->id) : diVBOFace_Draw(s->id), 0);
        EXPECT_EQ(vbotest::liveBufferNames(), base);
    }
    diVBOUploadFailNext(0);
    PkDi::setDebugSink(nullptr);
}

// A document face grows the display limits by its box when drawn, unless its attributes keep it
// out; fixed meshes by handle never do.
TEST_F(ScreenFaces, DocumentFacesGrowTheDisplayLimitsUnlessKeptOut) {
    if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    const float curv[8] = {0.5f, 2.0f, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        i32 id;
        u8 flags;
        bool grows;
    };
    for (const Case& c : {Case{"document face", 7, 0, true}, Case{"kept out", 8, kAtNoBoxTest, false},
                          Case{"fixed mesh", -3, 0, false}}) {
        SCOPED_TRACE(c.name);
        DspLimitVars& lim = pub_->lim;
        diDispLimitsInit(&lim.drawn);
        lim.gaussMax = lim.meanMax = kLimMaxEmpty;
        DtriSet r = record(kStripShape);
        r.at.flags = c.flags;
        r.curvatures = curv;
        if (c.id > 0) EXPECT_EQ(diVBOFaceDB_Create("", c.id, &r), 0);
        else EXPECT_EQ(diVBOFace_Create(c.id, &r), 0);
        if (c.grows) {
            EXPECT_EQ(lim.drawn.xmin, -1.0f);
            EXPECT_EQ(lim.drawn.ymax, 1.0f);
            EXPECT_DOUBLE_EQ(lim.gaussMax, 1.0) << "|k1 k2|";
            EXPECT_DOUBLE_EQ(lim.meanMax, 1.25) << "|k1 + k2| / 2";
        } else {
            EXPECT_EQ(lim.drawn.xmin, kLimEmpty);
            EXPECT_EQ(lim.gaussMax, kLimMaxEmpty);
        }
        diShdrOff();
    }
    diVBOFace_Delete(-3);
}

// A triangle set of the retained scene draws from the face buffer it owns where buffers are
// on, and from its own copy of the record below that, with the pixels of the record drawn
// immediately: a record of doubles as its single-precision twin.
TEST_F(ScreenFaces, ASceneTriangleSetOwnsItsFaceBuffer) {
    light(kLightings[0]);
    diSetDspDev(0);
    DtriSet single = record(kStripShape);
    single.at.flags = kAtApplied | kAtNoBoxTest;
    const std::vector<double> posD(std::begin(kPos), std::end(kPos)), nrmD(std::begin(kNrm), std::end(kNrm));
    DtriSet twin = single;
    twin.kind = 2;
    twin.verts = posD.data();
    twin.normals = nrmD.data();
    const std::vector<disptest::Rgba> immediate = draw(kStripShape, 0);
    ASSERT_GT(covered(immediate), 900);
    for (const DtriSet* r : {&single, &twin}) {
        SCOPED_TRACE(r == &single ? "floats" : "doubles");
        const int base = vbotest::liveBufferNames();
        const int id = diAddTriSet(0, r);
        auto* node = static_cast<PkDi::TriSet*>(PkDi::Module::sceneMan().node(id));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->buffer() != nullptr, LgVBODisp != 0);
        EXPECT_EQ(vbotest::liveBufferNames(), base + (LgVBODisp ? 2 : 0));
        const std::vector<disptest::Rgba> scene = inFacePass([&] { EXPECT_EQ(diRenderNode(id), 1); });
        EXPECT_EQ(differing(immediate, scene, 2), 0) << immediate[32 * 64 + 32] << " vs " << scene[32 * 64 + 32];
        EXPECT_EQ(diRemoveNode(id), 1);
        EXPECT_EQ(vbotest::liveBufferNames(), base) << "the node's end deletes its buffer";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
