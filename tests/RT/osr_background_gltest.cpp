// A four-corner gradient background in off-screen renders: it spans the whole image, so that a
// render in tiles shows the same gradient as one pass.
#include "disp/colors.h"
#include "osr_fixture.h"

namespace {
using osrtest::OsrGl;

// The host's scene callback: the view cleared with the gradient, one flat square on it.
i32 drawOnGradient(i32) {
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->dev.dev.devClearView(0, 1, 1, &LgColorEnv.colors[kClrBackground].r, &LgColorEnv.colors[kClrGradSW]);
    QmGLLighting(0);
    QmGLDepthTest(0);
    glColor3ub(200, 40, 40);
    glBegin(GL_QUADS);
    glVertex3f(-5, -5, 0);
    glVertex3f(5, -5, 0);
    glVertex3f(5, 5, 0);
    glVertex3f(-5, 5, 0);
    glEnd();
    return 0;
}

constexpr int kW = 1300, kH = 701;

class GradientBackground : public OsrGl {
protected:
    void SetUp() override {
        OsrGl::SetUp();
        start(130, 70, 70);
        if (!diFBOAvail()) GTEST_SKIP() << "no frame buffers on this GL";
        if (LgDisplayLevel < 20) GTEST_SKIP() << "only the colour below level 20";
        diSetAppFuncPtr(0, reinterpret_cast<DappAnyFn>(drawOnGradient), 0, 0);
        LgColorEnv.gradient = 1;
        LgColorEnv.colors[kClrGradNW] = {255, 0, 0};
        LgColorEnv.colors[kClrGradNE] = {0, 255, 0};
        LgColorEnv.colors[kClrGradSW] = {0, 0, 255};
        LgColorEnv.colors[kClrGradSE] = {255, 255, 255};
    }
    void TearDown() override {
        LgColorEnv.gradient = 0;
        OsrGl::TearDown();
    }
    std::vector<unsigned char> render(i32 memMB) {
        adapterMB(memMB);
        return screenPixels(kW, kH);
    }
};

// The gradient's shader is off again once the background is drawn: the scene draws over it as
// it would over a plain colour.
TEST_F(GradientBackground, TheSceneDrawsOverItInTheWindow) {
    diDrawWorld();
    EXPECT_TRUE(disptest::near(disptest::readPixel(2, 67), disptest::rgba(255, 0, 0), 16))
        << disptest::readPixel(2, 67);
    EXPECT_TRUE(disptest::near(disptest::readPixel(127, 67), disptest::rgba(0, 255, 0), 16));
    EXPECT_TRUE(disptest::near(disptest::readPixel(2, 2), disptest::rgba(0, 0, 255), 16));
    EXPECT_TRUE(disptest::near(disptest::readPixel(127, 2), disptest::rgba(255, 255, 255), 16));
    EXPECT_EQ(disptest::readPixel(65, 35), disptest::rgba(200, 40, 40));
    EXPECT_EQ(LgDspShdrActiveId, 0u);
}

TEST_F(GradientBackground, TilesShowTheGradientOfOnePass) {
    const auto whole = render(64);
    const auto tiled = render(4);
    ASSERT_EQ(diOSRTilingIsNeed(kW, kH), 1);
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(whole.size(), tiled.size());
    // The corners take their colours (rows from the bottom: north is the last row).
    EXPECT_TRUE(disptest::near(at(whole.data(), kW, 4, kH - 5), disptest::rgba(255, 0, 0), 8))
        << at(whole.data(), kW, 4, kH - 5);
    EXPECT_TRUE(disptest::near(at(whole.data(), kW, kW - 5, kH - 5), disptest::rgba(0, 255, 0), 8));
    EXPECT_TRUE(disptest::near(at(whole.data(), kW, 4, 4), disptest::rgba(0, 0, 255), 8));
    EXPECT_TRUE(disptest::near(at(whole.data(), kW, kW - 5, 4), disptest::rgba(255, 255, 255), 8));
    EXPECT_EQ(at(whole.data(), kW, kW / 2, kH / 2), disptest::rgba(200, 40, 40)) << "the scene over it";
    int differ = 0;
    for (int y = 3; y < kH - 3; ++y)
        for (int x = 3; x < kW - 3; ++x)
            if (!disptest::near(at(whole.data(), kW, x, y), at(tiled.data(), kW, x, y), 2) && differ++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << ": " << at(whole.data(), kW, x, y) << " vs "
                              << at(tiled.data(), kW, x, y);
    EXPECT_EQ(differ, 0);
}

}  // namespace
