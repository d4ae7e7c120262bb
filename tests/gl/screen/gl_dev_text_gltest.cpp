/*
 * Draws text through the device entries into a 256 by 64 window and looks at which pixel columns
 * light up. The set-up turns the depth test off and draws in white on a cleared window, so bright
 * columns show where the text went. The last test draws strings between two readings of the object
 * mapping and the view matrix, which must come out equal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "disp/coords.h"
#include "disp/fonts.h"
#include "disp/glscreen.h"
#include "disp/globals.h"
#include "screen_fixture.h"

namespace {
using screentest::ScreenGl;

// The text entries on a wider window, so that a line of text fits.
class ScreenText : public ScreenGl {
protected:
    void SetUp() override {
        ScreenGl::SetUp();
        makeCurrent(256, 64);
        pub->win->width = 256;
        pub->win->height = 64;
        // The port is given in fractions of the window, so the new width and height are stored
        // before this call.
        diSetVuPortWin(pub->win, 0, 0, 0, 1, 1);
        pub->dev.dev.devSetView();
        DspSetMat();
        QmGLResetStates();
        QmGLDepthTest(0);
        QmGLColor(uint8_t(255), uint8_t(255), uint8_t(255));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Lit columns: the leftmost and rightmost, -1 when nothing is lit.
    std::pair<int, int> litColumns() {
        auto px = pixels();
        int lo = -1, hi = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x)
                if (px[y * 256 + x].r > 100) {
                    if (lo < 0 || x < lo) lo = x;
                    if (x > hi) hi = x;
                }
        return {lo, hi};
    }
};

TEST_F(ScreenText, DeviceTextIsDrawnAtItsPosition) {
    const float pos[2] = {100, 40};
    EXPECT_EQ(diGLDevText2(pos, "Text"), 0);
    const auto [lo, hi] = litColumns();
    ASSERT_GE(lo, 0) << "something is drawn";
    // Two columns of slack are left for the shape of the first letter.
    EXPECT_GE(lo, 98);
    EXPECT_LT(hi, 160);
}

TEST_F(ScreenText, DeviceTextFarOutsideIsDropped) {
    // These positions, and the row used below, are larger than 32768 in size, the last by only
    // half a pixel.
    for (float x : {40000.0f, -40000.0f}) {
        const float pos[2] = {x, 40};
        EXPECT_EQ(diGLDevText2(pos, "Text"), 0);
    }
    const float pos[2] = {100, 32768.5f};
    diGLDevText2(pos, "Text");
    EXPECT_EQ(litColumns().first, -1);
}

TEST_F(ScreenText, ObjectTextCentredOnItsAnchor) {
    const float anchor[3] = {0, 0, 0};  // the window's centre column is 128
    diGLDevObjText3(anchor, 0, "MMMM");
    // With 0 the text starts at the anchor, while with 1 it must reach at least 8 columns to both
    // sides of column 128.
    const auto left = litColumns();
    ASSERT_GE(left.first, 0);
    EXPECT_GE(left.first, 126);
    glClear(GL_COLOR_BUFFER_BIT);
    diGLDevObjText3(anchor, 1, "MMMM");
    const auto centred = litColumns();
    ASSERT_GE(centred.first, 0);
    EXPECT_LT(centred.first, 120);
    EXPECT_GT(centred.second, 136);
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 128, 4);
}

// Drawing a string sets up a pixel projection of its own; afterwards object points map as
// before and the next view-matrix load gives the same matrix.
TEST_F(ScreenText, StringsLeaveTheMappingAndTheViewMatrixAsTheyWere) {
    const float probe[3] = {10, -5, 0};
    float before[2], after[2];
    ASSERT_EQ(diObjToDev(probe, before), 0);
    // The matrix is loaded before it is read, so the reference is the library's own matrix, made
    // the same way as the one compared later.
    diGLDevLoadViewMatrix();
    GLdouble viewBefore[16], viewAfter[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, viewBefore);
    DframeRec frame;
    std::memset(&frame, 0, sizeof frame);
    frame.at.width = 10;
    frame.width = 20;
    frame.height = 20;
    frame.place = LgIdentMat;
    frame.originType = 1;
    frame.axes = 1;
    // Two bytes take the letter and its terminating zero.
    std::memcpy(frame.xLabel, "X", 2);
    std::memcpy(frame.yLabel, "Y", 2);
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"object text", [] { const float a[3] = {0, 0, 0}; diGLDevObjText3(a, 1, "Text"); }},
        {"device text", [] { const float p[2] = {100, 40}; diGLDevText2(p, "Text"); }},
        {"frame-marker labels", [&frame] { diGLDevFrameMarker(&frame); }},
    };
    for (const Case& c : cases) {
        c.draw();
        ASSERT_EQ(diObjToDev(probe, after), 0);
        // The comparison is exact, because an untouched mapping repeats the same arithmetic.
        EXPECT_EQ(after[0], before[0]) << c.name;
        EXPECT_EQ(after[1], before[1]) << c.name;
        diGLDevLoadViewMatrix();
        glGetDoublev(GL_MODELVIEW_MATRIX, viewAfter);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(viewAfter[i], viewBefore[i]) << c.name << ", element " << i;
    }
    // If nothing had been drawn, the unchanged matrices would prove nothing.
    EXPECT_GE(litColumns().first, 0) << "the strings were drawn";
}

}  // namespace
