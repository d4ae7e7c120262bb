/*
 * Checks how faces added one at a time are grouped, loaded into pairs of buffers and drawn from
 * them. The order is add, load, draw: add sorts a face into a group, load turns the groups into
 * pairs and empties the list, and draw answers 1 when nothing is left for the caller to draw and 0
 * when the caller has to draw the faces immediately. The fixture points the library's host
 * pointers at variables of this file, so a test switches the override or the shader mode by plain
 * assignment. Results are read back as pixels, as attribute records caught by a replaced device
 * function, or as a count of live buffer names.
 */
#include "PkDi/FaceSetVBO.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "PkDi/ModuleLog.h"
#include "disp/globals.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/util.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "full_view.h"
#include "disp/vars/analz_vars.h"
#include "gl/screen/gl_dev_face.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

// Text is appended, so a test looking for one message clears this just before the step that should
// log it.
std::string gJournal;
void captureJournal(const char* text) { gJournal += text; }

// What the device was given for the faces, in order.
std::vector<DfaceDspAt> gFaceAts;
// Stands in for the device function and copies the record, so that it can be compared after the
// draw has returned. Nothing is handed on to GL, so a test that compares colours must not install
// it.
i32 recordFaceAt(const DfaceDspAt* at) {
    gFaceAts.push_back(*at);
    return 0;
}

// The library reads these through LgDspPtrs, so a test may change them between two draws of the
// same loaded set.
i32 gOverrideOn = 0;
DfaceDspAt gOverride = {};
i32 gHostMode = 0;
i32 gShaderMode = 0;
int gFrameColorCalls = 0;   // asked for without a scratch record: the silhouette colour
_Dcolor frameColor(const void* scratch) {
    if (!scratch) ++gFrameColorCalls;
    return _Dcolor{200, 100, 50};
}

// An opaque, one-sided record. It starts zeroed because the tests compare records byte by byte,
// and two calls with the same red must give equal bytes. Calls with different reds give faces that
// do not share a group.
DfaceDspAt look(u8 red) {
    DfaceDspAt at{};
    at.diffuse = 80;
    at.front = at.back = at.specColor = _Dcolor{red, 0, 0};
    return at;
}

