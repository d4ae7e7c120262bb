/*
 * Checks how diGLDevClearScreen and diGLDevGradientRect turn a background into a colour clear and
 * textured quads. The fixture replaces the textured-quad entity with recordQuad, so quads are
 * collected in gQuads in drawing order and the pixels show only the clear beneath them. A test
 * sets the display level, the tiling or LgBkgdImage, draws, and then compares the recorded
 * placement. SetUp empties gQuads, so a test that draws several times must index by drawing order
 * or clear the list itself.
 */
#include <gtest/gtest.h>
#include <magick/MagickCore.h>

#include <cstdio>
#include <string>
#include <vector>

#include "disp/config.h"
#include "disp/devices.h"
#include "disp/gllevel.h"
#include "norx_core.h"
#include "screen_fixture.h"

namespace {
using screentest::ScreenGl;

// The image name is copied beside the record because the pointer inside rec may not outlive the
// call. hold keeps quadHold as it was during the call, since it reads 0 again once the drawing has
// returned.
struct Quad {
    DtexQuadRec rec;
    std::string image;
    i32 hold;
};
std::vector<Quad> gQuads;
i32 recordQuad(const DtexQuadRec* r) {
    // A null image is stored as an empty string, because a std::string must not be built from a
    // null pointer.
    gQuads.push_back({*r, r->image ? r->image : "", QmDispPubVars::get()->screen.quadHold});
    return 0;
}

// At GL level 20 the backgrounds are quads through the textured-quad entity.
class Backgrounds : public ScreenGl {
protected:
    void SetUp() override {
        ScreenGl::SetUp();
        // The level is a global shared by all tests, so it is kept here and put back in TearDown,
        // also when a test lowers it.
        level_ = LgDisplayLevel;
        LgDisplayLevel = 20;
        gQuads.clear();
        pub->dev.ent.entTextureQuad2 = recordQuad;
    }
    void TearDown() override {
        LgDisplayLevel = level_;
        // show() switches the global background image on; without this reset the next test would
        // draw it too.
        LgBkgdImage = DbkgdImage{{0}, 0, 1, 0.0};
        ScreenGl::TearDown();
    }
    i32 level_ = 0;
    const u8 blue[3] = {0, 0, 200};
};

TEST_F(Backgrounds, GradientIsOneQuadOverTheView) {
    diGLDevClearScreen(1, blue, nullptr, 1);
    EXPECT_EQ(pixel(3, 3), disptest::rgba(0, 0, 200)) << "cleared with the colour first";
    ASSERT_EQ(gQuads.size(), 1u);
    const Quad& q = gQuads[0];
    EXPECT_EQ(q.hold, 1) << "the quad keeps the gradient shader";
    EXPECT_EQ(pub->screen.quadHold, 0);
    EXPECT_EQ(q.rec.at.flags, kAtNoBoxTest);
    EXPECT_EQ(q.rec.at.width, 1);
    EXPECT_EQ(q.rec.opacity, 1.0f);
    EXPECT_EQ(q.rec.x, 0);
    EXPECT_EQ(q.rec.width, 64);
    EXPECT_EQ(q.rec.height, 64);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(Backgrounds, TiledGradientSpansTheWholeImage) {
    DspOsrVars& o = pub->osr;
    o.tiling = 1;
    o.tileRow = 1;
    o.tileCol = 2;
    o.tileWidth = 64;
    o.tileHeight = 64;
    o.imageWidth = 300;
    o.imageHeight = 200;
    diGLDevClearScreen(1, blue, nullptr, 1);
    ASSERT_EQ(gQuads.size(), 1u);
    // Tile column 2, row 1 begins 2 x 64 = 128 and 1 x 64 = 64 pixels into the image, so the quad
    // of the whole 300 x 200 image is shifted back by that much.
    EXPECT_EQ(gQuads[0].rec.x, -128);
    EXPECT_EQ(gQuads[0].rec.y, -64);
    EXPECT_EQ(gQuads[0].rec.width, 300);
    EXPECT_EQ(gQuads[0].rec.height, 200);
}

TEST_F(Backgrounds, BelowLevel20OnlyTheColour) {
    LgDisplayLevel = 15;
    diGLDevClearScreen(1, blue, nullptr, 1);
    EXPECT_TRUE(gQuads.empty());
    EXPECT_EQ(pixel(40, 40), disptest::rgba(0, 0, 200));
}

// Writes a w x h PNG and returns its path.
std::string writeImage(int w, int h) {
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
    // Three bytes a pixel, all mid-grey; the tests use only the size of the image. The caller
    // removes the file.
    std::vector<unsigned char> px(size_t(w) * h * 3, 128);
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* img = ConstituteImage(w, h, "RGB", CharPixel, px.data(), ex);
    const std::string path = std::string(LgPathTemp) + "/screen_bkgd_" + std::to_string(w) + "x" +
                             std::to_string(h) + ".png";
    ImageInfo* info = CloneImageInfo(nullptr);
    // The image is written to the name it carries, and the .png ending selects the format.
    CopyMagickString(img->filename, path.c_str(), MaxTextExtent);
    WriteImage(info, img);
    DestroyImageInfo(info);
    DestroyImage(img);
    DestroyExceptionInfo(ex);
    return path;
}

class BackgroundImage : public Backgrounds {
protected:
    void show(const std::string& path, i32 mode, double size = 0) {
        std::snprintf(LgBkgdImage.path, sizeof LgBkgdImage.path, "%s", path.c_str());
        LgBkgdImage.on = 1;
        LgBkgdImage.mode = mode;
        LgBkgdImage.size = size;
    }
};

TEST_F(BackgroundImage, TileRepeatsAtTheImageSize) {
    // A 640 x 480 view.
    makeCurrent(640, 480);
    // The window record must agree with the new surface before the view port is set from it, or
    // the view would keep its old size.
    pub->win->width = 640;
    pub->win->height = 480;
    diSetVuPortWin(pub->win, 0, 0, 0, 1, 1);
    const std::string path = writeImage(64, 32);
    show(path, 2);
    diGLDevClearScreen(1, blue, nullptr, 1);
    ASSERT_EQ(gQuads.size(), 1u) << "the image is drawn instead of the gradient";
    const Quad& q = gQuads[0];
    EXPECT_EQ(q.image, path);
    EXPECT_EQ(q.rec.texScaleFlag, 1);
    // 640 / 64 = 10 repeats across and 480 / 32 = 15 up.
    EXPECT_DOUBLE_EQ(q.rec.texScaleU, 10);
    EXPECT_DOUBLE_EQ(q.rec.texScaleV, 15);
    EXPECT_EQ(q.rec.width, 640);
    EXPECT_EQ(q.hold, 0) << "the image quad chooses its own shader";
    std::remove(path.c_str());
}

TEST_F(BackgroundImage, UnreadableImageTilesOnce) {
    show("/nonexistent/bkgd.png", 2);
    diGLDevClearScreen(0, blue, nullptr, 1);
    ASSERT_EQ(gQuads.size(), 1u);
    EXPECT_EQ(gQuads[0].rec.texScaleU, 1.0);
    EXPECT_EQ(gQuads[0].rec.texScaleV, 1.0);
}

TEST_F(BackgroundImage, CentredAndFixedPlacements) {
    const std::string path = writeImage(20, 10);
    show(path, 1);
    diGLDevClearScreen(0, blue, nullptr, 1);
    show(path, 4, 5);  // 5 units wide at 2 pixels a unit
    diGLDevClearScreen(0, blue, nullptr, 1);
    show(path, 5, 10);  // 10 units high
    diGLDevClearScreen(0, blue, nullptr, 1);
    show(path, 9);
    diGLDevClearScreen(0, blue, nullptr, 1);
    // The four draws were collected without clearing, so the index is the order of the show()
    // calls.
    ASSERT_EQ(gQuads.size(), 4u);
    EXPECT_EQ(gQuads[0].rec.width, 20);
    EXPECT_EQ(gQuads[0].rec.height, 10);
    // Centred in the 64 x 64 view: (64 - 20) / 2 = 22 and (64 - 10) / 2 = 27.
    EXPECT_EQ(gQuads[0].rec.x, 22);
    EXPECT_EQ(gQuads[0].rec.y, 27);
    EXPECT_EQ(gQuads[1].rec.width, 10);
    EXPECT_EQ(gQuads[1].rec.height, 5);
    // Ten units high is 20 pixels, and the 20 x 10 image keeps its 2 : 1 shape, giving a width of
    // 40.
    EXPECT_EQ(gQuads[2].rec.width, 40);
    EXPECT_EQ(gQuads[2].rec.height, 20);
    EXPECT_EQ(gQuads[3].rec.width, 0) << "an unknown mode shows nothing";
    std::remove(path.c_str());
}

TEST_F(BackgroundImage, ImageNotAllowedFallsBackToTheGradient) {
    show("/nonexistent/bkgd.png", 3);
    diGLDevClearScreen(1, blue, nullptr, 0);
    ASSERT_EQ(gQuads.size(), 1u);
    EXPECT_EQ(gQuads[0].hold, 1);
}

TEST_F(Backgrounds, GradientRectangleWithShadow) {
    DgradRectColors c{};
    c.corners = 1;
    // The order is x0, x1, y0, y1.
    const double rect[4] = {-8, 8, -4, 4};
    EXPECT_EQ(diGLDevGradientRect(&c, rect, 1), 0);
    ASSERT_EQ(gQuads.size(), 2u);
    // The shadow: three units right and down, from (x0 + 3, y0 - 3) to (x1 + 3, y1 - 3).
    EXPECT_EQ(gQuads[0].hold, 0);
    // The shadow starts at x = 32 - 10 = 22 and y = 64 - 46 = 18, the rectangle itself at 16 and
    // 24; both are 32 x 16 pixels. The shadow comes first so that the rectangle covers it.
    EXPECT_FLOAT_EQ(gQuads[0].rec.x, 32 + 2 * (-8 + 3));
    EXPECT_FLOAT_EQ(gQuads[0].rec.y, 64 - (32 - 2 * (-4 - 3)));
    EXPECT_DOUBLE_EQ(gQuads[0].rec.width, 32);
    EXPECT_DOUBLE_EQ(gQuads[0].rec.height, 16);
    EXPECT_EQ(gQuads[1].hold, 1);
    EXPECT_FLOAT_EQ(gQuads[1].rec.x, 32 - 16);
    EXPECT_FLOAT_EQ(gQuads[1].rec.y, 64 - (32 + 8));
    gQuads.clear();
    diGLDevGradientRect(&c, rect, 0);
    EXPECT_EQ(gQuads.size(), 1u);
    gQuads.clear();
    pub->dev.devCode = kDspDevExtent;
    diGLDevGradientRect(&c, rect, 1);
    EXPECT_TRUE(gQuads.empty()) << "nothing on the extents device";
}

}  // namespace
