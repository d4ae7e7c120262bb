// Colour-ID picking on real GL: ids drawn into the layer read back exactly, even on lit faces;
// the rectangle scan and the ring search; refusals.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "RT/fbo_wrappers.h"
#include "disp.h"
#include "gl_fixture.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

// Pixel-exact drawing into the layer: x and y are layer pixels (rows from the bottom).
void pixelRect(int x0, int y0, int x1, int y1) {
    glBegin(GL_QUADS);
    glVertex2i(x0, y0);
    glVertex2i(x1, y0);
    glVertex2i(x1, y1);
    glVertex2i(x0, y1);
    glEnd();
}

class ColorPick : public disptest::GlTest {
protected:
    void start(i32 level) {
        makeCurrent(40, 30);
        level_ = LgDisplayLevelConfig;
        LgDisplayLevelConfig = level;
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        diFBOAvailForget();
        diWinResize(0, 0, 40, 30);
        diSetVuExt(30);
        diResetLites();
        started_ = true;
    }
    void TearDown() override {
        if (started_) LuDispExit();
        LgDisplayLevelConfig = level_;
        GlTest::TearDown();
    }
    // Draws in layer pixels with the fixed pipeline.
    static void pixelSpace() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 40, 0, 30, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glViewport(0, 0, 40, 30);
        QmGLDepthTest(0);
        QmGLLighting(0);
    }
    std::vector<u32> picked(i32 x, i32 y, i32 w, i32 h, bool closest = false) {
        i32 n = -1;
        u32* ids = nullptr;
        const i32 r = closest ? diColorPickInqClosestPickedIDs(x, y, w, h, 0, &n, &ids)
                              : diColorPickInqPickedIDs(x, y, w, h, 0, &n, &ids);
        EXPECT_EQ(r, 0);
        std::vector<u32> out(ids, ids + (n > 0 ? n : 0));
        LuMemFree(&ids);
        return out;
    }
    i32 level_ = 0;
    bool started_ = false;
};

// A face lit by the library's lights with the material the id set.
void litFace() {
    QmGLLighting(1);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-8, -8, 0);
    glVertex3f(8, -8, 0);
    glVertex3f(8, 8, 0);
    glVertex3f(-8, 8, 0);
    glEnd();
}

class ColorPickLevels : public ColorPick, public ::testing::WithParamInterface<i32> {};

TEST_P(ColorPickLevels, AnIdOnALitFaceReadsBackExactly) {
    start(GetParam());
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    DspSetMat();
    QmDispPubVars::get()->dev.dev.devSetView();
    diDrawSetupColorPickFace();
    ASSERT_EQ(diColorPickSetID(0, 0x123456), 0);
    litFace();
    diColorPickEnd();
    u8 c[3];
    EXPECT_EQ(diColorPickGetColor(0x123456, c), 0);
    EXPECT_EQ(c[0], 0x56);
    EXPECT_EQ(c[2], 0x12);
    EXPECT_EQ(picked(20, 15, 2, 2), std::vector<u32>{0x123456});
    EXPECT_TRUE(picked(1, 1, 2, 2).empty()) << "white is no object";
}

// Level 32 lights faces in the face shader, which comes with the shader kinds.
INSTANTIATE_TEST_SUITE_P(Levels, ColorPickLevels, ::testing::Values(15));

TEST_F(ColorPick, ScanListsAdjacentRepeatsOnceAndTheRingFindsTheNearestFirst) {
    start(15);
    if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
    ASSERT_EQ(diColorPickStart(0), 0);
    pixelSpace();
    // Row 10: columns 10, 11 A; 12 B; 13 A.
    glColor3ub(0x01, 0, 0);
    pixelRect(10, 10, 12, 11);
    pixelRect(13, 10, 14, 11);
    glColor3ub(0x02, 0, 0);
    pixelRect(12, 10, 13, 11);
    // Around (30, 20): C two to the right, D two rows below (row 18 is scanned first).
    glColor3ub(0x03, 0, 0);
    pixelRect(32, 20, 33, 21);
    glColor3ub(0x04, 0, 0);
    pixelRect(30, 18, 31, 19);
    i32 n = 0;
    u32* ids = nullptr;
    EXPECT_EQ(diColorPickInqPickedIDs(12, 10, 8, 1, 0, &n, &ids), 1) << "refused while the pass runs";
    diColorPickEnd();
    EXPECT_EQ(picked(12, 10, 8, 1), (std::vector<u32>{1, 2, 1}));
    EXPECT_EQ(picked(30, 20, 6, 6, true), std::vector<u32>{4});
    EXPECT_TRUE(picked(2, 25, 2, 2, true).empty());
    EXPECT_EQ(diColorPickInqPickedIDs(40, 0, 2, 2, 0, &n, &ids), 1) << "outside the layer";
    EXPECT_EQ(diColorPickInqPickedIDs(0, 0, 2, 2, 1, &n, &ids), 1) << "no such layer";
    EXPECT_EQ(diColorPickInqPickedIDs(0, 0, 2, 2, 0, &n, nullptr), 1);
    i32 w = 0, h = 0;
    EXPECT_EQ(diColorPickGetCurLayerRect(0, &w, &h), 0);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
}

TEST_F(ColorPick, WithoutFrameBuffersPickingIsRefused) {
    start(15);
    if (diFBOAvail()) GTEST_SKIP() << "frame buffers are there";
    EXPECT_EQ(diColorPickStart(0), 1);
    i32 n = 0;
    u32* ids = nullptr;
    EXPECT_EQ(diColorPickInqPickedIDs(1, 1, 2, 2, 0, &n, &ids), 1);
}

}  // namespace