// A square of side 6 with its lower left corner at (x, y), as one strip of four vertices;
// counter-clockwise seen from +z unless flipped.
struct Square {
    // The length of the strip comes first, then its vertex numbers: 4, then 0, 1, 2, 3.
    i32 runs[5] = {4, 0, 1, 2, 3};
    float pos[12];
    float nrm[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    float tex[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    DtriSet rec{};
    // The record points into this object's own arrays, so the square must outlive each use of rec,
    // and a copied Square would still refer to the arrays of the one it was copied from.
    // Square(-8, -8) covers -8 to -2 in x and y.
    Square(float x, float y, const DfaceDspAt& at, bool flipped = false)
        : pos{x, y, 0, x + 6, y, 0, x, y + 6, 0, x + 6, y + 6, 0} {
        // The strip becomes 0, 2, 1, 3: the same square wound the other way round, while its
        // normals still point to +z.
        if (flipped) std::swap(runs[2], runs[3]);
        rec.at = at;
        // Kind 1 goes with arrays of floats; the test with arrays of doubles sets another kind.
        rec.kind = 1;
        rec.count = 1;
        rec.vertCount = 4;
        rec.index = reinterpret_cast<const u32*>(runs);
        rec.verts = pos;
        rec.normals = nrm;
    }
    // The coordinates are set whatever the sign of the dimension. A test that wants a textured
    // face without them clears texCoords afterwards.
    Square& textured(int8_t dim) {
        rec.texKind = dim;
        rec.texCoords = tex;
        return *this;
    }
};

class FaceSets : public WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        gFaceAts.clear();
        gJournal.clear();
        gFrameColorCalls = 0;
        gOverrideOn = 0;
        gHostMode = 0;
        gShaderMode = 0;
        gOverride = look(0);
        // Saved before a test can replace them: both belong to the library and outlast the test
        // object.
        savedFaceAttrib_ = pub->dev.dev.devSetFaceAttrib;
        savedDecal_ = LgVisualEnv.sw[kVisDecalDisp];
        LgDspPtrs.dspOverrideFlag = &gOverrideOn;
        LgDspPtrs.dspOverrideFace = &gOverride;
        LgDspPtrs.dspHostMode = &gHostMode;
        LgDspPtrs.dspShaderMode = &gShaderMode;
        LgDspPtrs.dspFrameColor = frameColor;
        PkDi::setDebugSink(captureJournal);
        glDisableClientState(GL_VERTEX_ARRAY);
        // The shaders take the library's view: the same -10..10 square.
        disptest::fullView(pub, 64, 64, 20.0f);
        diViewSetPipe();
        diGLDevViewSetup();
        // The pass that draws every face, opaque or not.
        diDrawSetupFaceAll();
    }
    void TearDown() override {
        PkDi::setDebugSink(nullptr);
        // A draw leaves the shader it chose switched on, so it is turned off here for the next
        // test.
        diShdrOff();
        pub->dev.dev.devSetFaceAttrib = savedFaceAttrib_;
        LgVisualEnv.sw[kVisDecalDisp] = savedDecal_;
        // The fields that tests write directly go back to neutral values, since pub is not owned
        // by the fixture and a highlight or analysis left on would change what later tests draw.
        pub->faceDraw.hiliteDraw = 0;
        pub->face.overrideWholeFace = 0;
        pub->faceDispMode = kFaceModeShadedDepth;
        pub->analz.LgAnalzTyp = 0;
        // The all-faces preset also leaves the device-independent drawing skipped.
        pub->pass = DspPassVars{};
        diDrawSetupCullNone();
        glEnableClientState(GL_VERTEX_ARRAY);
        WireGl::TearDown();
    }
    // The pixels after clearing colour and depth and drawing.
    template <class F>
    std::vector<disptest::Rgba> shown(F draw) {
        // Without this, depths left by an earlier draw in the same test could hide the new one.
        glClear(GL_DEPTH_BUFFER_BIT);
        return drawn(draw);
    }
    // To be called after SetUp, which keeps the real function for TearDown to put back.
    void recordFaces() { pub->dev.dev.devSetFaceAttrib = recordFaceAt; }
    // The program of a shader kind, 0 below level 20.
    static u32 programOf(PkDi::LeShaderType kind) {
        // The shader that was on before is not restored, so a test asks for its program ids first
        // and switches on its own shader afterwards.
        diShdrOn(kind);
        const u32 id = LgDspShdrActiveId;
        diShdrOff();
        return id;
    }
    // Reads the state GL is in now; after a draw this is what the last pair left behind.
    static bool attribOn(GLuint a) {
        GLint on = 0;
        glGetVertexAttribiv(a, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        return on != 0;
    }

private:
    i32 (*savedFaceAttrib_)(const DfaceDspAt*) = nullptr;
    u8 savedDecal_ = 1;
};

// Buffers are on: faces loaded into pairs are drawn from them.
class LoadedFaceSets : public FaceSets {
protected:
    // The base SetUp runs before the skip because googletest calls TearDown for a skipped test
    // too, and that puts back the values SetUp saved.
    void SetUp() override {
        FaceSets::SetUp();
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    }
};

// Which attribute bytes and ids keep two faces in one group.
TEST_F(FaceSets, GroupsFollowTheIdsTheDimensionAndMostAttributeBytes) {
    // Bytes 0, 3 and 12 may differ within a group, while a change in byte 4, 6, 11, 13 or 21
    // starts a new one, as does any differing id or dimension.
    struct Case {
        const char* what;
        int byte;          // attribute byte of the second face changed, or -1
        int a, b, c;       // ids of the second face (the first has 1, 2, 3)
        int8_t dim;        // texture dimension of the second face (the first has 0)
        size_t groups;
    } cases[] = {
        {"equal", -1, 1, 2, 3, 0, 1},
        {"flags", 0, 1, 2, 3, 0, 1},
        {"byte 3", 3, 1, 2, 3, 0, 1},
        {"byte 12", 12, 1, 2, 3, 0, 1},
        {"two-sided", 4, 1, 2, 3, 0, 2},
        {"transparency", 6, 1, 2, 3, 0, 2},
        {"byte 11", 11, 1, 2, 3, 0, 2},
        {"front colour", 13, 1, 2, 3, 0, 2},
        {"last byte", 21, 1, 2, 3, 0, 2},
        {"id a", -1, 9, 2, 3, 0, 2},
        {"id b", -1, 1, 9, 3, 0, 2},
        {"id c", -1, 1, 2, 9, 0, 2},
        {"dimension", -1, 1, 2, 3, 2, 2},
        {"a negative dimension, kept as its value", -1, 1, 2, 3, -2, 2},
    };
    // With 22 bytes, index 21 in the table is the last one. A record of another size stops the
    // build, instead of letting the numbers above point at different fields.
    static_assert(sizeof(DfaceDspAt) == 22, "the attribute record");
    for (const Case& c : cases) {
        PkDi::FaceSetVBO set(-1);
        Square first(-8, -8, look(200)), second(2, 2, look(200));
        // Flipping bits changes the byte whatever it held, so the two records are certain to
        // differ there.
        if (c.byte >= 0) reinterpret_cast<u8*>(&second.rec.at)[c.byte] ^= 0x11;
        if (c.dim) second.textured(c.dim);
        EXPECT_EQ(set.add(1, 2, 3, &first.rec), 0);
        EXPECT_EQ(set.add(c.a, c.b, c.c, &second.rec), 0);
        EXPECT_EQ(set.groups(), c.groups) << c.what;
        set.load();
        EXPECT_EQ(set.groups(), 0u) << "the groups are gone after the load";
        // Grouping works without buffers too, but then the load makes no pairs to look at.
        if (!LgVBODisp) continue;
        ASSERT_EQ(set.pairs(), c.groups) << c.what;
        // The last pair is the second face's when the groups were split, and the shared one when
        // they were not. With id c changed to 9, pair 1 answers 9.
        EXPECT_EQ(set.idC(c.groups - 1), c.groups == 1 ? 3 : c.c) << c.what;
        // The sign counts for the grouping but not for the answer: -2 is kept apart from 0, and
        // the pair then reports 2.
        EXPECT_EQ(set.texDim(c.groups - 1), std::abs(c.groups == 1 ? 0 : c.dim)) << c.what;
        // A strip of four vertices becomes two triangles, six indices. Two faces merged into one
        // pair give 12, two separate pairs have 6 each.
        EXPECT_EQ(set.indexCount(0), c.groups == 1 ? 12 : 6) << c.what;
        // A merged group is drawn with the record of the face that came first, so a difference in
        // byte 0, 3 or 12 of the second face is dropped.
        EXPECT_EQ(std::memcmp(&set.attrib(0), &first.rec.at, sizeof(DfaceDspAt)), 0) << "the first face's record";
    }
}

TEST_F(FaceSets, AFaceOfTwoVerticesIsIgnored) {
    PkDi::FaceSetVBO set(-1);
    Square s(0, 0, look(200));
    // The strip itself still lists four vertices, so it is vertCount that decides. Fewer than
    // three cannot make a triangle.
    s.rec.vertCount = 2;
    set.add(1, 2, 3, &s.rec);
    set.add(1, 2, 3, nullptr);
    EXPECT_EQ(set.groups(), 0u);
    set.load();
    EXPECT_EQ(set.pairs(), 0u);
    // An empty set answers 1 at any level. With buffers off, a set that was given a real face
    // answers 0 instead.
    EXPECT_EQ(set.draw(), LgVBODisp ? 1 : 1) << "nothing to draw is no failure";
}

TEST_F(FaceSets, AtLevelsWithoutBuffersNothingIsMadeAndTheDrawAnswersZero) {
    if (LgVBODisp) GTEST_SKIP() << "buffers are on at this level";
    // Counted before the set exists, so that a name made by the constructor, the add or the load
    // would show.
    const int before = liveNames();
    PkDi::FaceSetVBO set(-1);
    Square s(0, 0, look(200));
    set.add(1, 2, 3, &s.rec);
    set.load();
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(set.pairs(), 0u);
    EXPECT_EQ(set.draw(), 0) << "the caller draws the faces immediately";
}

TEST_F(LoadedFaceSets, TheOverrideGivesTheTransparencyOrTheWholeRecord) {
    DfaceDspAt stored = look(200);
    stored.transparency = 0;
    gOverride = look(10);
    gOverride.transparency = 40;
    gOverride.emission = 33;
    // Loaded once, before the cases change anything: the override is applied when drawing and does
    // not need a new load.
    PkDi::FaceSetVBO set(-1);
    Square s(-8, -8, stored);
    set.add(1, 2, 3, &s.rec);
    set.load();
    recordFaces();
    // The first row has the whole-record flag set with the override off, which shows that the flag
    // does nothing alone.
    struct Case {
        const char* what;
        i32 overrideOn;
        u8 whole;
        u8 red, transparency, emission;
    } cases[] = {
        {"no override", 0, 1, 200, 0, 0},
        {"override, transparency only", 1, 0, 200, 40, 0},
        {"override, whole record", 1, 1, 10, 40, 33},
    };
    for (const Case& c : cases) {
        gOverrideOn = c.overrideOn;
        pub->face.overrideWholeFace = c.whole;
        gFaceAts.clear();
        EXPECT_EQ(set.draw(), 1) << c.what;
        ASSERT_EQ(gFaceAts.size(), 1u) << c.what;
        // The red value tells which record is the base. In the second row it is 200, so the stored
        // record is expected with only its transparency changed from 0 to 40; in the third it is
        // 10, so the override is expected complete, emission 33 included.
        DfaceDspAt want = c.red == 200 ? stored : gOverride;
        want.transparency = c.transparency;
        EXPECT_EQ(std::memcmp(&gFaceAts[0], &want, sizeof want), 0) << c.what;
        EXPECT_EQ(gFaceAts[0].emission, c.emission) << c.what;
    }
}

TEST_F(LoadedFaceSets, TheOpaquePassCullsOnlyOneSidedOpaqueFaces) {
    // Culling needs three things at once: the opaque pass, a one-sided face and transparency 0.
    // Each row after the first takes one of them away.
    struct Case {
        u8 twoSided, transparency;
        void (*preset)();
        bool culled;
    } cases[] = {
        {0, 0, diDrawSetupFaceOpaque, true},
        {1, 0, diDrawSetupFaceOpaque, false},
        {0, 30, diDrawSetupFaceOpaque, false},
        {0, 0, diDrawSetupFaceAll, false},
    };
    gHostMode = 1;   // transparent faces are drawn in the opaque pass too
    for (const Case& c : cases) {
        DfaceDspAt at = look(200);
        at.twoSided = c.twoSided;
        at.transparency = c.transparency;
        at.emission = 100;   // lit from either side
        // Seen from its back: gone when culled.
        Square s(-3, -3, at, true);
        PkDi::FaceSetVBO set(-1);
        set.add(1, 2, 3, &s.rec);
        set.load();
        c.preset();
        // Culling is switched off after the preset, so if it is found on below, it was the draw
        // that switched it on.
        diDrawSetupCullNone();
        const auto px = shown([&] { EXPECT_EQ(set.draw(), 1); });
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE) == GL_TRUE, c.culled)
            << int(c.twoSided) << " " << int(c.transparency) << " " << pub->pass.passCode;
        EXPECT_EQ(lit(px) == 0, c.culled) << int(c.twoSided) << " " << int(c.transparency) << " " << pub->pass.passCode;
    }
}

