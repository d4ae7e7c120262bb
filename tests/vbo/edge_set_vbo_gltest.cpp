/*
 * Exercises the edge and shaded-edge vertex buffers through their diVBOBrepEdge_ and
 * diVBOBrepShEdge_ calls, keyed by a document name and an id. A set is created, given strips with
 * wire attributes, and loaded, which turns the pending groups into GL buffers; drawing then
 * answers 1 when the set has dealt with the request and 0 when the caller must draw immediately.
 * Results are checked by buffer counts and boxes on the stored set, by pixels read back, or by the
 * recorded devSetAttrib calls. The tests steer drawing through global display settings and host
 * hooks, so the order of setting, loading and drawing matters.
 */
#include "PkDi/EdgeSetVBO.h"

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/shaders.h"
#include "wire_fixture.h"

namespace {
using wiretest::WireGl;

// Adds to the wire fixture the edge settings these tests change, and lookups that reach a stored
// set behind the id-based interface.
class EdgeSets : public WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
        savedShadeEdge_ = LgShadeEdgeDisp;
        savedEdgeColor_ = LgShEdgColor;
        // Shaded edges draw nothing while this setting is 0 and the host option is not on, so the
        // pixel and attribute tests need it set.
        LgShadeEdgeDisp = 1;
    }
    void TearDown() override {
        LgShadeEdgeDisp = savedShadeEdge_;
        LgShEdgColor = savedEdgeColor_;
        // These two flags are cleared to 0 rather than put back from a saved value.
        pub->face.edgesOff = 0;
        pub->face.forceOverrideColor = 0;
        WireGl::TearDown();
    }
    // The cast relies on the manager filing sets by kind: the EdgeSet kind in the lookup must
    // match the class cast to. An edge set and a shaded set may share the same name and id, as
    // several tests do.
    PkDi::EdgeSetVBO* edgeSet(i32 id) {
        return static_cast<PkDi::EdgeSetVBO*>(PkDi::Module::bufMan().find("doc", id, PkDi::VertexBuffer::EdgeSet));
    }
    PkDi::ShEdgeSetVBO* shEdgeSet(i32 id) {
        return static_cast<PkDi::ShEdgeSetVBO*>(
            PkDi::Module::bufMan().find("doc", id, PkDi::VertexBuffer::ShEdgeSet));
    }

private:
    i32 savedShadeEdge_ = 0;
    u8 savedEdgeColor_ = 0;
};

// The two strips lie on opposite sides of y = 0, at 8 and -8, so a box that took in the wrong
// strip shows at once in ymin or ymax.
const float kTop[6] = {-8, 8, 0, 8, 8, 0};
const float kBottom[6] = {-8, -8, 0, 8, -8, 0};

// A two-vertex shaded edge over kTop or kBottom.
struct ShRec {
    // rec.index points at this member, and rec.verts at the caller's array. A copied ShRec would
    // still point at the index of the one it was copied from, so keep the object in place while
    // its record is used.
    const u32 index[2] = {0, 1};
    DtriEdgeRec rec{};
    explicit ShRec(const float* v, DwireAt at = DwireAt{0, 255, 255, 255, 0, 1}) {
        rec.at = at;
        rec.kind = 1;
        rec.count = 2;
        rec.index = index;
        rec.verts = v;
    }
};

