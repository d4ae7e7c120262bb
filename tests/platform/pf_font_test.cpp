#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "font_scope.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace {
using texttest::FontScope;
using texttest::kDejaVuDir;
using texttest::readFile;

struct Listed {
    std::vector<std::string> names;
    std::set<DWORD> types;
    int stopAfter = -1;
};

int collect(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM p) {
    auto* l = reinterpret_cast<Listed*>(p);
    l->names.emplace_back(lf->lfFaceName);
    l->types.insert(type);
    return l->stopAfter < 0 || static_cast<int>(l->names.size()) < l->stopAfter;
}

// A font of the face selected into the screen device context for the life of the object.
class Selected {
public:
    explicit Selected(const char* face) : dc_(GetDC(nullptr)) {
        LOGFONTA lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        font_ = CreateFontIndirectA(&lf);
        old_ = SelectObject(dc_, font_);
    }
    ~Selected() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
        ReleaseDC(nullptr, dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

TEST(PfFonts, EnumeratesTheInstalledFamiliesAsTrueType) {
    FontScope fonts;
    HDC dc = GetDC(nullptr);
    LOGFONTA lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    Listed all;
    EXPECT_EQ(EnumFontFamiliesExA(dc, &lf, collect, reinterpret_cast<LPARAM>(&all), 0), 1);
    for (const char* f : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "DejaVu Sans Condensed"})
        EXPECT_NE(std::find(all.names.begin(), all.names.end(), f), all.names.end()) << f;
    EXPECT_EQ(all.types, std::set<DWORD>{TRUETYPE_FONTTYPE});

    std::strcpy(lf.lfFaceName, "dejavu serif");   // case is ignored
    Listed one;
    EnumFontFamiliesExA(dc, &lf, collect, reinterpret_cast<LPARAM>(&one), 0);
    EXPECT_EQ(one.names, std::vector<std::string>{"DejaVu Serif"});

    lf.lfFaceName[0] = 0;
    Listed stopped;
    stopped.stopAfter = 2;
    EXPECT_EQ(EnumFontFamiliesExA(dc, &lf, collect, reinterpret_cast<LPARAM>(&stopped), 0), 0);
    EXPECT_EQ(stopped.names.size(), 2u);
    ReleaseDC(nullptr, dc);
}

TEST(PfFonts, FontDataIsTheFileAndItsTables) {
    FontScope fonts;
    const std::vector<unsigned char> file = readFile(std::string(kDejaVuDir) + "DejaVuSans.ttf");
    Selected s("DejaVu Sans");
    ASSERT_EQ(GetFontData(s.dc(), 0, 0, nullptr, 0), file.size());
    std::vector<unsigned char> got(file.size());
    ASSERT_EQ(GetFontData(s.dc(), 0, 0, got.data(), static_cast<DWORD>(got.size())), file.size());
    EXPECT_EQ(got, file);
    EXPECT_EQ(GetFontData(s.dc(), 0, 10, nullptr, 0), file.size() - 10);
    EXPECT_EQ(GetFontData(s.dc(), 0, static_cast<DWORD>(file.size()) + 1, nullptr, 0), GDI_ERROR);
    EXPECT_EQ(GetFontData(s.dc(), PfTableTag('h', 'e', 'a', 'd'), 0, nullptr, 0), 54u);
    EXPECT_EQ(GetFontData(s.dc(), PfTableTag('t', 't', 'c', 'f'), 0, nullptr, 0), GDI_ERROR);
    unsigned char four[4];
    EXPECT_EQ(GetFontData(s.dc(), 0, 0, four, 4), 4u);
    EXPECT_EQ(four[1], 1);   // version 0x00010000
}

TEST(PfFonts, UnknownFaceHasNoData) {
    FontScope fonts;
    Selected s("No Such Face");
    EXPECT_EQ(GetFontData(s.dc(), 0, 0, nullptr, 0), GDI_ERROR);
    EXPECT_EQ(GetFontUnicodeRanges(s.dc(), nullptr), 0u);
}

TEST(PfFonts, CollectionGivesItsFontFromTheDirectoryAndTheWholeFile) {
    FontScope fonts;
    const std::string path = fonts.installCollection("Collection Sans");
    const std::vector<unsigned char> file = readFile(path);
    Selected s("Collection Sans");
    EXPECT_EQ(GetFontData(s.dc(), PfTableTag('t', 't', 'c', 'f'), 0, nullptr, 0), file.size());
    EXPECT_EQ(GetFontData(s.dc(), 0, 0, nullptr, 0), file.size() - 16);
    EXPECT_EQ(GetFontData(s.dc(), PfTableTag('h', 'e', 'a', 'd'), 0, nullptr, 0), 54u);
}

bool covers(const std::vector<unsigned char>& buf, uint32_t cp) {
    const auto* gs = reinterpret_cast<const GLYPHSET*>(buf.data());
    for (DWORD i = 0; i < gs->cRanges; ++i)
        if (cp >= gs->ranges[i].wcLow && cp < uint32_t(gs->ranges[i].wcLow) + gs->ranges[i].cGlyphs) return true;
    return false;
}

std::vector<unsigned char> ranges(const char* face) {
    Selected s(face);
    const DWORD size = GetFontUnicodeRanges(s.dc(), nullptr);
    std::vector<unsigned char> buf(size);
    if (size) {
        EXPECT_EQ(GetFontUnicodeRanges(s.dc(), reinterpret_cast<GLYPHSET*>(buf.data())), size);
    }
    return buf;
}

TEST(PfFonts, UnicodeRangesFromTheCharacterSet) {
    FontScope fonts;
    const auto sans = ranges("DejaVu Sans");
    ASSERT_GE(sans.size(), sizeof(GLYPHSET));
    const auto* gs = reinterpret_cast<const GLYPHSET*>(sans.data());
    EXPECT_EQ(gs->cbThis, sans.size());
    EXPECT_EQ(sans.size(), offsetof(GLYPHSET, ranges) + 4 * gs->cRanges);
    EXPECT_GT(gs->cGlyphsSupported, 1000u);
    EXPECT_TRUE(covers(sans, 'A'));
    EXPECT_TRUE(covers(sans, 0x5D0));
    EXPECT_FALSE(covers(sans, 0x378));
    EXPECT_FALSE(covers(ranges("DejaVu Serif"), 0x5D0));
}

TEST(PfFonts, FailingStepsFail) {
    FontScope fonts;
    PfFontFail(PfFontStep::CreateFont);
    LOGFONTA lf{};
    EXPECT_EQ(CreateFontIndirectA(&lf), nullptr);
    Selected s("DejaVu Sans");
    PfFontFail(PfFontStep::GetFontData);
    EXPECT_EQ(GetFontData(s.dc(), 0, 0, nullptr, 0), GDI_ERROR);
    EXPECT_NE(GetFontData(s.dc(), 0, 0, nullptr, 0), GDI_ERROR);
    PfFontFail(PfFontStep::GetFontUnicodeRanges);
    EXPECT_EQ(GetFontUnicodeRanges(s.dc(), nullptr), 0u);
}

TEST(PfFonts, MessageFontOfTheNonClientMetrics) {
    FontScope fonts;
    NONCLIENTMETRICSA m{};
    m.cbSize = sizeof m;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_STREQ(m.lfMessageFont.lfFaceName, "DejaVu Sans");   // the tests' sans-serif
    EXPECT_LT(m.lfMessageFont.lfHeight, 0);
    m.cbSize = 340;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &m, 0));
    m.cbSize = 300;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 300, &m, 0));
    m.cbSize = 340;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 344, &m, 0));

    PfSetMessageFont("Segoe UI");
    m.cbSize = sizeof m;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_STREQ(m.lfMessageFont.lfFaceName, "Segoe UI");

    PfSetOsVersion(5, 1, 2);   // before version 6 only the short record is known
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    m.cbSize = 340;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &m, 0));
    PfSetOsVersion(10, 0, 0);
}

struct VersionCase {
    DWORD major, minor;
    uint16_t sp;
    bool want;
};
class PfVersion : public ::testing::TestWithParam<VersionCase> {};
TEST_P(PfVersion, MajorMinorAndServicePackCompareAsOneNumber) {
    PfSetOsVersion(6, 1, 1);
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwMajorVersion = GetParam().major;
    v.dwMinorVersion = GetParam().minor;
    v.wServicePackMajor = GetParam().sp;
    uint64_t mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    EXPECT_EQ(VerifyVersionInfoW(&v, 0x23, mask) != 0, GetParam().want);
    PfSetOsVersion(10, 0, 0);
}
INSTANTIATE_TEST_SUITE_P(Table, PfVersion,
                         ::testing::Values(VersionCase{6, 0, 0, true}, VersionCase{6, 1, 1, true},
                                           VersionCase{6, 1, 2, false}, VersionCase{5, 9, 9, true},
                                           VersionCase{6, 2, 0, false}, VersionCase{7, 0, 0, false}));

}  // namespace