TEST_F(LoadedFaceSets, HighlightingTakesTheHighlightRecordAndShader) {
    DfaceDspAt stored = look(200);
    PkDi::FaceSetVBO set(-1);
    Square s(-8, -8, stored);
    set.add(1, 2, 3, &s.rec);
    set.load();
    recordFaces();
    // The ids are fetched before the loop because programOf leaves no shader on.
    const u32 face = programOf(PkDi::LeShaderType::Face);
    const u32 hilite = programOf(PkDi::LeShaderType::FaceHilight);
    const u32 preHilite = programOf(PkDi::LeShaderType::FacePreHilight);
    // An id of 0 would also match "no shader active", and the comparisons below would prove
    // nothing.
    ASSERT_NE(face, 0u);
    ASSERT_NE(hilite, 0u);
    ASSERT_NE(preHilite, 0u);
    pub->faceDraw.hiliteDraw = 1;
    // Mode 0 takes the highlight shader and mode 50 the pre-highlight one. In the silhouette pass
    // the shader already on is kept, even with mode 50, and the host is asked for its colour once.
    struct Case {
        i32 preset;
        i32 mode;
        u32 program;
        int frameColours;
    } cases[] = {
        {kPassFaceAll, 0, hilite, 0},
        {kPassFaceAll, 50, preHilite, 0},
        {kPassFaceSilhouettes, 50, face, 1},
    };
    for (const Case& c : cases) {
        pub->pass.passCode = c.preset;
        gShaderMode = c.mode;
        gFaceAts.clear();
        gFrameColorCalls = 0;
        diShdrOn(PkDi::LeShaderType::Face);   // the pass's shader
        EXPECT_EQ(set.draw(), 1);
        // Read before diShdrOff, while the shader chosen by the draw is still on.
        EXPECT_EQ(LgDspShdrActiveId, c.program) << c.preset << " " << c.mode;
        EXPECT_EQ(gFrameColorCalls, c.frameColours) << "the host's highlight colour in the silhouettes";
        ASSERT_EQ(gFaceAts.size(), 1u);
        DfaceDspAt want;
        // The expected record comes from the library's own function, so the test holds for any
        // highlight colours. In the silhouette pass the device gets this record as well.
        diHiliteColorFace(&want, &stored);
        EXPECT_EQ(std::memcmp(&gFaceAts[0], &want, sizeof want), 0);
        diShdrOff();
    }
}