// Adds two strips to both kinds of set and counts the buffers after loading. An edge set starts a
// new group when colour or flags differ; a shaded set ignores the flags but splits on colour and
// on its key. With flags 0 and 4, for example, the edge set has 2 buffers and the shaded set 1.
TEST_F(EdgeSets, GroupsFollowTheAttributes) {
    struct Case {
        const char* what;
        DwireAt second;
        int key2;
        size_t edgeBuffers, shEdgeBuffers;
    } cases[] = {
        {"same", {0, 255, 0, 0, 0, 1}, 1, 1, 1},
        {"flags only", {4, 255, 0, 0, 0, 1}, 1, 2, 1},
        {"colour", {0, 0, 255, 0, 0, 1}, 1, 2, 2},
        {"key only", {0, 255, 0, 0, 0, 1}, 2, 1, 2},
    };
    // A fresh id for each case keeps the strips of earlier cases out of the counts.
    i32 id = 10;
    for (const Case& c : cases) {
        const DwireAt first = {0, 255, 0, 0, 0, 1};
        ASSERT_EQ(diVBOBrepEdge_Create("doc", id), 0);
        EXPECT_EQ(diVBOBrepEdge_Add("doc", id, &first, 2, kTop), 0);
        EXPECT_EQ(diVBOBrepEdge_Add("doc", id, &c.second, 2, kBottom), 0);
        EXPECT_EQ(diVBOBrepEdge_LoadData("doc", id), 0);
        EXPECT_EQ(edgeSet(id)->buffers(), c.edgeBuffers) << c.what;
        ASSERT_EQ(diVBOBrepShEdge_Create("doc", id), 0);
        ShRec a(kTop, first), b(kBottom, c.second);
        diVBOBrepShEdge_Add("doc", id, 1, &a.rec);
        diVBOBrepShEdge_Add("doc", id, c.key2, &b.rec);
        diVBOBrepShEdge_LoadData("doc", id);
        EXPECT_EQ(shEdgeSet(id)->buffers(), c.shEdgeBuffers) << c.what;
        ++id;
    }
}

// A strip over the limit is not split: 333334 vertices go in as one piece, and the next strip,
// though its attributes are equal, finds the group full and opens another. The second buffer
// therefore holds just 2 x 3 = 6 floats.
TEST_F(EdgeSets, AFullGroupOpensASecondBufferAndASecondLoadAppends) {
    ASSERT_EQ(diVBOBrepEdge_Create("doc", 1), 0);
    const DwireAt at = {0, 255, 255, 255, 0, 1};
    std::vector<float> big(3 * 333334, 1.0f);   // just over the group limit
    diVBOBrepEdge_Add("doc", 1, &at, 333334, big.data());
    diVBOBrepEdge_Add("doc", 1, &at, 2, kTop);
    diVBOBrepEdge_LoadData("doc", 1);
    PkDi::EdgeSetVBO* s = edgeSet(1);
    ASSERT_EQ(s->buffers(), 2u);
    EXPECT_EQ(s->bufferFloats(1), 6);
    diVBOBrepEdge_Add("doc", 1, &at, 2, kBottom);
    diVBOBrepEdge_LoadData("doc", 1);
    EXPECT_EQ(s->buffers(), 3u) << "the second load appends";
    // Loading uses up the pending groups. That is why the third strip got a buffer of its own,
    // although its attributes match and the second buffer held only 6 floats.
    EXPECT_EQ(s->groups(), 0u);
}

// The adds to the two sets are interleaved before either load, so a box shared between sets would
// give set 1 a ymin of -8 instead of 8. The later strip at x = 20 to 21 must widen the box of set
// 1 to -8..21, not replace it.
TEST_F(EdgeSets, EachSetKeepsItsOwnBoxAcrossLoads) {
    const DwireAt at = {0, 255, 255, 255, 0, 1};
    diVBOBrepEdge_Create("doc", 1);
    diVBOBrepEdge_Create("doc", 2);
    diVBOBrepEdge_Add("doc", 1, &at, 2, kTop);
    diVBOBrepEdge_Add("doc", 2, &at, 2, kBottom);
    diVBOBrepEdge_LoadData("doc", 1);
    diVBOBrepEdge_LoadData("doc", 2);
    EXPECT_EQ(edgeSet(1)->limits().ymin, 8.0f) << "the other set's points stay out";
    EXPECT_EQ(edgeSet(2)->limits().ymax, -8.0f);
    const float far[6] = {20, 0, 0, 21, 0, 0};
    diVBOBrepEdge_Add("doc", 1, &at, 2, far);
    diVBOBrepEdge_LoadData("doc", 1);
    EXPECT_EQ(edgeSet(1)->limits().xmin, -8.0f) << "the first load's extent stays";
    EXPECT_EQ(edgeSet(1)->limits().xmax, 21.0f);
}

