/*
 * Checks the GL state that the vertex set-up functions leave behind, by asking GL itself which
 * arrays are on and where their pointers lead. The same approach covers the fixed-function
 * material, while the multi-range draws are counted through feedback mode. Generic attributes need
 * GL 2.0 and glMultiDrawArrays needs 1.4, so the tests that use them skip on older contexts.
 * Attribute 0 carries positions, 1 normals, 2 texture coordinates, 3 curvature and 4 thickness.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace {

using VertexSetup = disptest::GlTest;

bool arrayOn(GLuint attrib) {
    GLint on = 0;
    glGetVertexAttribiv(attrib, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
    return on != 0;
}

TEST_F(VertexSetup, CurvatureAfterATexturedDrawReadsNoStaleCoordinates) {
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no generic attributes below GL 2.0";
    QmGLResetStates();
    diVertexAtText_GL_30(8, 2);
    EXPECT_TRUE(arrayOn(2));
    // Attribute 2 still points at the texture coordinates of the earlier draw. Left on, it would
    // make the next draw fetch from that old pointer, so the curvature set-up has to switch it off
    // as well as turning 3 on.
    diVertexAtCurv_GL_30(32);
    EXPECT_FALSE(arrayOn(2)) << "texture off";
    EXPECT_FALSE(arrayOn(4)) << "thickness off";
    EXPECT_TRUE(arrayOn(3));
    diVertexAtOff_GL_30();
    EXPECT_FALSE(arrayOn(2));
    EXPECT_FALSE(arrayOn(3));
    EXPECT_FALSE(arrayOn(4));
}

TEST_F(VertexSetup, TheLowLevelEntriesTouchNoArray) {
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no generic attributes below GL 2.0";
    QmGLResetStates();
    diVertexAtText_GL_30(8, 2);
    // The _NULL entries leave the array state alone, even the one for switching off, so the
    // texture array survives all three calls and the real off call is needed at the end.
    diVertexAtVert_NULL(32);
    diVertexAtNorm_NULL(32);
    diVertexAtOff_NULL();
    EXPECT_TRUE(arrayOn(2)) << "left as it was";
    diVertexAtOff_GL_30();
}

// One set-up function with the state expected after it: the five generic arrays, then the two
// fixed-function client arrays.
struct SetupCase {
    const char* name;
    i32 (*setup)();
    bool attribs[5];   // arrays 0 to 4
    bool clientVertex, clientNormal;
};

class Setups : public ::testing::TestWithParam<SetupCase> {};

TEST_P(Setups, SwitchTheArraysOfTheirPass) {
    // The parameterised fixture does not derive from GlTest, so each case opens a small context of
    // its own.
    disptest::GlContext gl;
    ASSERT_TRUE(gl.open(8, 8)) << gl.error();
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no generic attributes below GL 2.0";
    QmGLResetStates();
    // Everything on first, so that each set-up shows what it switches off.
    for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    QmGLResetStates();
    const SetupCase& c = GetParam();
    c.setup();
    for (GLuint a = 0; a < 5; ++a) EXPECT_EQ(arrayOn(a), c.attribs[a]) << "array " << a;
    EXPECT_EQ(glIsEnabled(GL_VERTEX_ARRAY) != 0, c.clientVertex);
    EXPECT_EQ(glIsEnabled(GL_NORMAL_ARRAY) != 0, c.clientNormal);
    QmGLResetStates();
}

// Face feeds shaders through attributes 0 and 1, while Facets and Wire go through the client
// arrays; Wire leaves normals off. The lambda puts the case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Passes, Setups,
    ::testing::Values(SetupCase{"Face", diVertexSetupFace_GL_30, {true, true, false, false, false}, false, false},
                      SetupCase{"Facets", diVertexSetupFacets_GL_30, {false, false, false, false, false}, true, true},
                      SetupCase{"Wire", diVertexSetupWire_GL_30, {false, false, false, false, false}, true, false}),
    [](const ::testing::TestParamInfo<SetupCase>& i) { return std::string(i.param.name); });

GLint attribInt(GLuint a, GLenum what) {
    // Starts at -1 so that a query that writes nothing cannot pass for a real value.
    GLint v = -1;
    glGetVertexAttribiv(a, what, &v);
    return v;
}
// For an attribute sourced from a buffer, GL hands back the byte offset in the form of a pointer,
// so converting it to an integer gives the offset.
size_t attribOffset(GLuint a) {
    void* p = nullptr;
    glGetVertexAttribPointerv(a, GL_VERTEX_ATTRIB_ARRAY_POINTER, &p);
    return reinterpret_cast<size_t>(p);
}

TEST_F(VertexSetup, PointersTakeTheInterleavedOffsetsOfTheBoundBuffer) {
    if (epoxy_gl_version() < 20) GTEST_SKIP() << "no generic attributes below GL 2.0";
    QmGLResetStates();
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    // The contents stay undefined, which is fine because nothing is drawn; the pointer calls only
    // need a buffer bound, since each attribute records the binding at that moment.
    glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    // A 32-byte vertex holds three position floats at 0, three normal floats at 12 and two
    // curvature floats at 24: 12 + 12 + 8 = 32.
    diVertexAtVert_GL_30(32);
    diVertexAtNorm_GL_30(32);
    diVertexAtCurv_GL_30(32);
    // {attribute, components, offset}
    for (const auto& [a, n, at] : {std::array<int, 3>{0, 3, 0}, {1, 3, 12}, {3, 2, 24}}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(attribInt(a, GL_VERTEX_ATTRIB_ARRAY_SIZE), n);
        EXPECT_EQ(attribInt(a, GL_VERTEX_ATTRIB_ARRAY_STRIDE), 32);
        EXPECT_EQ(attribOffset(a), static_cast<size_t>(at));
        EXPECT_EQ(attribInt(a, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), static_cast<GLint>(b));
    }
    // Texture coordinates start at offset 0 with their own stride, here three floats or 12 bytes,
    // and are not part of the 32-byte vertex.
    diVertexAtText_GL_30(12, 3);
    EXPECT_EQ(attribInt(2, GL_VERTEX_ATTRIB_ARRAY_SIZE), 3);
    EXPECT_EQ(attribInt(2, GL_VERTEX_ATTRIB_ARRAY_STRIDE), 12);
    EXPECT_EQ(attribOffset(2), 0u);
    EXPECT_FALSE(arrayOn(3)) << "curvature off for the texture";
    diVertexAtOff_GL_30();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &b);
    QmGLResetStates();
}

TEST_F(VertexSetup, TheFixedFunctionMaterialTakesTheFaceAttributes) {
    QmGLResetStates();
    DspFaceVars& f = QmDispPubVars::get()->face;
    // The face variables are global, so a copy is kept and written back at the end.
    const DspFaceVars saved = f;
    f.front = {1.0f, 0.5f, 0.25f};
    f.back = {0.2f, 0.4f, 0.8f};
    f.specColor = {1.0f, 1.0f, 0.5f};
    f.diffuse = 0.8f;
    f.emission = 0.5f;
    f.specular = 0.5f;
    f.transparency = 0.25f;
    f.shininess = 40.0f;
    ddSetAt_Face();
    auto material = [](GLenum face, GLenum what) {
        std::vector<float> v(4, -1.0f);
        glGetMaterialfv(face, what, v.data());
        return v;
    };
    // Compares with a small tolerance because the products are rounded floats; b must be at least
    // as long as a.
    auto near = [](const std::vector<float>& a, const std::vector<float>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i] - b[i]) > 1e-5f) return false;
        return true;
    };
    // Diffuse is the side's colour times the diffuse factor: 1.0, 0.5 and 0.25 times 0.8 give 0.8,
    // 0.4 and 0.2. Alpha is 1 - 0.25 = 0.75.
    EXPECT_TRUE(near(material(GL_FRONT, GL_DIFFUSE), {0.8f, 0.4f, 0.2f, 0.75f}));
    EXPECT_TRUE(near(material(GL_FRONT, GL_EMISSION), {0.5f, 0.25f, 0.125f, 0.75f}));
    // Specular takes specColor times 0.5 on both sides, and its alpha stays 1 whatever the
    // transparency.
    EXPECT_TRUE(near(material(GL_FRONT, GL_SPECULAR), {0.5f, 0.5f, 0.25f, 1.0f}));
    EXPECT_TRUE(near(material(GL_BACK, GL_DIFFUSE), {0.16f, 0.32f, 0.64f, 0.75f}));
    EXPECT_TRUE(near(material(GL_BACK, GL_SPECULAR), {0.5f, 0.5f, 0.25f, 1.0f}));
    GLfloat shiny = -1;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shiny);
    EXPECT_FLOAT_EQ(shiny, 40.0f);
    f = saved;
    QmGLResetStates();
}

// Points drawn by both multi-range variants, counted in feedback mode.
int pointsDrawn(DmultiDrawFn draw, const std::vector<i32>& firsts, const std::vector<i32>& counts) {
    static const float pts[16] = {0, 0, 0.1f, 0, 0.2f, 0, 0.3f, 0, 0.4f, 0, 0.5f, 0, 0.6f, 0, 0.7f, 0};
    std::vector<GLfloat> buf(256);
    // GL wants the feedback buffer set before the mode is entered. Eight points need 24 values,
    // well inside 256.
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_2D, buf.data());
    glRenderMode(GL_FEEDBACK);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, pts);
    draw(GL_POINTS, firsts.data(), counts.data(), static_cast<i32>(counts.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
    // Leaving feedback mode returns the number of values written, so 24 values mean 8 points.
    return glRenderMode(GL_RENDER) / 3;   // a token and two coordinates a point
}

TEST_F(VertexSetup, MultiRangeDrawsSkipEmptyRanges) {
    if (epoxy_gl_version() < 14) GTEST_SKIP() << "glMultiDrawArrays needs GL 1.4";
    // With identity matrices the points at x 0 to 0.7 lie inside the clip volume; a clipped point
    // would be missing from the count.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (DmultiDrawFn draw : {diMultiDrawArrays_ATI, diMultiDrawArrays_GL}) {
        // The ranges cover points 0 to 2, none, and 3 to 7, so 3 + 0 + 5 = 8. The empty one in the
        // middle must not end the draw early.
        EXPECT_EQ(pointsDrawn(draw, {0, 3, 3}, {3, 0, 5}), 8);
        EXPECT_EQ(pointsDrawn(draw, {}, {}), 0);
    }
}

}  // namespace
