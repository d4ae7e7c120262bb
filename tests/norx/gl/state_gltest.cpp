/*
 * Checks the cached GL state setters against what GL itself reports. Each test sets a value,
 * compares the answer with the value in force before, and reads GL back directly; the call counter
 * shows whether a setter reached GL or was skipped. Later tests cover how the cache is refreshed,
 * bypassed, kept per context and left idle without one. Many expected answers are GL's initial
 * values or the value set a line earlier, so the order inside a test matters.
 */
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "norx_gl.h"

namespace {
using disptest::GlTest;

// One row of the parameterised test: a setter that takes 0 or 1 and answers the state before, with
// the capability that glIsEnabled reads to confirm it.
struct Switch {
    const char* name;
    int (*set)(int);
    GLenum cap;
};

class GlSwitch : public GlTest, public ::testing::WithParamInterface<Switch> {};

// Each capability setter turns GL's state, answers the state before, and skips a change
// that changes nothing.
TEST_P(GlSwitch, ReturnsThePreviousStateAndSkipsUnchangedState) {
    const Switch& s = GetParam();
    // Brings the cache in line with GL first, so that the first answer can be compared with
    // glIsEnabled.
    QmGLResetStates();
    // Read from GL and not assumed to be off: GL_DITHER and GL_MULTISAMPLE start enabled.
    bool initial = glIsEnabled(s.cap);
    EXPECT_EQ(s.set(1), initial ? 1 : 0);
    EXPECT_TRUE(glIsEnabled(s.cap));
    long calls = QmGLCallCount();
    EXPECT_EQ(s.set(1), 1);
    EXPECT_EQ(QmGLCallCount(), calls) << "no GL call for an unchanged state";
    EXPECT_EQ(s.set(0), 1);
    EXPECT_FALSE(glIsEnabled(s.cap));
    // Only the setter's own call is counted; the direct glIsEnabled calls of the test leave the
    // counter alone.
    EXPECT_EQ(QmGLCallCount(), calls + 1);
    EXPECT_EQ(s.set(0), 0);
    // An enum that GL does not know would have left an error here, even where the answers looked
    // right.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// These two bind an index, so that setters with two arguments fit the one-argument pointer in
// Switch.
int light3(int on) { return QmGLLight(3, on); }
int clip5(int on) { return QmGLClipPlane(5, on); }

// The name of a row becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores. The client arrays fit the same table because glIsEnabled answers for them
// too.
INSTANTIATE_TEST_SUITE_P(
    Caps, GlSwitch,
    ::testing::Values(Switch{"DepthTest", QmGLDepthTest, GL_DEPTH_TEST}, Switch{"Blend", QmGLBlend, GL_BLEND},
                      Switch{"CullFace", QmGLCullFace, GL_CULL_FACE},
                      Switch{"OffsetFill", QmGLPolygonOffsetFill, GL_POLYGON_OFFSET_FILL},
                      Switch{"OffsetLine", QmGLPolygonOffsetLine, GL_POLYGON_OFFSET_LINE},
                      Switch{"OffsetPoint", QmGLPolygonOffsetPoint, GL_POLYGON_OFFSET_POINT},
                      Switch{"StencilTest", QmGLStencilTest, GL_STENCIL_TEST},
                      Switch{"ScissorTest", QmGLScissorTest, GL_SCISSOR_TEST},
                      Switch{"Texture2D", QmGLTexture2D, GL_TEXTURE_2D},
                      Switch{"TexGenS", QmGLTextureGenS, GL_TEXTURE_GEN_S},
                      Switch{"TexGenT", QmGLTextureGenT, GL_TEXTURE_GEN_T},
                      Switch{"Lighting", QmGLLighting, GL_LIGHTING},
                      Switch{"LineSmooth", QmGLLineSmooth, GL_LINE_SMOOTH},
                      Switch{"LineStipple", QmGLLineStipple, GL_LINE_STIPPLE},
                      Switch{"Dither", QmGLDither, GL_DITHER}, Switch{"Normalize", QmGLNormalize, GL_NORMALIZE},
                      Switch{"RescaleNormal", QmGLRescaleNormal, GL_RESCALE_NORMAL},
                      Switch{"MultiSample", QmGLMutliSample, GL_MULTISAMPLE},
                      Switch{"ColorLogicOp", QmGLColorLogicOp, GL_COLOR_LOGIC_OP},
                      Switch{"Light3", light3, GL_LIGHT3}, Switch{"Clip5", clip5, GL_CLIP_PLANE5},
                      Switch{"VertexArray", QmGLClientStateVertex, GL_VERTEX_ARRAY},
                      Switch{"NormalArray", QmGLClientStateNormal, GL_NORMAL_ARRAY}),
    [](const ::testing::TestParamInfo<Switch>& i) { return std::string(i.param.name); });

using GlState = GlTest;

TEST_F(GlState, DepthMaskAndTwoSidedLighting) {
    EXPECT_EQ(QmGLDepthMask(0), 1);
    GLboolean m = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &m);
    EXPECT_EQ(m, GL_FALSE);
    EXPECT_EQ(QmGLDepthMask(1), 0);
    EXPECT_EQ(QmGLLightModel2Side(1), 0);
    GLint two = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &two);
    EXPECT_EQ(two, 1);
}

