#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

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
    diVertexAtVert_NULL(32);
    diVertexAtNorm_NULL(32);
    diVertexAtOff_NULL();
    EXPECT_TRUE(arrayOn(2)) << "left as it was";
    diVertexAtOff_GL_30();
}

// Points drawn by both multi-range variants, counted in feedback mode.
int pointsDrawn(DmultiDrawFn draw, const std::vector<i32>& firsts, const std::vector<i32>& counts) {
    static const float pts[16] = {0, 0, 0.1f, 0, 0.2f, 0, 0.3f, 0, 0.4f, 0, 0.5f, 0, 0.6f, 0, 0.7f, 0};
    std::vector<GLfloat> buf(256);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_2D, buf.data());
    glRenderMode(GL_FEEDBACK);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, pts);
    draw(GL_POINTS, firsts.data(), counts.data(), static_cast<i32>(counts.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
    return glRenderMode(GL_RENDER) / 3;   // a token and two coordinates a point
}

TEST_F(VertexSetup, MultiRangeDrawsSkipEmptyRanges) {
    if (epoxy_gl_version() < 14) GTEST_SKIP() << "glMultiDrawArrays needs GL 1.4";
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (DmultiDrawFn draw : {diMultiDrawArrays_ATI, diMultiDrawArrays_GL}) {
        EXPECT_EQ(pointsDrawn(draw, {0, 3, 3}, {3, 0, 5}), 8);
        EXPECT_EQ(pointsDrawn(draw, {}, {}), 0);
    }
}

}  // namespace
