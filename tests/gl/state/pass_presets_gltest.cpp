/*
 * Runs the drawing-pass presets against a real GL context and compares the state they leave with a
 * table. Each preset is run from two opposite baselines, so a value it sets can be told from one
 * it merely found, and a value it should not touch must come out as it went in. Besides GL state,
 * the rows cover the pass markers in the shared display variables and which vertex set-up hook ran
 * last. Separate tests cover what depends on the anti-aliasing level and geometry shaders, and the
 * small culling and lighting presets.
 */
#include <string>

#include "attrib_gl_fixture.h"
#include "disp/config.h"
#include "disp/passes.h"

namespace {
using attribtest::AttribGlTest;

// No state compared here reads as -1: switches give 0 or 1, GL enumerants are not negative, and
// the baseline offsets are 9 and 7. Being a constant expression, it may also fill the float fields
// of GlState in braces without a narrowing error.
constexpr int X = -1;   // the preset leaves this state as it was

// Remembers only the latest hook. The baseline puts '-' back, so '-' after a preset means that
// neither hook was called.
char gLastSetup = '-';
i32 setupFace() {
    gLastSetup = 'F';
    return 0;
}
i32 setupWire() {
    gLastSetup = 'W';
    return 0;
}

struct GlState {
    int depthTest, depthMask, depthFunc, cull, cullFace, offsetFill;
    float offFactor, offUnits;
    int blend, colorMask, polyMode, lineSmooth, lighting;
};

GlState readState() {
    GlState s;
    GLboolean b[4];
    // GL_POLYGON_MODE returns two values, front then back, so a single GLint would be overrun. The
    // other integer queries fill one element.
    GLint iv[2];
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, b);
    s.depthMask = b[0];
    glGetIntegerv(GL_DEPTH_FUNC, iv);
    s.depthFunc = iv[0];
    s.cull = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_CULL_FACE_MODE, iv);
    s.cullFace = iv[0];
    s.offsetFill = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &s.offFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &s.offUnits);
    s.blend = glIsEnabled(GL_BLEND);
    glGetBooleanv(GL_COLOR_WRITEMASK, b);
    // Folds the four channels into one number: 1 all on, 0 all off, 2 mixed. Every row wants 0 or
    // 1, so a preset that switches only some channels fails.
    s.colorMask = (b[0] && b[1] && b[2] && b[3]) ? 1 : (!b[0] && !b[1] && !b[2] && !b[3]) ? 0 : 2;
    glGetIntegerv(GL_POLYGON_MODE, iv);
    s.polyMode = iv[0];
    s.lineSmooth = glIsEnabled(GL_LINE_SMOOTH);
    s.lighting = glIsEnabled(GL_LIGHTING);
    return s;
}

struct Baseline {
    int on;            // capability switches and masks
    GLenum depthFunc;
    float offset;
    u8 marker;         // every drawing-pass marker
};

// Puts GL and the markers into a known state from which the preset's own changes stand out.
void applyBaseline(const Baseline& b, QmDispPubVars* pub) {
    auto sw = [&](GLenum cap) { b.on ? glEnable(cap) : glDisable(cap); };
    for (GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_BLEND, GL_LINE_SMOOTH, GL_LIGHTING})
        sw(cap);
    glDepthMask(b.on ? GL_TRUE : GL_FALSE);
    glDepthFunc(b.depthFunc);
    // Neither this face mode nor GL_POINT below is a value that a row expects, so finding GL_BACK
    // or GL_FILL afterwards proves that the preset set it.
    glCullFace(GL_FRONT_AND_BACK);
    glPolygonOffset(b.offset, b.offset);
    glColorMask(b.on, b.on, b.on, b.on);
    glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
    // The calls above go straight to GL, behind the back of the QmGL layer. Its remembered state
    // has to be dropped after them, or a preset's call could be taken for a repeat and never reach
    // GL.
    QmGLResetStates();
    DspPassVars& p = pub->pass;
    p.hiddenLine = p.skipEntities = b.marker;
    p.passKind = p.passCode = p.culling = b.marker;
    gLastSetup = '-';
}

