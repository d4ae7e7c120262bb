// Balloons drawn on the OpenGL screen at the fixed-function level and read back.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/fonts.h"
#include "disp/screen_utils.h"
#include "host_table.h"
#include "image_files.h"
#include "norx_core.h"
#include "screen_fixture.h"
#include "solid_gl_fixture.h"

namespace {
using disptest::Rgba;

// The host's triangulator of filled polygons: a fan, enough for convex ones.
i32 fan(const _Dpt3d*, i32 n, i32** index, i32* count) {
    if (n < 3 || LuMemAlloc(sizeof(i32) * 3 * size_t(n - 2), index)) return 1;
    for (i32 t = 0; t < n - 2; ++t) (*index)[3 * t] = 0, (*index)[3 * t + 1] = t + 1, (*index)[3 * t + 2] = t + 2;
    *count = 3 * (n - 2);
    return 0;
}

// The rectangle of the size x size window's pixels that pick accepts; x1 < 0 when there are none.
void pixelBox(int size, int* x0, int* y0, int* x1, int* y1, bool (*pick)(const Rgba&)) {
    *x0 = *y0 = 1 << 20, *x1 = *y1 = -1;
    const std::vector<Rgba> px = disptest::readPixels(0, 0, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (pick(px[size_t(y * size + x)])) {
                *x0 = std::min(*x0, x), *x1 = std::max(*x1, x);
                *y0 = std::min(*y0, y), *y1 = std::max(*y1, y);
            }
}

class BalloonScreen : public screentest::ScreenGl {
protected:
    void SetUp() override {
        ScreenGl::SetUp();
        diSetDspSpace(1);
        pub->drawMode = 1;
    }
    void TearDown() override {
        pub->pass = DspPassVars{};
        ScreenGl::TearDown();
    }
    static void litBox(int* x0, int* y0, int* x1, int* y1, bool (*pick)(const Rgba&)) {
        pixelBox(kSize, x0, y0, x1, y1, pick);
    }
};

TEST_F(BalloonScreen, ATextBoxIsFramedAndItsTextCentredOnItsAnchor) {
    pub->pass.passKind = 2;   // the frame's pass; the text is drawn in every pass
    const _Dpt3f anchor{0, 0, 0};   // the window's centre pixel (32, 32)
    ASSERT_EQ(diDrawTextBox(&anchor, "W", _Dcolor{255, 0, 0}, _Dcolor{0, 0, 255}), 0);
    glFinish();
    int fx0, fy0, fx1, fy1, tx0, ty0, tx1, ty1;
    litBox(&fx0, &fy0, &fx1, &fy1, [](const Rgba& c) { return c.g > 100 && c.r > 100; });   // grey frame
    litBox(&tx0, &ty0, &tx1, &ty1, [](const Rgba& c) { return c.r > 100 && c.g < 60; });    // red text
    ASSERT_GE(fx1, 0) << "no frame drawn";
    ASSERT_GE(tx1, 0) << "no text drawn";
    // Frame and text share a centre within a pixel or two, at the anchor.
    EXPECT_NEAR((fx0 + fx1) / 2.0, 32, 2.5);
    EXPECT_NEAR((fy0 + fy1) / 2.0, 32, 2.5);
    EXPECT_NEAR((tx0 + tx1) / 2.0, 32, 3);
    EXPECT_NEAR((ty0 + ty1) / 2.0, 32, 3);
    EXPECT_LT(fx0, tx0);
    EXPECT_GT(fx1, tx1);
}

TEST_F(BalloonScreen, AMarkupBalloonsArrowheadTouchesItsAnchor) {
    screentest::HostTable host;
    host.triangulator(fan);
    pub->pass.passKind = 2;
    DmkpBlnRec r{};
    r.text = "M";
    r.pos[0] = -8, r.pos[1] = -8;   // pixel (16, 16)
    r.direction = 1;
    r.leader = 4;
    r.offX = r.offY = 20;           // points up and right
    r.font = DISP_SYSTEM_PIX_FONT;
    r.fontSize = 10;
    r.frameAt = DwireAt{0, 0, 255, 0, 0, 1};
    r.textColor = _Dcolor{255, 255, 255};
    // The head comes with the attributes already applied (flags 1): those of the frame here.
    pub->dev.dev.devSetAttrib(&r.frameAt);
    ASSERT_EQ(drMkpBln(&r), 0);
    glFinish();
    int x0, y0, x1, y1;
    litBox(&x0, &y0, &x1, &y1, [](const Rgba& c) { return c.g > 100 && c.r < 60; });
    ASSERT_GE(x1, 0) << "no leader drawn";
    // The head's apex is the anchor; the leader runs up and to the right from it.
    EXPECT_NEAR(x0, 16, 1);
    EXPECT_NEAR(y0, 16, 1);
    EXPECT_GT(x1, 26);
    EXPECT_GT(y1, 26);
}

bool blue(const Rgba& c) { return c.b > 150 && c.r < 60 && c.g < 60; }
bool green(const Rgba& c) { return c.g > 150 && c.r < 60 && c.b < 60; }
bool red(const Rgba& c) { return c.r > 150 && c.g < 60 && c.b < 60; }

// The screen's facet pass: lit faces, the attribute hook and a texture context, in a window of
// 200 x 200 pixels whose centre shows the object origin.
class BalloonFaces : public solidtest::SolidGl {
protected:
    void SetUp() override {
        SolidGl::SetUp();
        QmGLDepthTest(0);
        QmGLCullFace(0);
        light(0, 0, 1);
        pub->drawMode = 1;
    }
    void TearDown() override {
        pub->pass = DspPassVars{};
        SolidGl::TearDown();
    }
    static void litBox(int* x0, int* y0, int* x1, int* y1, bool (*pick)(const Rgba&)) {
        pixelBox(kSize, x0, y0, x1, y1, pick);
    }
};

// A filled, framed text balloon: blue fill, green frame, red text.
DballoonRec textBalloon() {
    DballoonRec r{};
    r.text = "W";
    r.direction = 1;
    r.fill = r.frame = 1;
    r.fillColor = _Dcolor{0, 0, 255};
    r.textColor = _Dcolor{255, 0, 0};
    r.font = DISP_SYSTEM_PIX_FONT;
    r.fontSize = 10;
    r.frameAt = DwireAt{0, 0, 255, 0, 0, 1};
    return r;
}

TEST_F(BalloonFaces, FillFrameAndTextLieInTheBox) {
    const DballoonRec r = textBalloon();
    pub->pass.passKind = 3;   // the fill's pass
    ASSERT_EQ(drBalloon(&r), 0);
    QmGLLighting(0);
    pub->pass.passKind = 2;   // the frame's pass
    ASSERT_EQ(drBalloon(&r), 0);
    glFinish();
    int fx0, fy0, fx1, fy1, bx0, by0, bx1, by1, tx0, ty0, tx1, ty1;
    litBox(&fx0, &fy0, &fx1, &fy1, blue);
    litBox(&bx0, &by0, &bx1, &by1, green);
    litBox(&tx0, &ty0, &tx1, &ty1, red);
    ASSERT_GE(fx1, 0) << "no fill drawn";
    ASSERT_GE(bx1, 0) << "no frame drawn";
    ASSERT_GE(tx1, 0) << "no text drawn";
    // The fill fills the frame, within a pixel; the text lies inside the fill.
    EXPECT_NEAR(fx0, bx0, 1.5);
    EXPECT_NEAR(fx1, bx1, 1.5);
    EXPECT_NEAR(fy0, by0, 1.5);
    EXPECT_NEAR(fy1, by1, 1.5);
    EXPECT_GT(tx0, fx0);
    EXPECT_LT(tx1, fx1);
    EXPECT_GT(ty0, fy0);
    EXPECT_LT(ty1, fy1);
    // The box begins at the anchor, the window's centre pixel (100, 100).
    EXPECT_LE(std::min(std::abs(bx0 - 100), std::abs(bx1 - 100)), 2);
    EXPECT_LE(std::min(std::abs(by0 - 100), std::abs(by1 - 100)), 2);
}

TEST_F(BalloonFaces, ATranslucentBalloonWaitsForTheTransparentPass) {
    DballoonRec r = textBalloon();
    r.transFlag = 1;
    pub->pass.passKind = 3;
    pub->pass.passCode = 1;   // the opaque faces: skipped and left for later
    ASSERT_EQ(drBalloon(&r), 0);
    glFinish();
    int x0, y0, x1, y1;
    litBox(&x0, &y0, &x1, &y1, [](const Rgba& c) { return c.r > 40 || c.g > 40 || c.b > 40; });
    EXPECT_LT(x1, 0) << "drawn in the opaque pass";
    EXPECT_EQ(pub->trans.facetsPending, 1);
    pub->pass.passCode = 3;   // the transparent faces
    ASSERT_EQ(drBalloon(&r), 0);
    glFinish();
    litBox(&x0, &y0, &x1, &y1, blue);
    EXPECT_GE(x1, 0) << "not drawn in the transparent pass";
}

// An icon in a support folder of the test's own.
class IconFolder {
public:
    explicit IconFolder(const char* name) {
        char tmpl[] = "/tmp/disp_icons_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        disptest::TempImage img("icon.png", 4, 4, {disptest::rgba(255, 200, 0)});
        file_ = dir_ + "/" + name;
        ok_ = img.ok() && std::rename(img.path().c_str(), file_.c_str()) == 0;
        LuPathSetSupp(dir_.c_str());
    }
    ~IconFolder() {
        LuPathSetSupp(nullptr);
        std::remove(file_.c_str());
        if (!dir_.empty()) rmdir(dir_.c_str());
    }
    IconFolder(const IconFolder&) = delete;
    IconFolder& operator=(const IconFolder&) = delete;
    bool ok() const { return ok_; }

private:
    std::string dir_, file_;
    bool ok_ = false;
};

TEST_F(BalloonFaces, AnIconShowsItsImageAt36By36) {
    IconFolder icons("ICON007.png");
    ASSERT_TRUE(icons.ok());
    pub->pass.passKind = 3;
    pub->pass.passCode = 3;   // icons are translucent: the transparent faces' pass
    const _Dpt3d pos{-5, -5, 0};   // pixel (50, 50)
    ASSERT_EQ(diDrawIcon(7, &pos), 0);
    glFinish();
    int x0, y0, x1, y1;
    litBox(&x0, &y0, &x1, &y1, [](const Rgba& c) { return c.r > 200 && c.g > 150 && c.b < 60; });
    ASSERT_GE(x1, 0) << "no icon drawn";
    EXPECT_NEAR(x1 - x0 + 1, 36, 1);
    EXPECT_NEAR(y1 - y0 + 1, 36, 1);
    // Nothing but the image: no fill, frame or text around it.
    int ox0, oy0, ox1, oy1;
    litBox(&ox0, &oy0, &ox1, &oy1, [](const Rgba& c) { return c.r > 40 || c.g > 40 || c.b > 40; });
    EXPECT_EQ(ox0, x0);
    EXPECT_EQ(oy1, y1);
    EXPECT_EQ(ox1, x1);
    EXPECT_EQ(oy0, y0);
}

}  // namespace
