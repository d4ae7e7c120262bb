/*
 * Draws textured quads through real GL and reads the pixels back. The fixture first fills the
 * window with a blue background, turns blending on and takes culling and the depth test out of
 * play, so a pixel shows the quad, the background or their blend. Tests write small image files,
 * draw them and compare colours within a tolerance. px() counts window pixels from the bottom
 * left, while at() takes view coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/do.h"
#include "disp/globals.h"
#include "image_files.h"
#include "solid_gl_fixture.h"

using disptest::rgba;
using disptest::Rgba;
using disptest::TempImage;
using solidtest::SolidGl;

namespace {

// The two colours differ in red, green and blue, so a wrong blend shows in whichever channel is
// compared.
const Rgba kImage = rgba(200, 100, 40);
const Rgba kBack = rgba(0, 0, 200);

// Quads drawn as the transparent facet pass draws them: blending on, every face drawn.
class QuadGl : public SolidGl {
protected:
    // Order matters here. The base set-up comes first, the clear colour has to be set before
    // glClear uses it, and culling and depth testing are turned off after the pass set-up so that
    // its own choices do not win.
    void SetUp() override {
        SolidGl::SetUp();
        QmGLClearColor(kBack.r / 255.0f, kBack.g / 255.0f, kBack.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        diDrawSetupFacetsTransFront();
        QmGLCullFace(0);
        QmGLDepthTest(0);
        pub->pass.passCode = 3;
    }
    // The highlight query and the background image are globals that single tests change. They are
    // reset before the base class tears down, so a later test starts without them.
    void TearDown() override {
        LgDspPtrs.dspHiliteQuery = nullptr;
        LgBkgdImage = DbkgdImage{};
        LgBkgdImage.mode = 1;
        SolidGl::TearDown();
    }
    static DtexQuadRec quad(const char* image, float x, float y, double w, double h) {
        DtexQuadRec q{};
        q.at = DwireAt{kAtNoBoxTest, 255, 255, 255, 0, 1};
        q.x = x;
        q.y = y;
        q.image = image;
        q.opacity = 1;
        q.width = w;
        q.height = h;
        return q;
    }
    // Window pixel (x, y) from the bottom left.
    static Rgba px(int x, int y) { return disptest::readPixel(x, y); }
};

// Colours compared without their alpha.
bool nearRgb(const Rgba& a, const Rgba& b, int tol) { return disptest::near(rgba(a.r, a.g, a.b), rgba(b.r, b.g, b.b), tol); }

// Source-over blending in integers. For kImage over kBack at alpha 191, red is 200 * 191 / 255 =
// 149 and blue is (40 * 191 + 200 * 64) / 255 = 80. Division truncates, which the callers'
// tolerance absorbs.
Rgba over(const Rgba& c, const Rgba& b, int a) {
    auto mix = [a](int f, int g) { return (f * a + g * (255 - a)) / 255; };
    return rgba(mix(c.r, b.r), mix(c.g, b.g), mix(c.b, b.b));
}

}  // namespace

TEST_F(QuadGl, ImageAtItsOpacityOverTheBackground) {
    TempImage img("quad_colour.png", 4, 4, {kImage});
    ASSERT_TRUE(img.ok());
    struct Case {
        float opacity;
        int alpha;
    };
    // Alpha is the opacity times 255 with the fraction cut off: 0.75 gives 191.25 and so 191,
    // 0.999 gives 254.
    for (const Case c : {Case{1.0f, 255}, Case{0.75f, 191}, Case{0.999f, 254}}) {
        // Without this clear the next case would blend over the previous quad instead of the
        // background.
        glClear(GL_COLOR_BUFFER_BIT);
        const DtexQuadRec q = quad(img.c_str(), 20, 30, 50, 40);
        DtexQuadRec r = q;
        r.opacity = c.opacity;
        EXPECT_EQ(doTextureQuad2(&r), 0);
        EXPECT_TRUE(nearRgb(px(45, 50), over(kImage, kBack, c.alpha), 2))
            << c.opacity << ": " << px(45, 50);
        // The quad covers x 20 to 70 and y 30 to 70, in pixels from the view's lower left.
        EXPECT_EQ(px(18, 50), kBack);
        EXPECT_EQ(px(72, 50), kBack);
        EXPECT_EQ(px(45, 28), kBack);
        EXPECT_EQ(px(45, 72), kBack);
        EXPECT_NE(px(21, 31), kBack);
        EXPECT_NE(px(68, 68), kBack);
    }
    // The quad must switch texturing off again, or untextured drawing after it would sample the
    // image.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The key colour is pure green, the first texel, since the other components stay 0. Two texels
// across 100 pixels put their centres at 25 and 75.
TEST_F(QuadGl, TransparentColourShowsTheBackground) {
    TempImage img("quad_key.png", 2, 1, {rgba(0, 255, 0), kImage});
    DtexQuadRec q = quad(img.c_str(), 0, 0, 100, 20);
    q.transFlag = 1;
    q.transColor[1] = 255;
    EXPECT_EQ(doTextureQuad2(&q), 0);
    // Texel centres, where the linear filter reads one texel.
    EXPECT_TRUE(nearRgb(px(25, 10), kBack, 5)) << px(25, 10);
    EXPECT_TRUE(nearRgb(px(75, 10), kImage, 5)) << px(75, 10);
}

TEST_F(QuadGl, RotationTurnsTheQuadAboutItsCorner) {
    TempImage img("quad_turn.png", 2, 2, {kImage});
    DtexQuadRec q = quad(img.c_str(), 100, 100, 60, 10);
    EXPECT_EQ(doTextureQuad2(&q), 0);
    // Unturned, the quad spans x 100 to 160 and y 100 to 110, so this pixel is covered. After the
    // turn the bottom edge passes x = 155 near y = 132, and the same pixel is bare.
    EXPECT_NE(px(155, 104), kBack);
    glClear(GL_COLOR_BUFFER_BIT);
    q.rotation = 30;
    EXPECT_EQ(doTextureQuad2(&q), 0);
    EXPECT_EQ(px(155, 104), kBack);
    // The far end of the bottom edge moves to (100 + 60 cos 30, 100 + 60 sin 30).
    const double cx = 100 + 55 * std::cos(M_PI / 6) - 4 * std::sin(M_PI / 6);
    // The local point (55, 4) inside the quad, turned by 30 degrees, lands near (145, 130). The
    // pixel beside the corner stays covered because the corner is the pivot.
    const double cy = 100 + 55 * std::sin(M_PI / 6) + 4 * std::cos(M_PI / 6);
    EXPECT_NE(px(int(cx), int(cy)), kBack);
    EXPECT_NE(px(102, 103), kBack);
}

TEST_F(QuadGl, TiledQuadRepeatsItsImage) {
    TempImage img("quad_tile.png", 2, 1, {rgba(255, 0, 0), rgba(0, 255, 0)});
    DtexQuadRec q = quad(img.c_str(), 0, 0, 80, 10);
    q.texScaleFlag = 1;
    // Four repeats of a two texel image across 80 pixels make eight bands.
    q.texScaleU = 4;
    q.texScaleV = 1;
    EXPECT_EQ(doTextureQuad2(&q), 0);
    // Eight bands of 10 pixels; half a pixel off each texel's centre the filter mixes in 5 %.
    for (int band = 0; band < 8; ++band) {
        const Rgba want = band % 2 ? rgba(0, 255, 0) : rgba(255, 0, 0);
        EXPECT_TRUE(nearRgb(px(band * 10 + 5, 5), want, 16)) << band << ": " << px(band * 10 + 5, 5);
    }
    // A draw that left another matrix mode current would send later matrix calls to the wrong
    // stack.
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

// Shows which source decides the mode. A record without one gets 4, its own quadMode comes next, a
// highlight answer from the host overrides that, and the transparent colour overrides even the
// highlight.
TEST_F(QuadGl, ModeFromTheHostAndTheRecord) {
    TempImage img("quad_mode.png", 2, 2, {kImage});
    DtexQuadRec q = quad(img.c_str(), 0, 0, 10, 10);
    doTextureQuad2(&q);
    EXPECT_EQ(QmDispPriVars::get()->gl.texMode, 4);
    q.quadMode = 1;
    doTextureQuad2(&q);
    EXPECT_EQ(QmDispPriVars::get()->gl.texMode, 1);
    LgDspPtrs.dspHiliteQuery = [] { return 1; };
    doTextureQuad2(&q);
    EXPECT_EQ(QmDispPriVars::get()->gl.texMode, 3);
    q.transFlag = 1;
    doTextureQuad2(&q);
    EXPECT_EQ(QmDispPriVars::get()->gl.texMode, 5);
}

// A missing image file is not reported as an error: the entry returns 0, and the display mode and
// texture state must still be as they were.
TEST_F(QuadGl, QuadWithoutItsImageDrawsNothing) {
    pub->faceDispMode = 4;
    DtexQuadRec q = quad("/nonexistent/quad.png", 0, 0, 100, 100);
    EXPECT_EQ(doTextureQuad2(&q), 0);
    EXPECT_EQ(px(50, 50), kBack);
    EXPECT_EQ(pub->faceDispMode, 4);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(QuadGl, ObjectQuadAndCullingAfterwards) {
    TempImage img("quad3.png", 2, 2, {kImage});
    DtexQuad3Rec q{};
    q.at = DwireAt{kAtNoBoxTest, 255, 255, 255, 0, 1};
    q.place = LgIdentMat;
    q.place.ident = 0;
    // Moving the 10 unit quad by -5 centres it on the origin, so it ends at x = 5 and the pixel at
    // 5.5 is background.
    q.place.m[0][3] = -5;
    q.place.m[1][3] = -5;
    q.image = img.c_str();
    q.opacity = 1;
    q.width = q.height = 10;
    q.texScaleU = q.texScaleV = 1;
    q.quadMode = 4;
    EXPECT_EQ(doTextureQuad3(&q), 0);
    EXPECT_TRUE(nearRgb(at(0, 0), kImage, 2)) << at(0, 0);
    EXPECT_EQ(at(5.5, 0), kBack);
    // The fixture turned culling off, so finding it on with GL_BACK shows that the object quad
    // sets this state itself when it finishes.
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLint face = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &face);
    EXPECT_EQ(face, GL_BACK);
}

// Two opposite corners show the image, so it fills the window. The cube drawn next must hide it,
// which shows that the background does not block later geometry.
TEST_F(QuadGl, BackgroundImageBehindAFace) {
    TempImage img("background.png", 4, 4, {kImage});
    std::snprintf(LgBkgdImage.path, sizeof LgBkgdImage.path, "%s", img.c_str());
    LgBkgdImage.on = 1;
    LgBkgdImage.mode = 3;
    const u8 black[3] = {0, 0, 0};
    EXPECT_EQ(diGLDevClearScreen(0, black, nullptr, 1), 0);
    EXPECT_TRUE(nearRgb(px(2, 2), kImage, 2)) << px(2, 2);
    EXPECT_TRUE(nearRgb(px(197, 197), kImage, 2)) << px(197, 197);
    // Brings back the opaque pass state, because the fixture left the transparent one set with the
    // depth test off.
    diDrawSetupFacetsOpaque();
    light(0, 0, 1);
    DsolidRec cube{};
    cube.at = DwireAt{0, 0, 255, 0, 5, 1};
    cube.size = 20;
    cube.xf[0][0] = cube.xf[1][1] = cube.xf[2][2] = 1;
    EXPECT_EQ(doMarker3(&cube), 0);
    EXPECT_GT(at(0, 0).g, 150);
    EXPECT_LT(at(0, 0).r, 50);
    EXPECT_TRUE(nearRgb(px(2, 2), kImage, 2));
    // Without the switch only the colour clears.
    LgBkgdImage.on = 0;
    EXPECT_EQ(diGLDevClearScreen(0, black, nullptr, 1), 0);
    EXPECT_EQ(px(2, 2), rgba(0, 0, 0));
}

// The slot takes a null image and a negative height. The pixel (10, 10) is still covered, so the
// height's sign does not flip the quad below its corner.
TEST_F(QuadGl, ScreenRectangleSlotDrawsAQuad) {
    const float corner[2] = {0, 0};
    EXPECT_EQ(diGLDevTextureQuad2(nullptr, 0, 1.0f, 0, corner, 30, -30), 0);
    EXPECT_NE(px(10, 10), kBack);
    EXPECT_EQ(px(40, 40), kBack);
}