TEST_F(EdgeSets, TheSetsDrawTheImmediatePixels) {
    const DwireAt at = {kAtApplied, 255, 255, 255, 0, 1};
    diVBOBrepEdge_Create("doc", 1);
    diVBOBrepEdge_Add("doc", 1, &at, 2, kTop);
    diVBOBrepEdge_Add("doc", 1, &at, 2, kBottom);
    diVBOBrepEdge_LoadData("doc", 1);
    const auto want = drawn([] {
        immediate(GL_LINE_STRIP, {-8, 8, 0, 8, 8, 0});
        immediate(GL_LINE_STRIP, {-8, -8, 0, 8, -8, 0});
    });
    // Two blank images would compare equal, so the reference must first be shown to contain lines.
    ASSERT_GT(lit(want), 20);
    glColor3f(1, 1, 1);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 1); }), want);
    diVBOBrepShEdge_Create("doc", 1);
    ShRec a(kTop, at), b(kBottom, at);
    diVBOBrepShEdge_Add("doc", 1, 0, &a.rec);
    diVBOBrepShEdge_Add("doc", 1, 0, &b.rec);
    diVBOBrepShEdge_LoadData("doc", 1);
    pub->dev.dev.devSetAttrib = nullptr;   // the colour stays white
    glColor3f(1, 1, 1);
    EXPECT_EQ(drawn([] { EXPECT_EQ(diVBOBrepShEdge_Draw("doc", 1), 1); }), want);
    // With edges off both draws still answer 1: the request is dealt with by showing nothing, and
    // a 0 would send the caller to immediate drawing.
    pub->face.edgesOff = 1;
    EXPECT_EQ(lit(drawn([] { EXPECT_EQ(diVBOBrepShEdge_Draw("doc", 1), 1); })), 0);
    EXPECT_EQ(lit(drawn([] { EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 1); })), 0);
}

// The tolerance hook is a plain function pointer and cannot carry state, so the value it returns
// lives in a global that the test changes between draws.
double gTolerance = 1.0;
double tolerance() { return gTolerance; }
u8 gTolCheck = 0;

// The set is built at tolerance 1.0 and then drawn at finer ones. Once the check is on, 0.4 is too
// fine for it and the draw answers 0 with no pixels, while 0.5, half the original, is still
// accepted.
TEST_F(EdgeSets, ATooFineSetAnswersZero) {
    LgDspPtrs.dspDisplayTolerance = tolerance;
    LgDspPtrs.dspTolCheckFlag = &gTolCheck;
    gTolerance = 1.0;
    const DwireAt at = {kAtApplied, 255, 255, 255, 0, 1};
    diVBOBrepEdge_Create("doc", 1);
    diVBOBrepEdge_Add("doc", 1, &at, 2, kTop);
    diVBOBrepEdge_LoadData("doc", 1);
    gTolerance = 0.4;
    EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 1) << "the check is off";
    EXPECT_EQ(diVBOBrepEdge_OutOfTolerance("doc", 1), 0);
    // The library was given the address of this flag, so the change takes effect without
    // installing the hook again.
    gTolCheck = 1;
    EXPECT_EQ(diVBOBrepEdge_OutOfTolerance("doc", 1), 1);
    EXPECT_EQ(lit(drawn([] { EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 0); })), 0);
    gTolerance = 0.5;
    EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 1);
}

i32 hiliteOn() { return 1; }
_Dcolor hiliteColor(const void*) { return _Dcolor{9, 8, 7}; }
i32 overrideOn = 1;
DfaceDspAt overrideFace{};