TEST_F(GlState, AttributeArraysAtLocationsZeroToFour) {
    // The order is the contract: the position in this table is also the attribute location queried
    // in the loop, so curvature must be at 3 and thickness at 4.
    int (*set[5])(int) = {QmGLAttribVertex, QmGLAttribNormal, QmGLAttribTexture, QmGLAttribCurvature,
                          QmGLAttribThickness};
    for (GLuint i = 0; i < 5; ++i) {
        EXPECT_EQ(set[i](1), 0);
        GLint on = 0;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        EXPECT_EQ(on, 1) << i;
        long calls = QmGLCallCount();
        EXPECT_EQ(set[i](1), 1);
        EXPECT_EQ(QmGLCallCount(), calls);
        // Switched off again, which also shows that the skipped call before left the cached value
        // at 1.
        EXPECT_EQ(set[i](0), 1);
    }
}

// The first answer of each setter is a GL default, such as GL_LESS or GL_BACK, so this test needs
// a context in which nothing was changed before.
TEST_F(GlState, ValueSettersReturnWhatWasInForce) {
    EXPECT_EQ(QmGLDepthFunc(GL_LEQUAL), static_cast<GLenum>(GL_LESS));
    EXPECT_EQ(QmGLDepthFunc(GL_GREATER), static_cast<GLenum>(GL_LEQUAL));
    GLint v = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &v);
    EXPECT_EQ(v, GL_GREATER);

    EXPECT_EQ(QmGLCullFunc(GL_FRONT), static_cast<GLenum>(GL_BACK));
    glGetIntegerv(GL_CULL_FACE_MODE, &v);
    EXPECT_EQ(v, GL_FRONT);

    EXPECT_EQ(QmGLPolygonMode(GL_LINE), static_cast<GLenum>(GL_FILL));
    // GL answers two modes here, front and back, and the one setter has to change both.
    GLint pm[2];
    glGetIntegerv(GL_POLYGON_MODE, pm);
    EXPECT_EQ(pm[0], GL_LINE);
    EXPECT_EQ(pm[1], GL_LINE);

    QmGLBlendPair b = QmGLBlendFuncTrans();
    EXPECT_EQ(b.src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(b.dst, static_cast<GLenum>(GL_ZERO));
    // The answer to this call reveals the pair that QmGLBlendFuncTrans put in force.
    b = QmGLBlendFunc(GL_ONE, GL_ONE);
    EXPECT_EQ(b.src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(b.dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));

    QmGLRect r = QmGLViewport(1, 2, 30, 40);
    // This must match the width of the viewport that the fixture leaves in force.
    EXPECT_EQ(r.width, 64);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 30);
    r = QmGLScissor(5, 6, 7, 8);
    glGetIntegerv(GL_SCISSOR_BOX, vp);
    EXPECT_EQ(vp[0], 5);
    EXPECT_EQ(vp[3], 8);

    // The four channel flags come back packed in one integer: all on is 1 + 2 + 4 + 8 = 15, and
    // all off is 0.
    EXPECT_EQ(QmGLColorMask(0, 0, 0, 0), 15);
    EXPECT_EQ(QmGLColorMask(1, 0, 1, 0), 0);
    GLboolean cm[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, cm);
    EXPECT_TRUE(cm[0] && !cm[1] && cm[2] && !cm[3]);

    QmGLStencilFuncState sf = QmGLStencilFunc(GL_EQUAL, 1, 0xFF);
    EXPECT_EQ(sf.func, static_cast<GLenum>(GL_ALWAYS));
    glGetIntegerv(GL_STENCIL_FUNC, &v);
    EXPECT_EQ(v, GL_EQUAL);
    QmGLStencilOpState so = QmGLStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    EXPECT_EQ(so.dppass, static_cast<GLenum>(GL_KEEP));
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &v);
    EXPECT_EQ(v, GL_REPLACE);
    // The initial mask is all ones and may be wider than the stencil buffer, so only its low eight
    // bits are compared. The next answer is a value set here and can be compared whole.
    EXPECT_EQ(QmGLStencilMask(0x0F) & 0xFFu, 0xFFu);
    EXPECT_EQ(QmGLStencilMask(0xFF), 0x0Fu);

    QmGLOffset o = QmGLPolygonOffset(1.5f, 2.0f);
    EXPECT_EQ(o.factor, 0.0f);
    float f = 0;
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &f);
    EXPECT_EQ(f, 2.0f);

    EXPECT_EQ(QmGLClearDepth(0.5), 1.0);
    // The casts choose the byte overload; plain int arguments would be ambiguous between it and
    // the float one. Bytes are scaled to 0 to 1, so 255 comes back as 1.0 below.
    QmGLRGBA c = QmGLClearColor(uint8_t(255), uint8_t(0), uint8_t(0));
    EXPECT_EQ(c.a, 0.0f);
    c = QmGLClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(c.r, 1.0f);
    // The three-argument form set no alpha, and the clear colour became opaque.
    EXPECT_EQ(c.a, 1.0f);

    EXPECT_EQ(QmGLLogicOp(GL_XOR), static_cast<GLenum>(GL_COPY));
    EXPECT_EQ(QmGLPixelStoreUnpack(1), 4);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
    EXPECT_EQ(v, 1);
    // GL takes 1, 2, 4 or 8. The answer is the alignment still in force, and the error check below
    // shows that the 3 raised no GL error.
    EXPECT_EQ(QmGLPixelStoreUnpack(3), 1) << "not an alignment GL takes";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlState, TextureUnitsAndLimits) {
    EXPECT_GE(QmGLMaxTextureSize(), 1024);
    EXPECT_GE(QmGLMaxFragTextures(), 8);
    // Units go in and come out as plain indexes from 0, while GL itself reports GL_TEXTURE0 plus
    // the index.
    EXPECT_EQ(QmGLActiveTexture(3), 0);
    GLint v = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &v);
    EXPECT_EQ(v, GL_TEXTURE3);
    EXPECT_EQ(QmGLActiveTexture(100000), 3) << "a unit GL lacks is refused";
    // Still 3, so the refused call changed neither GL nor the cache.
    EXPECT_EQ(QmGLActiveTexture(0), 3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlState, ColourAndMaterialsAreAlwaysSent) {
    QmGLColor(uint8_t(255), uint8_t(0), uint8_t(0));
    // Counted after the first red, so the second, identical red would add nothing if colours were
    // skipped like the switches.
    long calls = QmGLCallCount();
    QmGLRGBA prev = QmGLColor(uint8_t(255), uint8_t(0), uint8_t(0));
    EXPECT_EQ(QmGLCallCount(), calls + 1);
    EXPECT_EQ(prev.r, 1.0f);
    float cur[4];
    glGetFloatv(GL_CURRENT_COLOR, cur);
    EXPECT_EQ(cur[0], 1.0f);
    EXPECT_EQ(cur[1], 0.0f);
    prev = QmGLColor(0.25f, 0.5f, 0.75f, 0.5f);
    // The green of the red set before, not the 0.5 just sent.
    EXPECT_EQ(prev.g, 0.0f);
    const float diffuse[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    QmGLRGBA before = QmGLFrontColorDiffuse(diffuse);
    // 0.8 is GL's initial diffuse material colour.
    EXPECT_NEAR(before.r, 0.8f, 1e-6);
    float m[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, m);
    EXPECT_EQ(m[2], 0.3f);
    // Front and back are set apart, so each is read back from its own face.
    QmGLBackColorSpecular(diffuse);
    glGetMaterialfv(GL_BACK, GL_SPECULAR, m);
    EXPECT_EQ(m[1], 0.2f);
    EXPECT_EQ(QmGLShiny(65.0f), 0.0f);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, m);
    EXPECT_EQ(m[0], 65.0f);
}

