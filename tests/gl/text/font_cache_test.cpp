/*
 * Tests the font cache, which keeps one entry per font name and, inside it, one glyph font per
 * size, and the text measuring built on it. Glyph sizes depend on the DPI, so a change of DPI
 * empties the cache. Failed names and sizes are cached too, and measuring them yields zeros or an
 * empty box. The DPI and the cache are global, so the tests work inside scope objects that put
 * them back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "disp/fonts.h"
#include "disp/tess.h"
#include "font_scope.h"
#include "gl/screen/face_scratch.h"
#include "gl/text/font_cache.h"
#include "norx_core.h"
#include "platform/test_hooks.h"
#include "test_env.h"

namespace {
using LU::GLFont::fontMap;
using texttest::FontScope;

// The screen's pixels per inch for the life of the object.
class ScreenDpi {
public:
    explicit ScreenDpi(int dpi) { PfSetScreen(1920, 1080, dpi); }
    ~ScreenDpi() {
        // The screen is reset first, so nothing requested after the clear can pick up the test's
        // DPI.
        PfSetScreen(1920, 1080, 96);
        glFontClear();
        glFontDPI(96);
    }
};

TEST(FontCache, FaceSizeFollowsTheScreenDpi) {
    FontScope fonts;
    {
        ScreenDpi screen(96);
        FTFont* f = glFontGet("DejaVu Sans", 14);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FaceSize(), 18u);   // 1344 / 72 = 18.67
    }
    {
        ScreenDpi screen(120);
        glFontClear();
        FTFont* f = glFontGet("DejaVu Sans", 14);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(glFontDPIGet(), 120);
        // 14 * 120 / 72 is 23.33, cut down to 23 and not rounded.
        EXPECT_EQ(f->FaceSize(), 23u);
    }
}

TEST(FontCache, OneEntryPerNameAndOneGlyphFontPerSize) {
    FontScope fonts;
    FTFont* a = glFontGet("DejaVu Sans", 14);
    EXPECT_EQ(glFontGet("DejaVu Sans", 14), a);
    EXPECT_NE(glFontGet("DejaVu Sans", 20), a);
    ASSERT_EQ(fontMap().fonts.size(), 1u);
    EXPECT_EQ(fontMap().fonts.begin()->second->sizes.size(), 2u);
}

// Names are compared exactly. Both spellings load the same font, hence the equal lengths, but each
// entry holds its own copy of the data.
TEST(FontCache, NamesDifferingInCaseAreTwoEntries) {
    FontScope fonts;
    ASSERT_NE(glFontGet("DejaVu Sans", 14), nullptr);
    ASSERT_NE(glFontGet("dejavu sans", 14), nullptr);
    ASSERT_EQ(fontMap().fonts.size(), 2u);
    const auto* a = fontMap().fonts.at("DejaVu Sans");
    const auto* b = fontMap().fonts.at("dejavu sans");
    EXPECT_GT(a->length, 0);
    EXPECT_EQ(a->length, b->length);
    EXPECT_NE(a->data, b->data);
}

TEST(FontCache, NameThatCannotBeLoadedKeepsFailing) {
    FontScope fonts;
    EXPECT_EQ(glFontGet("No Such Face", 14), nullptr);
    ASSERT_EQ(fontMap().fonts.count("No Such Face"), 1u);
    // The entry stays in the map with no data and a null font for the size asked. Measuring then
    // returns an inverted box, minimum 1000000 and maximum -1000000, which leaves any other box
    // unchanged when the two are merged.
    const auto* e = fontMap().fonts.at("No Such Face");
    EXPECT_LE(e->length, 0);
    EXPECT_EQ(e->sizes.at(14)->font, nullptr);
    float box[6];
    glFontBBox("No Such Face", 14, u"Text", box);
    EXPECT_EQ(box[0], 1000000.0f);
    EXPECT_EQ(box[2], 1000000.0f);
    EXPECT_EQ(box[3], -1000000.0f);
    EXPECT_EQ(box[5], -1000000.0f);
    EXPECT_EQ(glFontLineHeight("No Such Face", 14), 0.0f);
    EXPECT_EQ(glFontGetAdvance("No Such Face", 14, "Text"), 0.0f);
    EXPECT_EQ(glFontGet(nullptr, 14), nullptr);
}

TEST(FontCache, DpiChangeClearsTheCache) {
    FontScope fonts;
    ScreenDpi screen(96);
    glFontGet("DejaVu Sans", 14);
    // Setting the DPI already in force must not throw the cached fonts away.
    glFontDPI(96);
    EXPECT_EQ(fontMap().fonts.size(), 1u);
    glFontDPI(300);
    EXPECT_TRUE(fontMap().fonts.empty());
    EXPECT_EQ(glFontDPIGet(), 300);
    // The first request on the emptied cache takes the DPI from the screen, so the 300 set by hand
    // does not last beyond it.
    glFontGet("DejaVu Sans", 14);
    EXPECT_EQ(glFontDPIGet(), 96);   // the screen's value again
}

TEST(FontCache, ClearDeletesEveryEntry) {
    FontScope fonts;
    // Counted before any font is loaded, so the test does not depend on blocks that other code
    // already holds.
    const long blocks = LuMemBlockCount();
    glFontGet("DejaVu Sans", 14);
    glFontGet("DejaVu Serif", 10);
    EXPECT_EQ(LuMemBlockCount(), blocks + 2);   // the font data of each name
    glFontClear();
    EXPECT_TRUE(fontMap().fonts.empty());
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST(FontCache, SystemNamesAreTwoUsableEntries) {
    FontScope fonts;
    EXPECT_GT(glFontLineHeight(DISP_SYSTEM_FONT, 14), 0.0f);
    EXPECT_GT(glFontLineHeight(DISP_SYSTEM_PIX_FONT, 14), 0.0f);
    EXPECT_EQ(fontMap().fonts.size(), 2u);
}

TEST(FontMeasure, BoxAndAdvanceOfALine) {
    FontScope fonts;
    float box[6];
    glFontBBox("DejaVu Sans", 14, u"Hg", box);
    EXPECT_LT(box[0], box[3]);
    EXPECT_LT(box[1], 0.0f);   // the g descends below the baseline
    EXPECT_GT(box[4], 10.0f);
    const float adv = glFontGetAdvance("DejaVu Sans", 14, "Hg");
    // The advance may fall slightly short of the ink width, because glyphs can reach past their
    // advance; 2 units are allowed for that.
    EXPECT_GT(adv, box[3] - box[0] - 2);
    EXPECT_EQ(glFontGetAdvance("DejaVu Sans", 14, ""), 0.0f);
    // Only the text before the first line break is measured, so a longer second line adds nothing
    // and a text of breaks alone has no advance.
    EXPECT_EQ(glFontGetAdvance("DejaVu Sans", 14, "Hg\nlonger line"), adv);
    EXPECT_EQ(glFontGetAdvance("DejaVu Sans", 14, nullptr), 0.0f);   // no exception leaves it
    EXPECT_EQ(glFontGetAdvance("DejaVu Sans", 14, "\n\n"), 0.0f);
}

TEST(FontMeasure, StringBboxStacksLinesOneLineHeightApart) {
    FontScope fonts;
    const char16_t* lines[] = {u"Top", u"Mid", u"Low"};
    float rect[4], h = 0;
    ASSERT_EQ(drStringBbox("DejaVu Sans", 14, 3, lines, rect, &h), 0);
    EXPECT_EQ(h, glFontLineHeight("DejaVu Sans", 14));
    float b[3][6];
    for (int i = 0; i < 3; ++i) glFontBBox("DejaVu Sans", 14, lines[i], b[i]);
    // The last line sits on the baseline at 0 and each earlier one a line height higher: with
    // three lines, the first is raised by 2h and the second by h. The lines are not shifted
    // sideways, so the x limits are plain extremes.
    EXPECT_FLOAT_EQ(rect[3], std::max({b[0][4] + 2 * h, b[1][4] + h, b[2][4]}));
    EXPECT_FLOAT_EQ(rect[1], std::min({b[0][1] + 2 * h, b[1][1] + h, b[2][1]}));
    EXPECT_FLOAT_EQ(rect[0], std::min({b[0][0], b[1][0], b[2][0]}));
    EXPECT_FLOAT_EQ(rect[2], std::max({b[0][3], b[1][3], b[2][3]}));

    // No lines at all is not an error: the call returns 0 and leaves the inverted, empty box.
    ASSERT_EQ(drStringBbox("DejaVu Sans", 14, 0, lines, rect, &h), 0);
    EXPECT_EQ(rect[0], 1e6f);
    EXPECT_EQ(rect[2], -1e6f);
}

TEST(DrawFree, ReleasesTheFaceScratchBuffers) {
    GlFaceScratch& s = gGlFaceScratch;
    ASSERT_EQ(LuMemAlloc(16, &s.vertVals), 0);
    ASSERT_EQ(LuMemAlloc(16, &s.vertClass), 0);
    ASSERT_EQ(LuMemAlloc(16, &s.segPts), 0);
    // The capacities must fall to 0 together with the pointers, since a capacity left behind would
    // promise room in a buffer that is gone.
    s.vertCap = 4;
    s.segCap = 2;
    glDrawFree();
    EXPECT_EQ(s.vertVals, nullptr);
    EXPECT_EQ(s.vertClass, nullptr);
    EXPECT_EQ(s.segPts, nullptr);
    EXPECT_EQ(s.vertCap, 0);
    EXPECT_EQ(s.segCap, 0);
}

}  // namespace

namespace {

// Sizes FreeType cannot take: at 96 DPI, 49152 is 65536 pixels, one beyond its limit.
class FontSizeOutOfRange : public ::testing::TestWithParam<int> {};

TEST_P(FontSizeOutOfRange, IsRefusedAndNothingIsMeasuredOrDrawn) {
    FontScope fonts;
    disptest::ErrorLog log;
    const int size = GetParam();
    EXPECT_EQ(glFontGet("DejaVu Sans", size), nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
    float box[6];
    glFontBBox("DejaVu Sans", size, u"A", box);
    EXPECT_EQ(box[0], 1000000.0f);
    EXPECT_EQ(box[3], -1000000.0f);
    EXPECT_EQ(glFontGetAdvance("DejaVu Sans", size, "A"), 0.0f);
    EXPECT_EQ(glFontLineHeight("DejaVu Sans", size), 0.0f);
    // The temporary vector lives until the end of the full expression, so its array is valid for
    // the whole call.
    glFontRenderLines("DejaVu Sans", size, 1, std::vector<const char16_t*>{u"A"}.data(), 0, 0);
    EXPECT_EQ(log.entries().size(), 1u);   // the refusal is kept, not made again
    // A refused size does not spoil the name: its entry can still make a glyph font of a valid
    // size.
    EXPECT_NE(glFontGet("DejaVu Sans", 14), nullptr);
}

// 49152 is the first size beyond the limit. The largest values would overflow 32 bits once
// multiplied by the DPI: -2000000000 * 96 would wrap to the positive 1273528320 and hide the sign.
INSTANTIATE_TEST_SUITE_P(Reproducers, FontSizeOutOfRange,
                         ::testing::Values(-1, 0, 49152, 200000, INT_MAX, INT_MIN, -2000000000));

TEST(FontCache, BytesThatAreNoFontMakeNoGlyphFont) {
    const u8 bytes[] = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
    for (i32 kind : {0, 1}) {
        // The holder is returned even when no font could be made from the bytes, and the caller
        // has to delete it.
        LU::GLFont::FontHolder* h = glFontCreate(kind, sizeof bytes, bytes, 14);
        EXPECT_EQ(h->font, nullptr);
        delete h;
    }
}

TEST(FontCache, FaceSizeOfTheExtremesStaysInRange) {
    ScreenDpi screen(96);
    glFontDPI(300);
    // At 300 DPI the product is beyond the int range, so the result is held at the nearest limit.
    // 49151 stays within it: 49151 * 300 / 72 is 204795.83, cut to 204795.
    EXPECT_EQ(glFontFaceSize(INT_MAX), INT_MAX);
    EXPECT_EQ(glFontFaceSize(INT_MIN), INT_MIN);
    EXPECT_EQ(glFontFaceSize(49151), 204795);
    glFontDPI(96);
    EXPECT_EQ(glFontFaceSize(49151), 65534);
}

}  // namespace
