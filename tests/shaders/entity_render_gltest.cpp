// Kinds whose output is plain to see, drawn and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "disp/colors.h"
#include "disp/globals.h"
#include "entity_fixture.h"
#include "white_light.h"

namespace {

using PkDi::LeShaderType;
using shadertest::EntityGlTest;

// Draws entity shader kinds into a 64 by 64 window and compares the pixels read back with colours
// worked out by hand. A test sets the face, colour table, light or texture state first, then
// brackets its geometry with diShdrOn and diShdrOff and reads the result. SetUp applies the view
// that the base fixture only created, so drawing can start at once; a test that changes the view
// has to apply it again. Two helpers serve the screen quads, which are given in pixels with row 0
// at the bottom.
class EntityRender : public EntityGlTest {
protected:
    void SetUp() override {
        EntityGlTest::SetUp();
        if (IsSkipped()) return;
        applyView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Tests draw repeatedly after clearing the colour alone; under GL's default depth
        // comparison, a second quad at the same depth would be rejected.
        glDisable(GL_DEPTH_TEST);
    }
    // A rectangle in pixel coordinates of the view, with texture coordinates 0..1.
    static void pixelQuad(float x0, float y0, float x1, float y1) {
        glBegin(GL_QUADS);
        // Texture coordinates are set ahead of each vertex because the vertex takes the values
        // current at that moment.
        glTexCoord2f(0, 0);
        glVertex2f(x0, y0);
        glTexCoord2f(1, 0);
        glVertex2f(x1, y0);
        glTexCoord2f(1, 1);
        glVertex2f(x1, y1);
        glTexCoord2f(0, 1);
        glVertex2f(x0, y1);
        glEnd();
    }
    // The gradient background over the whole view with the corner colours of the colour table.
    static void drawGradient(const _Dcolor& nw, const _Dcolor& ne, const _Dcolor& sw, const _Dcolor& se) {
        // The corners go into the colour table before the switch-on, which takes them from there.
        LgColorEnv.colors[kClrGradNW] = nw;
        LgColorEnv.colors[kClrGradNE] = ne;
        LgColorEnv.colors[kClrGradSW] = sw;
        LgColorEnv.colors[kClrGradSE] = se;
        diShdrOn(LeShaderType::Quad2Gradient, LgIdentMat, 2);
        pixelQuad(0, 0, 64, 64);
        diShdrOff();
    }
};

TEST_F(EntityRender, Quad2InMode2FillsItsPixelRectangle) {
    pub()->face.front = {1.0f, 0.5f, 0.0f};
    // If it were applied, red would come out near 128 where the test expects 255.
    pub()->face.diffuse = 0.5f;   // not applied by the screen quad
    pub()->face.transparency = 0.0f;
    diShdrOn(LeShaderType::Quad2, LgIdentMat, 2);
    pixelQuad(16, 16, 48, 40);
    diShdrOff();
    EXPECT_TRUE(disptest::near(pixel(20, 20), disptest::rgba(255, 128, 0), 1)) << pixel(20, 20);
    // The far edges are exclusive: the rectangle ends at 48 and 40, so column 47 and row 39 are
    // the last ones filled.
    EXPECT_TRUE(disptest::near(pixel(47, 39), disptest::rgba(255, 128, 0), 1)) << pixel(47, 39);
    EXPECT_EQ(pixel(15, 20), disptest::rgba(0, 0, 0));
    EXPECT_EQ(pixel(20, 41), disptest::rgba(0, 0, 0));
    EXPECT_EQ(pixel(49, 20), disptest::rgba(0, 0, 0));
}

TEST_F(EntityRender, TheGradientTakesItsCornerColours) {
    drawGradient({255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255});
    // A corner pixel's centre lies 1/128 of the width and height inside the quad, so red reaches
    // about 251, not 255; the tolerance covers that.
    EXPECT_TRUE(disptest::near(pixel(0, 63), disptest::rgba(255, 0, 0), 8)) << pixel(0, 63);
    EXPECT_TRUE(disptest::near(pixel(63, 63), disptest::rgba(0, 255, 0), 8)) << pixel(63, 63);
    EXPECT_TRUE(disptest::near(pixel(0, 0), disptest::rgba(0, 0, 255), 8)) << pixel(0, 0);
    EXPECT_TRUE(disptest::near(pixel(63, 0), disptest::rgba(255, 255, 255), 8)) << pixel(63, 0);
    // diShdrSetColorCorners overrides them after the switch-on.
    const _Dcolor grey{128, 128, 128};
    diShdrOn(LeShaderType::Quad2Gradient, LgIdentMat, 2);
    diShdrSetColorCorners(&grey, &grey, &grey, &grey);
    pixelQuad(0, 0, 64, 64);
    diShdrOff();
    EXPECT_TRUE(disptest::near(pixel(0, 0), disptest::rgba(128, 128, 128), 1)) << pixel(0, 0);
}

// Between the corners the colours mix in proportion to the distance: halfway along the top
// edge half of each top corner, a quarter of the way in and down a quarter of the far ones.
TEST_F(EntityRender, TheGradientMixesTheCornersInProportion) {
    drawGradient({255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0});
    // Pixel x samples the quad at (x + 0.5) / 64 of its width, rows likewise from the bottom.
    const auto mixed = [](int x, int y) {
        // For pixel (32, 63), s is 0.508 and t is 0.992, which gives 125 red, 128 green and 1
        // blue.
        const float s = (x + 0.5f) / 64, t = (y + 0.5f) / 64;
        const auto c = [&](float nw, float ne, float sw, float se) {
            return static_cast<int>(std::lround(255 * ((1 - t) * ((1 - s) * sw + s * se) + t * ((1 - s) * nw + s * ne))));
        };
        // Each channel isolates one corner's weight: red the north-west, green the north-east,
        // blue the south-west. The south-east corner is black and adds nothing.
        return disptest::rgba(c(1, 0, 0, 0), c(0, 1, 0, 0), c(0, 0, 1, 0));
    };
    for (const auto& at : {std::pair<int, int>{32, 63}, {0, 32}, {16, 48}, {48, 16}, {32, 32}})
        EXPECT_TRUE(disptest::near(pixel(at.first, at.second), mixed(at.first, at.second), 3))
            << at.first << ", " << at.second << ": " << pixel(at.first, at.second) << " for "
            << mixed(at.first, at.second);
}

TEST_F(EntityRender, Quad3TextureCombinesTheLitColourWithTheTexture) {
    disptest::soleWhiteLight(pub(), 0.0f, 0.0f, -1.0f);
    pub()->face.front = {1.0f, 0.8f, 0.4f};
    pub()->face.diffuse = 0.9f;
    pub()->face.specular = 0.0f;
    pub()->face.transparency = 0.0f;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    const unsigned char grey[4] = {128, 128, 128, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, grey);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The shader finds the texture by the name stored here; the GL binding itself was just put
    // back to 0.
    QmDispPriVars::get()->gl.boundTex = static_cast<i32>(tex);
    auto draw = [&](LeShaderType kind, int mode) {
        QmDispPriVars::get()->gl.texMode = mode;
        glClear(GL_COLOR_BUFFER_BIT);
        diShdrOn(kind, LgIdentMat, 1);
        quad(1.0f);
        diShdrOff();
        return pixel(32, 32);
    };
    // The untextured result is the reference for the modulated one: 0.9 diffuse times (1, 0.8,
    // 0.4) gives (230, 184, 92).
    const disptest::Rgba lit = draw(LeShaderType::Quad3, 0);
    EXPECT_TRUE(disptest::near(lit, disptest::rgba(230, 184, 92), 3)) << lit;
    const disptest::Rgba modulated = draw(LeShaderType::Quad3Texture, 3);
    // Mode 3 multiplies by the texel, and 128 of 255 is about a half, so 230 becomes 115. Mode 4
    // below shows the texel alone, with no trace of the lighting.
    EXPECT_TRUE(disptest::near(modulated, disptest::rgba(lit.r / 2, lit.g / 2, lit.b / 2), 2)) << modulated;
    const disptest::Rgba replaced = draw(LeShaderType::Quad3Texture, 4);
    EXPECT_TRUE(disptest::near(replaced, disptest::rgba(128, 128, 128), 1)) << replaced;
    glDeleteTextures(1, &tex);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A decal on a screen quad: an opaque texel shows the image, a transparent one the quad's colour.
TEST_F(EntityRender, Quad2TextureDecalsShowTheImageWhereItIsOpaque) {
    pub()->face.front = {0.0f, 1.0f, 0.0f};
    pub()->face.transparency = 0.0f;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    const unsigned char texels[8] = {255, 0, 0, 255, 0, 0, 255, 0};   // opaque red, transparent blue
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // The texture has only level 0, and at two texels wide it would be incomplete under the
    // default mipmapped filter. Nearest sampling also keeps the two texels from blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    QmDispPriVars::get()->gl.boundTex = static_cast<i32>(tex);
    // Both modes must give the same decal. The left texel covers columns 0 to 31 and the right one
    // the rest, so columns 16 and 48 are their middles.
    for (int mode : {0, 2}) {
        QmDispPriVars::get()->gl.texMode = mode;
        glClear(GL_COLOR_BUFFER_BIT);
        diShdrOn(LeShaderType::Quad2Texture, LgIdentMat, 2);
        pixelQuad(0, 0, 64, 64);
        diShdrOff();
        EXPECT_EQ(pixel(16, 32), disptest::rgba(255, 0, 0)) << "mode " << mode << ": the image";
        EXPECT_EQ(pixel(48, 32), disptest::rgba(0, 255, 0)) << "mode " << mode << ": the quad's colour";
    }
    glDeleteTextures(1, &tex);
    // The texture is gone, so its name must not stay behind in the shared state.
    QmDispPriVars::get()->gl.boundTex = 0;
    QmDispPriVars::get()->gl.texMode = 0;
}

// The highlight's noise is sampled at a scale that follows the view's size: zoomed out twice as
// far, the same screen shows the same pattern.
TEST_F(EntityRender, TheHighlightNoiseKeepsItsSizeOnTheScreen) {
    // With no light or shading on the face, any difference in brightness comes from the noise.
    unlitFace({0.5f, 0.5f, 0.5f});
    const auto draw = [&](float extent) {
        // View and quad grow by the same factor, so the quad covers the same pixels at both
        // extents and only the noise scale could change the picture.
        fullView(64, 64, extent);
        applyView();
        glClear(GL_COLOR_BUFFER_BIT);
        diShdrOn(LeShaderType::FaceHilight);
        quad(extent);
        diShdrOff();
        return pixels();
    };
    const std::vector<disptest::Rgba> near = draw(4.0f), far = draw(8.0f);
    int shades = 0, differ = 0;
    for (size_t i = 0; i < near.size(); ++i) {
        // Counts pixels whose red differs from the first one's; more than 500 of 4096 are needed,
        // so two blank pictures cannot pass as equal patterns.
        shades += near[i].r != near[0].r;
        differ += !disptest::near(near[i], far[i], 2);
    }
    EXPECT_GT(shades, 500) << "a pattern, not one colour";
    EXPECT_LT(differ, 40) << "the same pattern at the same pixels";
}

TEST_F(EntityRender, SilhouetteLinesOutlineASphere) {
    if (LgDisplayLevel < 32) GTEST_SKIP() << "geometry stages from level 32";
    // Pixels are later classed by darkness, so the lines need a light ground behind them.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pub()->shdr.hiddenFade = 0;
    diShdrOn(LeShaderType::Silhouette);
    // An id of 0 would mean no shader was switched on, and the drawing below would say nothing
    // about the outline.
    ASSERT_NE(LgDspShdrActiveId, 0u);
    const double r = 1.5;
    const int n = 32;
    // Each pass draws one ring between polar angles i and i + 1, alternating between the two. The
    // inner loop includes j = n, which returns to the first meridian and closes the ring.
    for (int i = 0; i < n; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 0; j <= n; ++j)
            for (int k : {i, i + 1}) {
                const double t = M_PI * k / n, p = 2 * M_PI * j / n;
                const float x = float(std::sin(t) * std::cos(p)), y = float(std::sin(t) * std::sin(p)),
                            z = float(std::cos(t));
                // On a sphere about the origin the unit position is also the normal, so only the
                // position is scaled by r.
                vertex(float(r) * x, float(r) * y, float(r) * z, x, y, z);
            }
        glEnd();
    }
    diShdrOff();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The outline lies at the sphere's radius: 1.5 of 4 units across 64 pixels is 24 pixels.
    int onCircle = 0, inside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (pixel(x, y).r > 100) continue;
            const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
            // Dark pixels 22 to 26 from the centre count as outline and those nearer than 20 as
            // stray; others count as neither. The full circle is about 151 pixels long, so 80 is a
            // little over half of it.
            if (std::fabs(d - 24) <= 2.0) ++onCircle;
            else if (d < 20) ++inside;
        }
    EXPECT_GT(onCircle, 80);
    EXPECT_EQ(inside, 0);
}

}  // namespace