// The rule for callers: after changing state through GL directly, call QmGLResetStates, or the
// next setter may skip a change that is needed.
TEST_F(GlState, ResetMakesTheCacheAgreeAfterDirectGlCalls) {
    QmGLDepthTest(1);
    glDisable(GL_DEPTH_TEST);  // behind the cache's back
    long calls = QmGLCallCount();
    EXPECT_EQ(QmGLDepthTest(1), 1) << "the stale cache skips the call";
    EXPECT_EQ(QmGLCallCount(), calls);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    QmGLResetStates();
    // The 0 shows that the reset dropped the stale 1, which is why this call now reaches GL.
    EXPECT_EQ(QmGLDepthTest(1), 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(GlState, RedundantModeSendsEveryCall) {
    // Makes blending off the known state, so that each later QmGLBlend(0) is redundant.
    QmGLBlend(0);
    EXPECT_EQ(QmGLRedundant(1), 0);
    long calls = QmGLCallCount();
    QmGLBlend(0);
    QmGLBlend(0);
    EXPECT_EQ(QmGLCallCount(), calls + 2);
    EXPECT_EQ(QmGLRedundant(0), 1);
    // With the mode off again the same call is skipped, and the count stays where the two forced
    // calls left it.
    QmGLBlend(0);
    EXPECT_EQ(QmGLCallCount(), calls + 2);
}

TEST_F(GlState, EachContextGetsItsOwnCache) {
    QmGLDepthTest(1);
    // Both handles are kept now, because opening the second context makes that one current.
    HDC firstDC = gl_.dc();
    HGLRC first = gl_.context();
    disptest::GlContext other;
    ASSERT_TRUE(other.open(16, 16));
    EXPECT_EQ(QmGLDepthTest(1), 0) << "a new context starts with the depth test off";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // Leaves the two contexts with opposite states, so the 1 expected below cannot come from a
    // value they share.
    QmGLDepthTest(0);
    // The switch goes through wglMakeCurrent with no reset after it, so the setter itself has to
    // notice that another context is current.
    ASSERT_TRUE(wglMakeCurrent(firstDC, first));
    EXPECT_EQ(QmGLDepthTest(1), 1) << "read back from the first context";
}

// A plain TEST without the GlTest fixture, as the point is to have no context at all.
TEST(GlStateNoContext, SettersDoNothingWithoutAContext) {
    // Releases whatever context an earlier test may have left current on this thread.
    wglMakeCurrent(nullptr, nullptr);
    long calls = QmGLCallCount();
    EXPECT_EQ(QmGLDepthTest(1), 0);
    QmGLViewport(0, 0, 10, 10);
    QmGLColor(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(QmGLCallCount(), calls);
    // With no context to ask, the limit is 0, so callers must not take the answer as a usable
    // size.
    EXPECT_EQ(QmGLMaxTextureSize(), 0);
    // Nothing is compared after this; the call only has to return without a context.
    QmGLResetStates();
}
}  // namespace