// Works through which source wins when several apply. A forced override beats the key, the key
// beats an ordinary override, the override beats the edge colour setting, and the stored
// attributes are used when none of these is on.
TEST_F(EdgeSets, ShadedEdgeColoursFollowTheirOrder) {
    const DwireAt stored = {0, 10, 20, 30, 1, 2};
    const DcolorEnv savedColors = LgColorEnv;
    LgColorEnv.colors[8] = _Dcolor{80, 81, 82};
    LgColorEnv.colors[5] = _Dcolor{50, 51, 52};
    overrideFace.front = _Dcolor{60, 61, 62};
    const u8 savedThickness = LgEdgeThickness;
    // Differs from the stored width 2 and from the width 1 of key colouring, so the width too
    // tells which rule was applied.
    LgEdgeThickness = 3;
    struct Case {
        const char* what;
        int key, force, shEdgColor, overrideFlag;
        DwireAt want;
    } cases[] = {
        {"force override", 1, 1, 5, 1, {0, 60, 61, 62, 1, 3}},
        {"key colouring", 1, 0, 5, 1, {0, 80, 81, 82, 2, 1}},
        {"edge colour with override", 0, 0, 5, 1, {0, 60, 61, 62, 1, 3}},
        {"edge colour", 0, 0, 5, 0, {0, 50, 51, 52, 1, 3}},
        {"override", 0, 0, 0, 1, {0, 60, 61, 62, 1, 3}},
        {"stored", 0, 0, 0, 0, stored},
    };
    LgDspPtrs.dspOverrideFace = &overrideFace;
    LgDspPtrs.dspOverrideFlag = &overrideOn;
    i32 id = 1;
    for (const Case& c : cases) {
        pub->face.forceOverrideColor = c.force;
        LgShEdgColor = static_cast<u8>(c.shEdgColor);
        overrideOn = c.overrideFlag;
        diVBOBrepShEdge_Create("doc", id);
        ShRec a(kTop, stored);
        diVBOBrepShEdge_Add("doc", id, c.key, &a.rec);
        diVBOBrepShEdge_LoadData("doc", id);
        // Clears the record after the load, so that only calls made by the draw are counted.
        rec::reset();
        ASSERT_EQ(diVBOBrepShEdge_Draw("doc", id), 1);
        const auto calls = rec::callsOf("devSetAttrib");
        ASSERT_EQ(calls.size(), 1u) << c.what;
        const DwireAt& got = calls[0].wire;
        EXPECT_EQ(std::vector<int>({got.red, got.green, got.blue, got.style, got.width}),
                  std::vector<int>({c.want.red, c.want.green, c.want.blue, c.want.style, c.want.width}))
            << c.what;
        ++id;
    }
    // The highlight replaces them all with one record.
    LgDspPtrs.dspHiliteQuery = hiliteOn;
    LgDspPtrs.dspFrameColor = hiliteColor;
    rec::reset();
    // Set 1 was stored with key 1, so this also shows the highlight winning over key colouring.
    // Style and width come out as 0 and 3 in place of the stored 1 and 2.
    diVBOBrepShEdge_Draw("doc", 1);
    ASSERT_EQ(rec::callsOf("devSetAttrib").size(), 1u);
    const DwireAt h = rec::callsOf("devSetAttrib")[0].wire;
    EXPECT_EQ(std::vector<int>({h.red, h.green, h.blue, h.style, h.width}), std::vector<int>({9, 8, 7, 0, 3}));
    LgEdgeThickness = savedThickness;
    LgColorEnv = savedColors;
}

// The two strips differ in colour, style and width and so make two groups, each sending its own
// record. The override replaces just the colour: 60, 61, 62 goes out twice, with styles 1 and 2
// and widths 1 and 5 kept. The highlight sends a single record for the whole set.
TEST_F(EdgeSets, EdgeSetAttributesTakeTheHighlightOrTheOverrideColour) {
    const DwireAt a = {0, 10, 20, 30, 1, 1}, b = {0, 40, 50, 60, 2, 5};
    diVBOBrepEdge_Create("doc", 1);
    diVBOBrepEdge_Add("doc", 1, &a, 2, kTop);
    diVBOBrepEdge_Add("doc", 1, &b, 2, kBottom);
    diVBOBrepEdge_LoadData("doc", 1);
    const auto colours = [] {
        std::vector<std::vector<int>> out;
        for (const rec::Call& c : rec::callsOf("devSetAttrib"))
            out.push_back({c.wire.red, c.wire.green, c.wire.blue, c.wire.style, c.wire.width});
        return out;
    };
    rec::reset();
    diVBOBrepEdge_Draw("doc", 1);
    EXPECT_EQ(colours(), (std::vector<std::vector<int>>{{10, 20, 30, 1, 1}, {40, 50, 60, 2, 5}}));
    overrideFace.front = _Dcolor{60, 61, 62};
    overrideOn = 1;
    LgDspPtrs.dspOverrideFace = &overrideFace;
    LgDspPtrs.dspOverrideFlag = &overrideOn;
    rec::reset();
    diVBOBrepEdge_Draw("doc", 1);
    EXPECT_EQ(colours(), (std::vector<std::vector<int>>{{60, 61, 62, 1, 1}, {60, 61, 62, 2, 5}}));
    LgDspPtrs.dspHiliteQuery = hiliteOn;
    LgDspPtrs.dspFrameColor = hiliteColor;
    rec::reset();
    diVBOBrepEdge_Draw("doc", 1);
    EXPECT_EQ(colours(), (std::vector<std::vector<int>>{{9, 8, 7, 0, 3}}));
}

