// Streams drawn on the OpenGL screen at the fixed-function level and read back.
#include <vector>

#include "host_table.h"
#include "norx_core.h"
#include "screen_fixture.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/globals.h"
#include "disp/matstack.h"

namespace {
using disptest::rgba;

// The host's triangulator of filled discs and polygons: a fan, enough for convex ones.
i32 fan(const _Dpt3d*, i32 n, i32** index, i32* count) {
    if (n < 3 || LuMemAlloc(sizeof(i32) * 3 * size_t(n - 2), index)) return 1;
    for (i32 t = 0; t < n - 2; ++t) {
        (*index)[3 * t] = 0;
        (*index)[3 * t + 1] = t + 1;
        (*index)[3 * t + 2] = t + 2;
    }
    *count = 3 * (n - 2);
    return 0;
}

class CopiousScreen : public screentest::ScreenGl {
protected:
    void SetUp() override {
        ScreenGl::SetUp();
        pub->pass.passKind = 2;
        diSetDspSpace(1);   // the screen's direct set
        host_.triangulator(fan);
    }
    void TearDown() override {
        pub->pass = DspPassVars{};
        ScreenGl::TearDown();
    }
    void draw(const std::vector<float>& s, u8 r, u8 g, u8 b) {
        const DcopiousRec rec{DwireAt{0, r, g, b, 0, 1}, static_cast<i32>(s.size()), s.data()};
        ASSERT_EQ(pub->dev.ent.entCopious2(&rec), 0);
        glFinish();
    }
    screentest::HostTable host_;
};

TEST_F(CopiousScreen, LinesDiscsAndPolygonsLandUnderTheObjectMatrix) {
    _Dmatrix3 shift = LgIdentMat;
    shift.ident = 0;
    shift.m[0][3] = 4;   // 8 pixels right
    ASSERT_EQ(diMatPush(&shift), 0);
    // On pixel centres: a horizontal line at y = -10.25, a disc of radius 3 about
    // (-10.25, 6.25) and a square from (0.25, 4.25) to (6.25, 10.25).
    draw({3, 2, -14.25f, -10.25f, 8.25f, -10.25f, 20, -10.25f, 6.25f, 3, 4, 1, 4, 0.25f, 4.25f, 6.25f, 4.25f,
          6.25f, 10.25f, 0.25f, 10.25f},
         255, 255, 0);
    diMatPop();
    EXPECT_EQ(at(0, -10.25), rgba(255, 255, 0));
    EXPECT_EQ(at(-12.25, -10.25), rgba(0, 0, 0));   // the line starts at x = -14.25 + 4
    EXPECT_EQ(at(-9.75, -10.25), rgba(255, 255, 0));
    EXPECT_EQ(at(-6.25, 6.25), rgba(255, 255, 0));  // the disc's centre, shifted
    EXPECT_EQ(at(-10.25, 6.25), rgba(0, 0, 0));     // where the disc would be unshifted
    EXPECT_EQ(at(7.25, 7.25), rgba(255, 255, 0));   // inside the shifted square
    EXPECT_EQ(at(2.75, 7.25), rgba(0, 0, 0));
}

TEST_F(CopiousScreen, AStencilMaskLeavesItsAreaBlank) {
    // The first stream marks the square (-4, -4)..(4, 4); the second, drawn outside what is
    // marked, fills a disc over it.
    pub->pass.copStencilClear = 1;
    draw({1, 18, 1, 4, -4.25f, -4.25f, 4.25f, -4.25f, 4.25f, 4.25f, -4.25f, 4.25f}, 0, 0, 0);
    EXPECT_EQ(pub->pass.copStencilClear, 0);
    pub->pass.copStencilMask = 1;
    draw({1, 20, 0, 0, 10}, 0, 255, 0);
    pub->pass.copStencilMask = 0;
    EXPECT_EQ(at(0.25, 0.25), rgba(0, 0, 0));
    EXPECT_EQ(at(2.25, -2.25), rgba(0, 0, 0));
    EXPECT_EQ(at(7.25, 0.25), rgba(0, 255, 0));
    EXPECT_EQ(at(0.25, -7.25), rgba(0, 255, 0));
    GLboolean stencil = glIsEnabled(GL_STENCIL_TEST);
    EXPECT_FALSE(stencil);
}

}  // namespace