TEST_F(LoadedFaceSets, AHighlightedThicknessAnalysisAnswersZeroAndDrawsNothing) {
    PkDi::FaceSetVBO set(-1);
    Square s(-8, -8, look(200));
    set.add(1, 2, 3, &s.rec);
    set.load();
    recordFaces();
    pub->faceDispMode = 6;
    pub->analz.LgAnalzTyp = 9;
    pub->faceDraw.hiliteDraw = 1;
    // No record reached the device either, so the set refuses before it starts on its first pair.
    // A caller that gets 0 can draw the faces itself without drawing some of them twice.
    EXPECT_EQ(lit(drawn([&] { EXPECT_EQ(set.draw(), 0); })), 0);
    EXPECT_TRUE(gFaceAts.empty());
    pub->faceDraw.hiliteDraw = 0;
    EXPECT_GT(lit(shown([&] { EXPECT_EQ(set.draw(), 1); })), 0) << "not highlighted it is drawn";
    pub->faceDraw.hiliteDraw = 1;
    // The highlight and the mode stay as they were; the analysis type alone brings the answer back
    // to 1.
    pub->analz.LgAnalzTyp = 1;
    EXPECT_EQ(set.draw(), 1) << "another analysis type";
}

TEST_F(LoadedFaceSets, TheSetDrawsTheImmediatePixels) {
    // The squares do not overlap, so the order of drawing cannot change the picture. Their colours
    // differ, which gives three pairs although the ids are equal.
    Square red(-8, -8, look(255)), green(1, 1, look(0));
    green.rec.at.front = green.rec.at.back = _Dcolor{0, 255, 0};
    Square dark(-8, 1, look(90));
    const auto immediate = [&] {
        glClear(GL_DEPTH_BUFFER_BIT);
        diDrawSetupFaceOpaque();
        for (Square* s : {&red, &green, &dark}) {
            // The real device function is in place here, so the colours do reach GL.
            pub->dev.dev.devSetFaceAttrib(&s->rec.at);
            diGLTriStripImm(&s->rec);
        }
    };
    const auto want = drawn(immediate);
    // Rules out two blank pictures comparing equal. A side of 6 units is 19.2 pixels at 64 pixels
    // for 20 units, so one square covers about 370 pixels and could not pass alone.
    ASSERT_GT(lit(want), 500);
    PkDi::FaceSetVBO set(-1);
    set.add(1, 0, 0, &red.rec);
    set.add(1, 0, 0, &green.rec);
    set.add(1, 0, 0, &dark.rec);
    set.load();
    ASSERT_EQ(set.pairs(), 3u);
    const auto got = drawn([&] {
        glClear(GL_DEPTH_BUFFER_BIT);
        diDrawSetupFaceOpaque();
        EXPECT_EQ(set.draw(), 1);
    });
    EXPECT_TRUE(got == want);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LoadedFaceSets, AddingAfterALoadAndLoadingAgainDrawsBothUploads) {
    PkDi::FaceSetVBO set(-1);
    Square left(-9, -3, look(255)), right(3, -3, look(255));
    set.add(1, 2, 3, &left.rec);
    set.load();
    // Equal ids and attributes, yet no merge: what was loaded is closed, and the next add opens a
    // new group.
    set.add(1, 2, 3, &right.rec);
    EXPECT_EQ(set.groups(), 1u) << "a new group, not the loaded one";
    set.load();
    ASSERT_EQ(set.pairs(), 2u);
    const auto px = shown([&] { EXPECT_EQ(set.draw(), 1); });
    // One unit is 3.2 pixels, counted from -10. The left square spans x = -9 to -3, pixels 3 to
    // 22, and the right one 3 to 9, pixels 42 to 61. Columns 12 and 52 lie inside them, and column
    // 32 in the gap.
    const auto at = [&](int x, int y) { return px[y * 64 + x].r; };
    EXPECT_GT(at(12, 32), 0) << "the first upload";
    EXPECT_GT(at(52, 32), 0) << "the second upload";
    EXPECT_EQ(at(32, 32), 0);
}