// Either the setting or the host's option 3 is enough to show shaded edges. With neither, the draw
// answers 1 and leaves the window dark.
TEST_F(EdgeSets, ShadedEdgesNeedTheOptionOrTheSetting) {
    diVBOBrepShEdge_Create("doc", 1);
    ShRec a(kTop, DwireAt{kAtApplied, 255, 255, 255, 0, 1});
    diVBOBrepShEdge_Add("doc", 1, 0, &a.rec);
    diVBOBrepShEdge_LoadData("doc", 1);
    LgShadeEdgeDisp = 0;
    EXPECT_EQ(lit(drawn([] { EXPECT_EQ(diVBOBrepShEdge_Draw("doc", 1), 1); })), 0);
    // The lambda captures nothing, which lets it convert to the plain function pointer of the
    // hook.
    LgDspPtrs.dspOptionQuery = [](i32 option) -> i32 { return option == 3; };
    EXPECT_GT(lit(drawn([] { diVBOBrepShEdge_Draw("doc", 1); })), 0);
}

// The meaning of the answers differs by call: for adding and loading 1 reports failure, while for
// drawing and checking 1 is the good answer.
TEST_F(EdgeSets, TheInterfaceWithoutASet) {
    const DwireAt at{};
    EXPECT_EQ(diVBOBrepEdge_Add("doc", 3, &at, 2, kTop), 1);
    EXPECT_EQ(diVBOBrepEdge_LoadData("doc", 3), 1);
    EXPECT_EQ(diVBOBrepEdge_Draw("doc", 3), 0);
    EXPECT_EQ(diVBOBrepEdge_Check("doc", 3), 0);
    EXPECT_EQ(diVBOBrepEdge_OutOfTolerance("doc", 3), 0);
    EXPECT_EQ(diVBOBrepShEdge_Add("doc", 3, 0, nullptr), 1);
    EXPECT_EQ(diVBOBrepShEdge_Check("doc", 3), 0);
    diVBOBrepEdge_Create("doc", 3);
    EXPECT_EQ(diVBOBrepEdge_Check("doc", 3), 1);
    EXPECT_EQ(diVBOBrepEdge_Draw("doc", 3), 1) << "an empty set counts as drawn";
    diVBOBrepEdge_Delete("doc", 3);
    EXPECT_EQ(diVBOBrepEdge_Check("doc", 3), 0);
}

TEST_F(EdgeSets, LiveNamesAndARefusedUpload) {
    const int before = liveNames();
    // Red 1 against red 2 is enough to make two groups, so the load has two buffers to make and a
    // single refusal leaves the set incomplete.
    const DwireAt a = {0, 1, 0, 0, 0, 1}, b = {0, 2, 0, 0, 0, 1};
    diVBOBrepEdge_Create("doc", 1);
    diVBOBrepEdge_Add("doc", 1, &a, 2, kTop);
    diVBOBrepEdge_Add("doc", 1, &b, 2, kBottom);
    // Armed after the adds and just before the load, since loading is the step that uploads.
    diVBOUploadFailNext(1);
    diVBOBrepEdge_LoadData("doc", 1);
    EXPECT_EQ(edgeSet(1)->buffers(), 0u) << "a set with a part missing gives up every buffer";
    EXPECT_EQ(liveNames(), before);
    EXPECT_EQ(diVBOBrepEdge_Draw("doc", 1), 0) << "and the host draws it immediately";
    // Deleting a set that has already given up its buffers must leave the count of live names
    // unchanged.
    diVBOBrepEdge_Delete("doc", 1);
    EXPECT_EQ(liveNames(), before);
}

}  // namespace