// One preset with everything it must leave behind. The integers after the set-up letter are the
// expected markers, in the order hiddenLine, passKind, passCode, skipEntities and culling; only
// the culling marker may be X.
struct PresetCase {
    const char* name;
    void (*preset)();
    GlState want;      // X: left as it was
    char setup;        // last vertex set-up called: F face, W wire, - none
    int hid, kind, code, skip, cullWord;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }


class Presets : public AttribGlTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(Presets, SetTheirGlStateAndMarkers) {
    const PresetCase& c = GetParam();
    LgDspSetup.setupFace = setupFace;
    LgDspSetup.setupWire = setupWire;
    // The two baselines differ in every field, so a wrong value cannot pass by matching both.
    // GUIFacets, for example, wants pass code 8, which the second baseline already holds; the
    // first starts from 9 and shows that the preset really writes it.
    const Baseline baselines[2] = {{0, GL_ALWAYS, 9.0f, 9}, {1, GL_NEVER, 7.0f, 8}};
    for (const Baseline& b : baselines) {
        SCOPED_TRACE(b.on ? "from everything on" : "from everything off");
        applyBaseline(b, pub());
        const GlState before = readState();
        c.preset();
        const GlState s = readState();
        // Everything is compared as double, which holds the integers, enumerants and offsets used
        // here exactly.
        auto expect = [&](const char* what, double got, double want, double was) {
            EXPECT_EQ(got, want == X ? was : want) << what;
        };
        expect("depth test", s.depthTest, c.want.depthTest, before.depthTest);
        expect("depth mask", s.depthMask, c.want.depthMask, before.depthMask);
        expect("depth func", s.depthFunc, c.want.depthFunc, before.depthFunc);
        expect("cull", s.cull, c.want.cull, before.cull);
        expect("cull face", s.cullFace, c.want.cullFace, before.cullFace);
        expect("offset fill", s.offsetFill, c.want.offsetFill, before.offsetFill);
        expect("offset factor", s.offFactor, c.want.offFactor, before.offFactor);
        expect("offset units", s.offUnits, c.want.offUnits, before.offUnits);
        expect("blend", s.blend, c.want.blend, before.blend);
        expect("colour mask", s.colorMask, c.want.colorMask, before.colorMask);
        expect("polygon mode", s.polyMode, c.want.polyMode, before.polyMode);
        expect("line smooth", s.lineSmooth, c.want.lineSmooth, before.lineSmooth);
        expect("lighting", s.lighting, c.want.lighting, before.lighting);
        EXPECT_EQ(gLastSetup, c.setup);
        const DspPassVars& p = pub()->pass;
        EXPECT_EQ(p.hiddenLine, c.hid);
        EXPECT_EQ(p.passKind, c.kind);
        EXPECT_EQ(p.passCode, c.code);
        EXPECT_EQ(p.skipEntities, c.skip);
        // X here means that the marker keeps the baseline's 9 or 8.
        EXPECT_EQ(p.culling, c.cullWord == X ? b.marker : c.cullWord);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// Columns: depth test, depth mask, depth func, cull, cull face, offset fill, offset factor and
// units, blend, colour mask, polygon mode, line smooth, lighting.
constexpr GlState kFaceOpaque = {1, 1, GL_LEQUAL, 1, GL_BACK, 1, 1, 1, 0, 1, GL_FILL, X, 1};
constexpr GlState kFaceAll = {1, 1, GL_LEQUAL, 0, GL_BACK, 1, 1, 1, 0, 1, GL_FILL, X, 1};
constexpr GlState kFaceFrontAll = {X, 1, GL_LEQUAL, 0, X, 1, 1, 1, 0, 1, GL_FILL, X, X};
// Differs from the front variant only in the depth function: GL_GEQUAL lets through what lies at
// or beyond the stored depth.
constexpr GlState kFaceBackAll = {X, 1, GL_GEQUAL, 0, X, 1, 1, 1, 0, 1, GL_FILL, X, X};
constexpr GlState kFaceTransFront = {1, 1, GL_LEQUAL, 1, GL_BACK, 1, 0.5f, 1, 1, 1, GL_FILL, X, 1};
// Culls front faces, so only back faces are drawn, and leaves the depth buffer unwritten, so they
// hide nothing drawn later. The front variant culls back faces and does write depth.
constexpr GlState kFaceTransBack = {1, 0, GL_LEQUAL, 1, GL_FRONT, 1, 0.5f, 1, 1, 1, GL_FILL, X, 1};
constexpr GlState kFacetsOpaque = {1, 1, GL_LEQUAL, 1, GL_BACK, 0, X, X, 0, 1, GL_FILL, X, 1};
constexpr GlState kFacetsThru = {1, 0, GL_GREATER, 1, GL_BACK, 0, X, X, 1, 1, GL_FILL, X, 1};
constexpr GlState kFacetsTransFront = {1, 1, GL_LEQUAL, 1, GL_BACK, 0, X, X, 1, 1, GL_FILL, X, 1};
constexpr GlState kFacetsTransBack = {1, 0, GL_LEQUAL, 1, GL_FRONT, 0, X, X, 1, 1, GL_FILL, X, 1};
// Lays down depth without colour. The offset factor of 3, against 1 for the opaque faces, pushes
// sloped surfaces further back.
constexpr GlState kHidden = {1, 1, GL_LEQUAL, 0, X, 1, 3, 1, 0, 0, GL_FILL, X, 0};
constexpr GlState kColorPick = {1, 1, GL_LEQUAL, 1, GL_BACK, 0, X, X, 0, 1, GL_FILL, 0, 0};
constexpr GlState kEdges = {1, 1, GL_LEQUAL, 0, X, 0, X, X, 0, 1, GL_LINE, 0, 0};
constexpr GlState kSilhouettes = {1, 1, GL_LEQUAL, 0, X, 0, X, X, 0, 1, X, 0, 0};
constexpr GlState kLine = {1, 1, GL_LEQUAL, X, X, 0, X, X, 0, 1, X, 0, 0};
// GL_GREATER passes only what lies behind the stored depth, and with depth writes off that stored
// depth stays valid for further drawing.
constexpr GlState kThrough = {1, 0, GL_GREATER, X, X, 0, X, X, 1, 1, X, 0, 0};

// Pass kind is 1 in the face rows, 2 in the wire rows and 3 in the facet rows. The GUI rows share
// their GL state with a plain row and differ from it in the pass code alone: GUIWire has 10 where
// Wire has 15. WireHidden and WireThruFace also leave the same GL state, and differ in the
// hidden-line marker and the code. The culling marker follows the cull column of the GL state, X
// included.
INSTANTIATE_TEST_SUITE_P(
    Table, Presets,
    ::testing::Values(
        PresetCase{"FaceOpaque", diDrawSetupFaceOpaque, kFaceOpaque, 'F', 0, 1, 1, 0, 1},
        PresetCase{"FaceAll", diDrawSetupFaceAll, kFaceAll, 'F', 0, 1, 3, 1, 0},
        PresetCase{"FaceFrontAll", diDrawSetupFaceFrontAll, kFaceFrontAll, 'F', 0, 1, 3, 1, 0},
        PresetCase{"FaceBackAll", diDrawSetupFaceBackAll, kFaceBackAll, 'F', 0, 1, 3, 1, 0},
        PresetCase{"FaceTransFront", diDrawSetupFaceTransFront, kFaceTransFront, 'F', 0, 1, 2, 1, 1},
        PresetCase{"FaceTransBack", diDrawSetupFaceTransBack, kFaceTransBack, 'F', 0, 1, 2, 1, 1},
        PresetCase{"FacetsOpaque", diDrawSetupFacetsOpaque, kFacetsOpaque, 'F', 0, 3, 6, 0, 1},
        PresetCase{"FacetsThruFace", diDrawSetupFacetsThruFace, kFacetsThru, 'F', 0, 3, 7, 0, 1},
        PresetCase{"FacetsTransFront", diDrawSetupFacetsTransFront, kFacetsTransFront, 'F', 0, 3, 2, 1, 1},
        PresetCase{"FacetsTransBack", diDrawSetupFacetsTransBack, kFacetsTransBack, 'F', 0, 3, 2, 1, 1},
        PresetCase{"GUIFacets", diDrawSetupGUIFacets, kFacetsOpaque, 'F', 0, 3, 8, 0, 1},
        PresetCase{"GUIFacetsThruFace", diDrawSetupGUIFacetsThruFace, kFacetsThru, 'F', 0, 3, 9, 0, 1},
        PresetCase{"HiddenSetup", diDrawSetupHiddenSetup, kHidden, 'F', 0, 1, 12, 0, 0},
        PresetCase{"ColorPickFace", diDrawSetupColorPickFace, kColorPick, '-', 0, 1, 1, 0, 1},
        PresetCase{"FaceFacetEdges", diDrawSetupFaceFacetEdges, kEdges, 'W', 0, 1, 5, 0, 0},
        PresetCase{"FaceSilhouettes", diDrawSetupFaceSilhouettes, kSilhouettes, 'W', 0, 1, 13, 0, 0},
        PresetCase{"FaceSilhouettesHidden", diDrawSetupFaceSilhouettesHidden, kThrough, 'W', 1, 1, 14, 0, X},
        PresetCase{"Wire", diDrawSetupWire, kLine, 'W', 0, 2, 15, 0, X},
        PresetCase{"GUIWire", diDrawSetupGUIWire, kLine, 'W', 0, 2, 10, 0, X},
        PresetCase{"WireHidden", diDrawSetupWireHidden, kThrough, 'W', 1, 2, 16, 0, X},
        PresetCase{"WireThruFace", diDrawSetupWireThruFace, kThrough, 'W', 0, 2, 17, 0, X},
        PresetCase{"GUIWireThruFace", diDrawSetupGUIWireThruFace, kThrough, 'W', 0, 2, 11, 0, X}),
    [](const ::testing::TestParamInfo<PresetCase>& i) { return std::string(i.param.name); });

// Both settings are globals read by the presets, so they go back to 0 even when a test fails,
// before the base fixture takes its own state down.
class PresetVariants : public AttribGlTest {
protected:
    void TearDown() override {
        LgAntiAliasLevel = 0;
        LgGeomShdrEnable = 0;
        AttribGlTest::TearDown();
    }
};

TEST_F(PresetVariants, AntiAliasingSmoothsAndBlendsLines) {
    // The order matters: the hidden preset at level 1 leaves smoothing and blending on, so the
    // plain wire preset at level 2 has to switch both off again.
    for (i32 level : {0, 1, 2}) {
        LgAntiAliasLevel = level;
        diDrawSetupWire();
        EXPECT_EQ(glIsEnabled(GL_LINE_SMOOTH), level == 1) << level;
        EXPECT_EQ(glIsEnabled(GL_BLEND), level == 1) << level;
        diDrawSetupWireHidden();
        EXPECT_EQ(glIsEnabled(GL_LINE_SMOOTH), level == 1) << level;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "hidden lines always blend";
    }
}

TEST_F(PresetVariants, FacetEdgesStayFilledWithGeometryShaders) {
    LgDspSetup.setupFace = setupFace;
    LgDspSetup.setupWire = setupWire;
    GLint mode[2];
    // Run with the setting on first and off afterwards, so the second call also has to replace the
    // GL_FILL and the face hook left by the first.
    LgGeomShdrEnable = 1;
    diDrawSetupFaceFacetEdges();
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL);
    EXPECT_EQ(gLastSetup, 'F');
    diDrawSetupFaceSilhouettesHidden();
    EXPECT_EQ(gLastSetup, 'F');
    LgGeomShdrEnable = 0;
    diDrawSetupFaceFacetEdges();
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_LINE);
    EXPECT_EQ(gLastSetup, 'W');
}

TEST_F(PresetVariants, CullingPresetsAndEdgeLight) {
    diDrawSetupCullFront();
    GLint face;
    glGetIntegerv(GL_CULL_FACE_MODE, &face);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(face, GL_FRONT);
    EXPECT_EQ(pub()->pass.culling, 1);
    // Only the GL switch changes here. The marker still says 1 while GL no longer culls, and the
    // two agree again after diDrawSetupCullNone.
    diDrawSetupCullFace(0);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(pub()->pass.culling, 1) << "the plain switch leaves the culling word";
    diDrawSetupCullNone();
    EXPECT_EQ(pub()->pass.culling, 0);
    diDrawSetupCullBack();
    glGetIntegerv(GL_CULL_FACE_MODE, &face);
    EXPECT_EQ(face, GL_BACK);
    diDrawSetupEdgeLight();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
}

}  // namespace