TEST_F(LoadedFaceSets, TexturedPairsTakeTheirCoordinatesWhileDecalsAreShown) {
    PkDi::FaceSetVBO set(-1);
    Square plain(-9, -3, look(255)), textured(3, -3, look(255));
    textured.textured(2);
    set.add(1, 2, 3, &plain.rec);
    set.add(1, 2, 3, &textured.rec);
    set.load();
    ASSERT_EQ(set.pairs(), 2u);
    // The count covers the untextured pair too: the attachment has one place for each pair, and
    // name 0 marks a pair without coordinates.
    EXPECT_EQ(set.texturedPairs(), 2u);
    ASSERT_NE(set.textures(), nullptr);
    EXPECT_EQ(set.textures()->name(0), 0u) << "an untextured pair has no coordinates";
    EXPECT_NE(set.textures()->name(1), 0u);
    // Shown first and hidden second, so that the second draw has to switch off the attribute array
    // the first one left on.
    for (const u8 decals : {1, 0}) {
        LgVisualEnv.sw[kVisDecalDisp] = decals;
        EXPECT_EQ(set.draw(), 1);
        EXPECT_EQ(attribOn(2), decals == 1) << "the textured pair drawn last, decals " << int(decals);
    }
}

TEST_F(LoadedFaceSets, PairsOfALaterLoadReadNoStaleCoordinates) {
    PkDi::FaceSetVBO set(-1);
    Square first(-9, -3, look(255)), later(3, -3, look(255));
    first.textured(2);
    later.textured(2);
    set.add(1, 2, 3, &first.rec);
    set.load();
    set.add(1, 2, 3, &later.rec);
    set.load();
    ASSERT_EQ(set.pairs(), 2u);
    EXPECT_EQ(set.texDim(1), 2);
    // Pair 1 reports dimension 2 but has no place in the attachment. The draw has to go by the
    // attachment's size, or it would look for a buffer that is not there.
    EXPECT_EQ(set.texturedPairs(), 1u) << "the attachment is made by the first load";
    LgVisualEnv.sw[kVisDecalDisp] = 1;
    const auto px = shown([&] { EXPECT_EQ(set.draw(), 1); });
    EXPECT_FALSE(attribOn(2)) << "the later pair switched the first pair's coordinates off";
    EXPECT_GT(px[32 * 64 + 52].r, 0) << "and is drawn";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LoadedFaceSets, ARecordOfDoublesDrawsAsItsSingleTwin) {
    Square single(-6, -6, look(255));
    const double pos[12] = {-6, -6, 0, 0, -6, 0, -6, 0, 0, 0, 0, 0};
    const double nrm[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    // The copy shares the strip and the attributes with the single record; only the kind and the
    // two arrays are exchanged, and the numbers in them are the same.
    DtriSet twin = single.rec;
    twin.kind = 0;
    twin.verts = pos;
    twin.normals = nrm;
    // The set ends with each call, so the two pictures come from separate buffers.
    const auto draw = [&](const DtriSet& r) {
        PkDi::FaceSetVBO set(-1);
        set.add(1, 2, 3, &r);
        set.load();
        return shown([&] { EXPECT_EQ(set.draw(), 1); });
    };
    const auto want = draw(single.rec);
    ASSERT_GT(lit(want), 100);
    EXPECT_TRUE(draw(twin) == want);
}

TEST_F(LoadedFaceSets, ATexturedFaceWithoutCoordinatesGetsZerosForEachVertex) {
    PkDi::FaceSetVBO set(-1);
    Square a(-9, -3, look(255)), b(3, -3, look(255));
    a.textured(2);
    b.textured(2);
    // The dimension stays 2, so the face still joins the first one's group and needs a place in
    // its coordinate buffer.
    b.rec.texCoords = nullptr;
    set.add(1, 2, 3, &a.rec);
    set.add(1, 2, 3, &b.rec);
    set.load();
    ASSERT_EQ(set.pairs(), 1u);
    ASSERT_NE(set.textures(), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, set.textures()->name(0));
    GLint bytes = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    // Filled with -1, so that the zeros expected below must have come from the buffer.
    std::vector<float> got(16, -1.0f);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, 16 * sizeof(float), got.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    EXPECT_EQ(bytes, static_cast<GLint>(16 * sizeof(float))) << "two floats for each of eight vertices";
    // The first face's four coordinate pairs, then four pairs of zeros. Without this filling, the
    // coordinates would no longer line up with the vertex numbers of a face added later to the
    // group.
    EXPECT_EQ(got, (std::vector<float>{0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LoadedFaceSets, LiveNamesOverLoadsAndDeletes) {
    const int before = liveNames();
    for (int round = 0; round < 3; ++round) {
        auto set = std::make_unique<PkDi::FaceSetVBO>(-1);
        Square a(-8, -8, look(255)), b(1, 1, look(20));
        set->add(1, 2, 3, &a.rec);
        set->add(1, 2, 3, &b.rec);
        set->load();
        // Each untextured pair has two names, one for vertices and one for indices: two pairs make
        // 4, and the third pair makes 6.
        EXPECT_EQ(liveNames(), before + 4) << "two pairs";
        set->add(4, 5, 6, &a.rec);
        set->load();
        EXPECT_EQ(liveNames(), before + 6);
        // The set is held by pointer so that it can be destroyed here and the names counted while
        // the context is still there.
        set.reset();
        EXPECT_EQ(liveNames(), before) << "round " << round;
    }
}

TEST_F(LoadedFaceSets, ARefusedUploadReleasesEveryNameAndTheDrawAnswersZero) {
    const int before = liveNames();
    // The second round starts with a pair that is loaded and drawn, to show that a later failure
    // takes that pair away as well.
    for (const bool loadedBefore : {false, true}) {
        PkDi::FaceSetVBO set(-1);
        Square a(-8, -8, look(255)), b(1, 1, look(20));
        if (loadedBefore) {
            set.add(7, 7, 7, &a.rec);
            set.load();
            ASSERT_EQ(set.draw(), 1);
        }
        set.add(1, 2, 3, &a.rec);
        set.add(4, 5, 6, &b.rec);
        gJournal.clear();
        // Refuses the next upload only, so the failure comes at the start of a load that still has
        // a second group to go.
        diVBOUploadFailNext(1);
        set.load();
        EXPECT_TRUE(set.failed()) << loadedBefore;
        EXPECT_NE(gJournal.find("vbo upload : the buffer could not be made"), std::string::npos) << gJournal;
        EXPECT_EQ(liveNames(), before) << "no name left behind, the earlier load's neither";
        EXPECT_EQ(set.pairs(), 0u);
        EXPECT_EQ(lit(drawn([&] { EXPECT_EQ(set.draw(), 0) << "the caller draws immediately"; })), 0);
        set.add(1, 2, 3, &a.rec);
        // A failed set stays failed. Were this load to succeed, the draw would answer 1 and the
        // caller would leave out the faces that were lost.
        set.load();
        EXPECT_EQ(set.draw(), 0) << "what was lost is drawn by the caller from then on";
        EXPECT_EQ(liveNames(), before);
    }
}

}  // namespace
