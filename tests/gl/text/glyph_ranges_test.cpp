/*
 * Checks which characters the installed font families cover, which family replaces one that lacks
 * a character or is not installed, and how the bytes of a font file are fetched. Lookups go
 * through the one registry that glyphRanges() hands out by reference, so a call can see what
 * earlier calls left there. Several tests make a single platform step or allocation fail and then
 * look at what the outputs hold. Font data that comes back is a memory block the caller releases
 * with LuMemFree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "disp/fonts.h"
#include "font_scope.h"
#include "gl/text/glyph_ranges.h"
#include "norx_core.h"
#include "platform/fonts.h"
#include "platform/test_hooks.h"
#include "platform/version.h"

namespace {
using LU::TTFont::checkFaceName;
using LU::TTFont::findFallbackFont;
using LU::TTFont::glyphRanges;
using texttest::FontScope;
using texttest::kDejaVuDir;
using texttest::readFile;

constexpr i32 kAlef = 0x5D0;   // in DejaVu Sans, not in DejaVu Serif or DejaVu Sans Mono

// findFallbackFont works in place: the base name goes in through buf and the chosen name comes
// back in it. With answer 0 the name is unchanged, so "DejaVu Sans" asked for 'A' returns "DejaVu
// Sans"; with answer 1 it has been replaced.
std::string fallback(const char* base, i32 cp, i32* answer = nullptr) {
    char buf[64];
    LuStrCpy(buf, base, sizeof buf);
    const i32 r = findFallbackFont(buf, sizeof buf, cp);
    if (answer) *answer = r;
    return buf;
}

TEST(GlyphRanges, InstalledFamiliesCoverTheirCharacters) {
    FontScope fonts;
    auto& reg = glyphRanges();
    EXPECT_TRUE(reg.hasGlyph("DejaVu Sans", 'A'));
    EXPECT_TRUE(reg.hasGlyph("DejaVu Sans", kAlef));
    EXPECT_FALSE(reg.hasGlyph("DejaVu Serif", kAlef));
    // The first value past 16 bits, and then a negative one: neither counts as covered, whatever
    // the font holds.
    EXPECT_FALSE(reg.hasGlyph("DejaVu Sans", 0x10000));
    EXPECT_FALSE(reg.hasGlyph("DejaVu Sans", -1));
    EXPECT_FALSE(reg.hasGlyph("dejavu sans", 'A'));   // names are compared byte for byte
    EXPECT_FALSE(reg.hasGlyph("No Such Face", 'A'));
    // A name that is not installed must not use up one of the few recent places.
    for (const auto& rec : reg.recent()) EXPECT_NE(rec.first, "No Such Face");
}

TEST(GlyphRanges, RecentLookupsKeepTheLastFive) {
    FontScope fonts;
    auto& reg = glyphRanges();
    const char* names[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "DejaVu Sans Condensed",
                           "DejaVu Serif Condensed", "DejaVu Math TeX Gyre"};
    // Six names for five places: "DejaVu Sans", asked first, drops out, which leaves "DejaVu
    // Serif" in front and the last name at the back.
    for (const char* n : names) reg.hasGlyph(n, 'A');
    ASSERT_EQ(reg.recent().size(), 5u);
    EXPECT_EQ(reg.recent().front().first, "DejaVu Serif");
    EXPECT_EQ(reg.recent().back().first, "DejaVu Math TeX Gyre");
    reg.hasGlyph("DejaVu Serif", 'B');   // found among the recent: nothing moves
    // The order is that of entry, not of last use. If a hit counted as use, "DejaVu Serif" would
    // now be at the back.
    EXPECT_EQ(reg.recent().front().first, "DejaVu Serif");
}

TEST(GlyphRanges, FallbackFromTheFamilyMapInByteOrder) {
    FontScope fonts;
    i32 r = -1;
    EXPECT_EQ(fallback("DejaVu Serif", kAlef, &r), "DejaVu Sans");   // after "DejaVu Math TeX Gyre"
    EXPECT_EQ(r, 1);
    EXPECT_EQ(fallback("DejaVu Sans", 'A', &r), "DejaVu Sans");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(fallback("DejaVu Serif", 0x378, &r), "DejaVu Serif");   // no font has it
    EXPECT_EQ(r, 0);
    EXPECT_EQ(fallback("DejaVu Serif", 0x1F600, &r), "DejaVu Serif");
    EXPECT_EQ(r, 0);
    // An unknown base covers nothing, so the first family in byte order that has 'A' is taken.
    EXPECT_EQ(fallback("No Such Face", 'A', &r), "DejaVu Math TeX Gyre");
    EXPECT_EQ(r, 1);
}

TEST(GlyphRanges, PreferredFamiliesComeFirstInTheirOrder) {
    FontScope fonts;
    fonts.install("PMingLiU");
    fonts.install("SimSun");
    // This Arial is made from the serif file, so it lacks kAlef. Byte order would offer "DejaVu
    // Sans" first, and "PMingLiU" before "SimSun", so the answer "SimSun" can come only from the
    // preferred order.
    fonts.install("Arial", "DejaVuSerif.ttf");
    i32 r = 0;
    EXPECT_EQ(fallback("Arial", kAlef, &r), "SimSun");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(fallback("Arial", 'A', &r), "Arial");
    EXPECT_EQ(r, 0);
}

TEST(GlyphRanges, VerticalVariantsAreSkipped) {
    FontScope fonts;
    fonts.install("@Vertical Sans");   // sorts before every letter
    EXPECT_EQ(fallback("DejaVu Serif", kAlef), "DejaVu Sans");
}

TEST(GlyphRanges, IconFontsAreNeverListed) {
    FontScope fonts;
    fonts.install("3DS Fonticon");
    fonts.install("3DS Fonticon CID");
    fonts.install("0 First Sans");
    // families() is read directly below, with no lookup before it that could have filled the map.
    glyphRanges().loadFamilies();
    EXPECT_EQ(glyphRanges().families().count("3DS Fonticon"), 0u);
    EXPECT_EQ(glyphRanges().families().count("3DS Fonticon CID"), 0u);
    // Not installed, so the first family in byte order replaces it; the digit '0' sorts before the
    // letters of the DejaVu names.
    char name[32] = "Segoe UI";
    EXPECT_EQ(checkFaceName(name, sizeof name), 1);
    EXPECT_STREQ(name, "0 First Sans");
}

TEST(GlyphRanges, CheckFaceNameKeepsInstalledNames) {
    FontScope fonts;
    char name[32] = "DejaVu Serif";
    EXPECT_EQ(checkFaceName(name, sizeof name), 0);
    EXPECT_STREQ(name, "DejaVu Serif");
    // Seven letters and the terminator fill the buffer exactly. The replacement "DejaVu Math TeX
    // Gyre" is longer, so just its first seven characters fit.
    char small[8] = "Nothing";
    EXPECT_EQ(checkFaceName(small, sizeof small), 1);
    EXPECT_STREQ(small, "DejaVu ");   // cut to the buffer, terminated
}

TEST(GlyphRanges, CoverageThatCannotBeReadCoversNothing) {
    FontScope fonts;
    PfFontFail(PfFontStep::GetFontUnicodeRanges);
    EXPECT_FALSE(glyphRanges().hasGlyph("DejaVu Sans", 'A'));
    EXPECT_FALSE(glyphRanges().hasGlyph("DejaVu Sans", 'A'));   // not read again
}

TEST(GlyphRanges, NoScreenLeavesTheFamiliesForALaterCall) {
    FontScope fonts;
    PfFailStep(PfStep::GetDC);
    EXPECT_FALSE(glyphRanges().hasGlyph("DejaVu Sans", 'A'));
    EXPECT_TRUE(glyphRanges().families().empty());
    // The injected failure hits once. The empty map it left is not taken for a loaded one, so this
    // call loads the families and succeeds.
    EXPECT_TRUE(glyphRanges().hasGlyph("DejaVu Sans", 'A'));
}

TEST(SysFontData, WholeFileOfANamedFont) {
    FontScope fonts;
    const long blocks = LuMemBlockCount();
    // Starts at values the call should not leave, so the 0 expected in kind must have been written
    // by it.
    i32 kind = 7, length = 0;
    u8* data = nullptr;
    diSysFontData("DejaVu Serif", &kind, &length, &data);
    const auto file = readFile(std::string(kDejaVuDir) + "DejaVuSerif.ttf");
    EXPECT_EQ(kind, 0);
    ASSERT_EQ(length, static_cast<i32>(file.size()));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, file.data(), file.size()), 0);
    LuMemFree(&data);
    // With the one block freed the count is back where it began, so the call left no working
    // memory behind.
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST(SysFontData, UnknownNameHasNoData) {
    FontScope fonts;
    const long blocks = LuMemBlockCount();
    i32 kind = 7, length = 5;
    u8* data = nullptr;
    diSysFontData("No Such Face", &kind, &length, &data);
    // Zero and negative lengths both mean no data; callers must not test for 0 alone.
    EXPECT_LE(length, 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST(SysFontData, CollectionIsReturnedWhole) {
    FontScope fonts;
    const std::string path = fonts.installCollection("Collection Sans");
    i32 kind, length;
    u8* data = nullptr;
    diSysFontData("Collection Sans", &kind, &length, &data);
    ASSERT_EQ(length, static_cast<i32>(readFile(path).size()));
    ASSERT_NE(data, nullptr);
    // "ttcf" is the tag that opens a font collection, so the bytes begin with the collection's
    // header and not with one face taken out of it.
    EXPECT_EQ(std::memcmp(data, "ttcf", 4), 0);
    LuMemFree(&data);
}

TEST(SysFontData, FailedWholeFileQueryFallsBackToTheCollectionQuery) {
    FontScope fonts;
    PfFontFail(PfFontStep::GetFontData);   // the length of table 0
    i32 kind, length = 0;
    u8* data = nullptr;
    diSysFontData("DejaVu Sans", &kind, &length, &data);
    EXPECT_EQ(length, -1);   // what the collection query gave for a plain font file
    EXPECT_EQ(data, nullptr);
}

TEST(SysFontData, SystemNamesGiveTheMessageFont) {
    FontScope fonts;
    for (const char* name : {DISP_SYSTEM_FONT, DISP_SYSTEM_PIX_FONT}) {
        // Reset in each round, so that the name checked below comes from this round's call and not
        // from the one before.
        LU::TTFont::setSystemFaceName("");
        i32 kind, length = 0;
        u8* data = nullptr;
        diSysFontData(name, &kind, &length, &data);
        EXPECT_STREQ(LU::TTFont::systemFaceName(), "DejaVu Sans");
        EXPECT_EQ(length, static_cast<i32>(readFile(std::string(kDejaVuDir) + "DejaVuSans.ttf").size()));
        LuMemFree(&data);
    }
}

TEST(SysFontData, MessageFontNotInstalledIsReplacedByTheFirstFamily) {
    FontScope fonts;
    // This name is not among the installed families, so the system font falls back to the first
    // family in byte order.
    PfSetMessageFont("Segoe UI");
    i32 kind, length = 0;
    u8* data = nullptr;
    diSysFontData(DISP_SYSTEM_FONT, &kind, &length, &data);
    EXPECT_STREQ(LU::TTFont::systemFaceName(), "DejaVu Math TeX Gyre");
    EXPECT_GT(length, 0);
    LuMemFree(&data);
}

TEST(SysFontData, OlderPlatformUsesTheShortRecord) {
    FontScope fonts;
    PfSetOsVersion(5, 1, 3);
    EXPECT_FALSE(diOSVersionAtLeast(6, 0, 0));
    i32 kind, length = 0;
    u8* data = nullptr;
    diSysFontData(DISP_SYSTEM_FONT, &kind, &length, &data);
    EXPECT_GT(length, 0);
    LuMemFree(&data);
    PfSetOsVersion(10, 0, 0);
    EXPECT_TRUE(diOSVersionAtLeast(6, 0, 0));
    EXPECT_TRUE(diOSVersionAtLeast(10, 0, 0));
    // The third number decides when the first two are equal: 10.0.0 is not at least 10.0.1.
    EXPECT_FALSE(diOSVersionAtLeast(10, 0, 1));
}

TEST(SysFontData, FailuresLeaveNoData) {
    FontScope fonts;
    i32 kind, length = 9;
    u8* data = nullptr;
    PfFontFail(PfFontStep::SystemParametersInfo);
    diSysFontData(DISP_SYSTEM_FONT, &kind, &length, &data);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data, nullptr);
    PfFailStep(PfStep::GetDC);
    // The step before left 0 here, so the 9 is set again to show that this failure writes the
    // length too.
    length = 9;
    diSysFontData("DejaVu Sans", &kind, &length, &data);
    EXPECT_EQ(length, 0);
    LuMemFailAfter(0);
    diSysFontData("DejaVu Sans", &kind, &length, &data);
    // Lifted straight after the call, so that allocations in later tests succeed again.
    LuMemFailAfter(-1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data, nullptr);
}

}  // namespace
