/*
 * Starts the library on a real driver and checks that the display level, its flags and its draw
 * entries fit that driver. The level bound and the expected values come from environment
 * variables, so one binary can serve runs with different driver set-ups. The first test compares
 * the globals left by LuDispInit. The second draws two triangles through whichever path the level
 * chose and reads pixels back.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gl/context/fbo_avail.h"
#include "disp/gllevel.h"
#include "disp/glcontext.h"
#include "disp/module.h"
#include "disp/vbo.h"
#include "gl_fixture.h"
#include "norx_gl.h"

namespace {
using disptest::GlTest;
using disptest::rgba;

// What the run's driver must give; the level runs set these beside Mesa's overrides.
int expected(const char* name, int fallback) {
    // An unset or empty variable gives the fallback. Text that is not a number gives 0 through
    // atoi, not the fallback.
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class GlLevelReal : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The bound has to stand before LuDispInit, because the tests read the decided level
        // straight after it.
        LgDisplayLevelConfig = expected("DISP_TEST_LEVEL_BOUND", 0);
        diFBOAvailForget();
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        QmGLClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        LuDispExit();
        // The bound is a global that outlives the fixture, so it goes back to 0, which means no
        // bound.
        LgDisplayLevelConfig = 0;
        GlTest::TearDown();
    }
};

TEST_F(GlLevelReal, TheDriverGivesTheExpectedLevelAndFlags) {
    EXPECT_EQ(LgDisplayLevel, expected("DISP_EXPECT_LEVEL", 32)) << LgGLVendor << " " << LgGLVersion;
    EXPECT_EQ(LgGraphicCardType, expected("DISP_EXPECT_CARD", 3));
    EXPECT_EQ(LgOldIntelCard, expected("DISP_EXPECT_OLD_INTEL", 0));
    EXPECT_EQ(LgGLTextureType, expected("DISP_EXPECT_TEXTURE", GL_TEXTURE_2D));
    // A level between the listed ones takes the row below it: 25 is checked as 21, and 11 as 15.
    const int row = LgDisplayLevel >= 32 ? 32 : LgDisplayLevel >= 21 ? 21 : LgDisplayLevel >= 20 ? 20 : 15;
    EXPECT_EQ(LgVBODisp, row >= 21 ? 1 : 0);
    EXPECT_EQ(LgAntiAliasSamples, row == 32 ? 4 : row == 15 ? 0 : 2);
    if (row == 32) {
        EXPECT_EQ(LgFrameBufferEnable, 1);
    }
    const bool ati = expected("DISP_EXPECT_ATI_DRAW", 0) != 0;
    if (row >= 21) {
        EXPECT_EQ(diMultiDrawArrays, ati ? diMultiDrawArrays_ATI : diMultiDrawArrays_GL);
    }
}

TEST_F(GlLevelReal, TheLevelsEntriesDrawOnRealGl) {
    if (LgVBODisp) {
        // The face set-up turns the position and normal attribute arrays on.
        LgDspSetup.setupFace();
        GLint on = 0;
        glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        EXPECT_EQ(on, 1);
        glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        EXPECT_EQ(on, 1);
        // Wires draw from the client vertex array: two ranges, one draw entry.
        LgDspSetup.setupWire();
        glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        EXPECT_EQ(on, 0);
        const float tris[] = {-1, -1, 0, -1, -1, 1,   // left half
                              0.2f, -1, 1, -1, 1, 1};  // right half
        glVertexPointer(2, GL_FLOAT, 0, tris);
        // The middle range is empty and must neither draw nor end the loop. Range 0 takes vertices
        // 0 to 2 (left) and range 2 takes 3 to 5 (right), so a green right half shows that drawing
        // went on past the empty one.
        const i32 firsts[] = {0, 0, 3};
        const i32 counts[] = {3, 0, 3};
        glColor3ub(0, 255, 0);
        diMultiDrawArrays(GL_TRIANGLES, firsts, counts, 3);
        LgDspSetup.atOff();
        QmGLClientStateVertex(0);
    } else {
        // Immediate mode with the level's lighting entry.
        LgDspUtil.lighting(1);
        // Only the diLighting_GL_15 entry may switch GL_LIGHTING on; with another entry the state
        // has to stay off after lighting(1).
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, LgDspUtil.lighting == diLighting_GL_15);
        LgDspUtil.lighting(0);
        QmGLLighting(0);
        glColor3ub(0, 255, 0);
        glBegin(GL_TRIANGLES);
        glVertex2f(-1, -1);
        glVertex2f(0, -1);
        glVertex2f(-1, 1);
        glVertex2f(0.2f, -1);
        glVertex2f(1, -1);
        glVertex2f(1, 1);
        glEnd();
    }
    glFinish();
    // In the 64 by 64 viewport, pixel (4, 8) lies near (-0.86, -0.73), inside the left triangle,
    // and (60, 8) near (0.89, -0.73), inside the right one. Pixel (10, 60) lies near (-0.67,
    // 0.89), above the left triangle's slanted edge, so it keeps the clear colour.
    EXPECT_EQ(pixel(4, 8), rgba(0, 255, 0));
    EXPECT_EQ(pixel(60, 8), rgba(0, 255, 0));
    EXPECT_EQ(pixel(10, 60), rgba(0, 0, 0));
}

}  // namespace
