/*
 * Exercises the string helpers of norx_core.h on small buffers, where each size is chosen to sit
 * at or just past a limit. Copying, formatting and parsing answer 0 for success and nonzero for a
 * cut or a refusal. The UTF-16 conversion is the other way round: it answers a count, and 0 is its
 * failure.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "norx_core.h"

namespace {
TEST(Strings, BoundedCopyAndAppendReportCuts) {
    // Room for five characters and the terminator: "abc" and "de" fill it exactly, so one more "f"
    // must be cut.
    char buf[6];
    EXPECT_EQ(LuStrCpy(buf, "abc", sizeof buf), 0);
    EXPECT_EQ(LuStrCat(buf, "de", sizeof buf), 0);
    EXPECT_STREQ(buf, "abcde");
    EXPECT_EQ(LuStrCat(buf, "f", sizeof buf), 1);
    EXPECT_STREQ(buf, "abcde");
    EXPECT_EQ(LuStrCpy(buf, "abcdefgh", sizeof buf), 1);
    EXPECT_STREQ(buf, "abcde");
    // A null source counts as a cut, yet the buffer still ends as a valid empty string.
    EXPECT_EQ(LuStrCpy(buf, nullptr, sizeof buf), 1);
    EXPECT_STREQ(buf, "");
}

TEST(Strings, SprintfIgnoresTheLocaleAndReportsCuts) {
    char buf[12];
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that old points to.
    std::string saved = old ? old : "C";
    // Any locale with a decimal comma will do; without one installed the check still holds.
    for (const char* loc : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, loc)) break;
    EXPECT_EQ(LuSprintf(buf, sizeof buf, "%.2f", 1.5), 0);
    // The locale belongs to the whole process, so it goes back before other tests can format
    // numbers under it.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_STREQ(buf, "1.50");
    EXPECT_EQ(LuSprintf(buf, sizeof buf, "%d", 12345678), 0);
    EXPECT_EQ(LuSprintf(buf, sizeof buf, "%s", "a text too long"), 1);
    // Of the 15 characters, 11 stay, leaving the last byte for the terminator.
    EXPECT_EQ(std::strlen(buf), sizeof buf - 1);
}

TEST(Strings, SameAndByteLength) {
    EXPECT_TRUE(LuStrSame("$$%SYSTEM_DefAULt_fOnT%$$", "$$%SYSTEM_DefAULt_fOnT%$$"));
    EXPECT_FALSE(LuStrSame("abc", "ABC"));
    EXPECT_TRUE(LuStrSame(nullptr, ""));
    // The length counts the terminator and bytes, not characters: the two-byte e acute gives 3.
    EXPECT_EQ(LuStrByteLen(""), 1);
    EXPECT_EQ(LuStrByteLen("ab"), 3);
    EXPECT_EQ(LuStrByteLen("\xc3\xa9"), 3);
}

TEST(Strings, Utf8ToUtf16) {
    const char* text = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";  // A, e acute, euro, an emoji
    int need = LuMultiByteToWideChar(text, -1, nullptr, 0);
    ASSERT_EQ(need, 6);  // 1 + 1 + 1 + 2 + terminator
    char16_t out[6];
    ASSERT_EQ(LuMultiByteToWideChar(text, -1, out, 6), 6);
    EXPECT_EQ(out[0], u'A');
    EXPECT_EQ(out[1], 0xE9);
    EXPECT_EQ(out[2], 0x20AC);
    // 0x1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give
    // 0xDE00.
    EXPECT_EQ(out[3], 0xD83D);
    EXPECT_EQ(out[4], 0xDE00);
    EXPECT_EQ(out[5], 0);
    EXPECT_EQ(LuMultiByteToWideChar(text, -1, out, 5), 0) << "too small";
    char16_t bad[4];
    // With an explicit length no terminator is counted. The literal is split so that the 'a' is
    // not read as a hex digit of the escape.
    ASSERT_EQ(LuMultiByteToWideChar("\xff" "a", 2, bad, 4), 2);
    EXPECT_EQ(bad[0], 0xFFFD);
    EXPECT_EQ(bad[1], u'a');
}

TEST(Strings, SurrogatePairs) {
    uint32_t cp = 0;
    EXPECT_NE(LuSurrogateToUTF32(0xD83D, 0xDE00, &cp), 0);
    EXPECT_EQ(cp, 0x1F600u);
    EXPECT_EQ(LuSurrogateToUTF32(0x41, 0xDE00, &cp), 0);
    EXPECT_EQ(cp, 0x41u);
    EXPECT_EQ(LuSurrogateToUTF32(0xD83D, 0x41, &cp), 0) << "a lone high surrogate is itself";
    EXPECT_EQ(cp, 0xD83Du);
}

TEST(Strings, ParseAndClean) {
    char words[3][256];
    int n = -1;
    ASSERT_EQ(LuStrParse256("  GL_ARB_a  GL_ARB_b GL_ARB_c ", nullptr, words, 3, &n), 0);
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(words[2], "GL_ARB_c");
    EXPECT_NE(LuStrParse256("a b c d", nullptr, words, 3, &n), 0);
    // A failed parse also resets the count, so the 3 from the call before does not linger.
    EXPECT_EQ(n, 0);
    // 256 characters need 257 bytes with the terminator, one more than a slot holds.
    std::string longWord(256, 'x');
    EXPECT_NE(LuStrParse256(longWord.c_str(), nullptr, words, 3, &n), 0);
    char w[] = " \tGL_EXT_x\r\n";
    LuStrClean(w);
    EXPECT_STREQ(w, "GL_EXT_x");
    char u[16];
    EXPECT_EQ(LuStrToUTF8("path", u, sizeof u), 0);
    EXPECT_STREQ(u, "path");
    EXPECT_NE(LuStrToUTF8("a long path text", u, 4), 0);
}
}  // namespace
