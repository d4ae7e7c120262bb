// Balloons drawn on the OpenGL screen at the fixed-function level and read back.
#include <vector>

#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/fonts.h"
#include "disp/screen_utils.h"
#include "host_table.h"
#include "norx_core.h"
#include "screen_fixture.h"

namespace {
using disptest::Rgba;

// The host's triangulator of filled polygons: a fan, enough for convex ones.
i32 fan(const _Dpt3d*, i32 n, i32** index, i32* count) {
    if (n < 3 || LuMemAlloc(sizeof(i32) * 3 * size_t(n - 2), index)) return 1;
    for (i32 t = 0; t < n - 2; ++t) (*index)[3 * t] = 0, (*index)[3 * t + 1] = t + 1, (*index)[3 * t + 2] = t + 2;
    *count = 3 * (n - 2);
    return 0;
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
    // The rectangle of pixels that are not black.
    void litBox(int* x0, int* y0, int* x1, int* y1, bool (*pick)(const Rgba&)) const {
        *x0 = *y0 = 1 << 20, *x1 = *y1 = -1;
        const std::vector<Rgba> px = pixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (pick(px[y * kSize + x])) {
                    *x0 = std::min(*x0, x), *x1 = std::max(*x1, x);
                    *y0 = std::min(*y0, y), *y1 = std::max(*y1, y);
                }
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

}  // namespace
