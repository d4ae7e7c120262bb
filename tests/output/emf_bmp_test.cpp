// Metafiles to BMP files: the sized and the fitted form read back by ImageMagick, the picture
// where the metafile draws it, and malformed metafiles refused.
#include <dirent.h>

#include <array>
#include <cstring>

#include "platform/platform.h"
#include "bmp_files.h"
#include "disp/output.h"
#include "norx_core.h"
#include "plot_tools.h"
#include "scratch_files.h"
#include "special_files.h"
#include "test_env.h"

namespace {
using namespace plottest;

class EmfBmp : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        ASSERT_EQ(LuEmfInit(0, 0), 0);   // the error texts
        record().savedPrinterOn = 1;
        LgPlotParam = record();
    }
    // A metafile of the whole page: a thick red frame line along the top and a blue square.
    std::string scene() {
        const std::string f = path("picture.emf");
        DplotParam p = record();
        EXPECT_EQ(d_emf_open(f.c_str(), &p), 0);
        diSetDspDev(kDspDevEmf);
        DspDevTable& t = dev();
        const DwireAt red = wire(255, 0, 0, 0, 6);
        t.devSetAttrib(&red);
        const float a[2] = {5, 5}, b[2] = {155, 5};
        t.devLine2(a, b);
        const DwireAt blue = wire(0, 0, 255, 0, 1);
        t.devSetAttrib(&blue);
        const float sq[8] = {100, 60, 140, 60, 140, 100, 100, 100};
        const i32 four = 4;
        t.devPolygon2(1, &four, 4, sq);
        EXPECT_EQ(d_emf_close(), 0);
        return f;
    }
    // The identify answer: "width height".
    static std::string size(const std::string& bmp) {
        return run({"identify", "-format", "%w %h", bmp}).output;
    }
    // B, G, R of pixel (x, y) from the top left of a 24-bit BMP.
    static std::array<int, 3> pixelAt(const std::string& bmp, int x, int y) {
        const std::string s = slurp(bmp);
        int32_t w = 0, h = 0;
        std::memcpy(&w, s.data() + 18, 4);
        std::memcpy(&h, s.data() + 22, 4);
        const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        const size_t at = 54 + stride * size_t(h - 1 - y) + 3 * size_t(x);
        if (at + 2 >= s.size()) return {-1, -1, -1};
        return {uint8_t(s[at]), uint8_t(s[at + 1]), uint8_t(s[at + 2])};
    }
};

TEST_F(EmfBmp, SizedAndFittedFormsReadBack) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string emf = scene();
    const std::string sized = path("sized.bmp"), fitted = path("fitted.bmp");
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), sized.c_str(), 320, 240), 0);
    EXPECT_EQ(size(sized), "320 240");
    ASSERT_EQ(d_emf_to_bmp(emf.c_str(), fitted.c_str(), 0, 0), 0);
    EXPECT_EQ(size(fitted), "550 413") << "the frame in screen pixels: 604.7 by 454.7";
    // Two pixels a millimetre: the red line at y = 5 mm, the blue square around (120, 80).
    EXPECT_EQ(pixelAt(sized, 100, 10), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixelAt(sized, 240, 160), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixelAt(sized, 20, 200), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(pixelAt(sized, 100, 230), (std::array<int, 3>{255, 255, 255})) << "the same way up";
}

// Bytes of a metafile made from the scene with one change.
std::string patched(const std::string& good, size_t at, uint32_t value) {
    std::string s = good;
    if (at + 4 <= s.size()) std::memcpy(&s[at], &value, 4);
    return s;
}

uint32_t wordAt(const std::string& s, size_t at) {
    uint32_t v = 0;
    if (at + 4 <= s.size()) std::memcpy(&v, s.data() + at, 4);
    return v;
}

// The first record boundary at or past the middle of the file.
size_t boundaryPastHalf(const std::string& s) {
    size_t at = wordAt(s, 4);
    while (at < s.size() / 2 && wordAt(s, at + 4) >= 8) at += wordAt(s, at + 4);
    return at;
}

// The metafile without its end-of-file record (the last, 20 bytes), the header's size and
// count saying so, with extra bytes where the record was.
std::string withoutEnd(const std::string& good, const std::string& extra = "") {
    std::string s = good.substr(0, good.size() - 20) + extra;
    s = patched(s, 48, uint32_t(s.size()));
    return patched(s, 52, wordAt(good, 52) - 1);
}

TEST_F(EmfBmp, MalformedMetafilesAreRefused) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string good = slurp(scene());
    const uint32_t first = 108;   // the record after the header
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 60)},
        {"not a metafile", std::string(200, 'x')},
        {"no signature", patched(good, 40, 0)},
        {"empty frame", patched(patched(good, 24, 0), 32, 0)},
        {"header larger than the file", patched(good, 4, 1u << 30)},
        {"record of size 0", patched(good, first + 4, 0)},
        {"record past the end", patched(good, first + 4, 1u << 30)},
        {"record of an odd size", patched(good, first + 4, 10)},
        {"no screen size", patched(good, 72, 0)},
        {"cut at the half", good.substr(0, good.size() / 2)},
        {"cut at a record boundary", good.substr(0, boundaryPastHalf(good))},
        {"cut at a record boundary, the header saying so",
         patched(good.substr(0, boundaryPastHalf(good)), 48, uint32_t(boundaryPastHalf(good)))},
        {"missing only its end-of-file record", withoutEnd(good)},
        {"four bytes where the end-of-file record was", withoutEnd(good, std::string(4, '\0'))},
        {"declared four bytes past the file", patched(good, 48, uint32_t(good.size() + 4))},
        {"declared size below the header", patched(good, 48, 100)},
        {"declared size not a multiple of 4", patched(good, 48, uint32_t(good.size() - 2))},
    };
    ASSERT_EQ(wordAt(good, good.size() - 20), 14u) << "the scene ends with its end-of-file record";
    ASSERT_EQ(wordAt(good, 48), good.size());
    const std::string bmp = path("bad.bmp"), before = "an existing bitmap";
    for (const auto& c : cases) {
        const std::string emf = path("bad.emf");
        ASSERT_TRUE(spit(emf, c.bytes));
        ASSERT_TRUE(spit(bmp, before));
        disptest::ErrorLog log;
        EXPECT_EQ(d_emf_to_bmp(emf.c_str(), bmp.c_str(), 100, 100), 1) << c.name;
        EXPECT_EQ(slurp(bmp), before) << c.name << ": the existing target is left as it was";
        EXPECT_EQ(log.entries().size(), 1u) << c.name;
        EXPECT_EQ(log.count(2, "Emf"), 1) << c.name;
    }
    // Bytes past the declared end are no part of the metafile.
    ASSERT_TRUE(spit(path("trailing.emf"), good + std::string(12, 'x')));
    EXPECT_EQ(d_emf_to_bmp(path("trailing.emf").c_str(), bmp.c_str(), 100, 100), 0);
    EXPECT_EQ(d_emf_to_bmp(path("missing.emf").c_str(), path("bad.bmp").c_str(), 10, 10), 1);
    EXPECT_EQ(d_emf_to_bmp(path("picture.emf").c_str(), path("bad.bmp").c_str(), -1, 10), 1);
    EXPECT_EQ(d_emf_to_bmp(path("picture.emf").c_str(), path("bad.bmp").c_str(), 100000, 10), 1);
}

// The offset of the first record of a type, past the header; npos when there is none.
size_t recordAt(const std::string& s, uint32_t type) {
    uint32_t at = 0;
    std::memcpy(&at, s.data() + 4, 4);
    while (at + 8 <= s.size()) {
        uint32_t t = 0, size = 0;
        std::memcpy(&t, s.data() + at, 4);
        std::memcpy(&size, s.data() + at + 4, 4);
        if (t == type) return at;
        if (size < 8) break;
        at += size;
    }
    return std::string::npos;
}

TEST_F(EmfBmp, AFrameAtTheEndsOfTheIntegerRangePlays) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string good = slurp(scene()), emf = path("far.emf"), bmp = path("far.bmp");
    // The frame's left and top (bytes 24 and 28) at the least 32-bit value: the scene lands in
    // a corner, as small as the frame is large, and nothing overflows on the way.
    const uint32_t least = 0x80000000u;
    ASSERT_TRUE(spit(emf, patched(patched(good, 24, least), 28, least)));
    EXPECT_EQ(d_emf_to_bmp(emf.c_str(), bmp.c_str(), 40, 30), 0);
    EXPECT_EQ(size(bmp), "40 30");
    EXPECT_EQ(pixelAt(bmp, 0, 0), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(EmfBmp, TextOfAReferenceDeviceKilometresWidePlaysWithoutIt) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string f = path("wide.emf"), bmp = path("wide.bmp");
    DplotParam p = record();
    ASSERT_EQ(d_emf_open(f.c_str(), &p), 0);
    diSetDspDev(kDspDevEmf);
    const float at[2] = {20, 60};
    dev().devText2(at, "Plot");
    ASSERT_EQ(d_emf_close(), 0);
    EXPECT_EQ(d_emf_to_bmp(f.c_str(), bmp.c_str(), 64, 48), 0) << "as written";
    // The reference device's width in millimetres (byte 80) made 67,108 km: one glyph would be
    // some 170,000 pixels wide, past the font engine, and is left out.
    ASSERT_TRUE(spit(f, patched(slurp(f), 80, 1u << 26)));
    EXPECT_EQ(d_emf_to_bmp(f.c_str(), bmp.c_str(), 64, 48), 0);
    EXPECT_EQ(size(bmp), "64 48");
}

TEST_F(EmfBmp, MalformedBitmapRecordsAreRefused) {
    // A BITBLT record from a bitmap, a STRETCHDIBITS record and a palette from a background.
    const std::string bmp = path("src.bmp"), blt = path("blt.emf"), bg = path("bg.emf");
    ASSERT_TRUE(writeBmp(bmp, 16, 8, {{255, 255, 255}, {255, 0, 0}}, [](int x, int) { return x % 2; }));
    ASSERT_EQ(d_bmp_to_emf(bmp.c_str(), blt.c_str()), 1);
    ASSERT_TRUE(writeBmp(bg + ".bmp", 16, 8, {{255, 255, 255}, {0, 0, 255}}, [](int x, int) { return x % 2; }));
    DplotParam p = record();
    p.plotBackground = 1;
    ASSERT_EQ(d_emf_open(bg.c_str(), &p), 0);
    ASSERT_EQ(d_emf_close(), 0);
    const std::string b = slurp(blt), g = slurp(bg);
    const size_t bb = recordAt(b, 76), sd = recordAt(g, 81), cp = recordAt(g, 49), sp = recordAt(g, 48);
    ASSERT_NE(bb, std::string::npos);
    ASSERT_NE(sd, std::string::npos);
    ASSERT_NE(cp, std::string::npos);
    ASSERT_NE(sp, std::string::npos);
    // Both play as written.
    EXPECT_EQ(d_emf_to_bmp(blt.c_str(), path("ok.bmp").c_str(), 32, 16), 0);
    EXPECT_EQ(d_emf_to_bmp(bg.c_str(), path("ok.bmp").c_str(), 32, 16), 0);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"blt: header past the record", patched(b, bb + 84, 1u << 20)},
        {"blt: header too short", patched(b, bb + 88, 20)},
        {"blt: bits past the record", patched(b, bb + 96, 1u << 30)},
        {"blt: bits fewer than the rows", patched(b, bb + 96, 8)},
        {"blt: a huge width", patched(b, bb + 100 + 4, 1u << 30)},
        {"blt: depth 7", patched(b, bb + 100 + 12, 0x00070001u)},
        {"blt: more colours than the table holds", patched(b, bb + 100 + 32, 200)},
        {"stretch: header past the record", patched(g, sd + 48, 1u << 20)},
        {"stretch: bits past the record", patched(g, sd + 60, 1u << 30)},
        {"stretch: compressed", patched(g, sd + 80 + 16, 1)},
        {"palette: too many entries", patched(g, cp + 12, 0xFFFF0300u)},
        {"palette: handle past the table", patched(g, cp + 8, 1000)},
        {"palette: selecting one never made", patched(g, sp + 8, 900)},
    };
    for (const auto& c : cases) {
        const std::string emf = path("badbits.emf");
        ASSERT_TRUE(spit(emf, c.bytes));
        EXPECT_EQ(d_emf_to_bmp(emf.c_str(), path("bad.bmp").c_str(), 32, 16), 1) << c.name;
    }
}

TEST_F(EmfBmp, AFifoOrADeviceFailsAtOnce) {
    disptest::SpecialFiles special;
    ASSERT_TRUE(special.ok());
    const std::string bmp = path("special.bmp");
    for (const std::string& f : special.paths()) {
        disptest::ErrorLog log;
        i32 r = 0;
        EXPECT_TRUE(disptest::returnsWithin([&] { r = d_emf_to_bmp(f.c_str(), bmp.c_str(), 40, 30); })) << f;
        EXPECT_EQ(r, 1) << f;
        EXPECT_EQ(log.count(2, "Emf"), 1) << f;
    }
    EXPECT_FALSE(LuFileExists(bmp.c_str()));
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    EXPECT_EQ(d_emf_to_bmp(scene().c_str(), bmp.c_str(), 40, 30), 0) << "a regular metafile still converts";
}

TEST_F(EmfBmp, AFullDiskFailsTheBitmapAndKeepsTheOlderOne) {
    LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    const std::string emf = scene();
    {
        FullDisk full;
        EXPECT_EQ(d_emf_to_bmp(emf.c_str(), full.file(), 100, 100), 1);
    }
    // A regular target that does not fit stays as it was, with nothing left beside it.
    const std::string bmp = path("kept.bmp"), older(5000, 'o');
    ASSERT_TRUE(spit(bmp, older));
    {
        imgtest::FileSizeLimit limit(4000);
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(d_emf_to_bmp(emf.c_str(), bmp.c_str(), 100, 100), 1);
    }
    EXPECT_EQ(slurp(bmp), older);
    if (DIR* d = opendir(scratchDir().c_str())) {
        while (const dirent* e = readdir(d))
            EXPECT_NE(std::string(e->d_name).rfind(".kept.bmp", 0), 0u) << "left beside it: " << e->d_name;
        closedir(d);
    }
}

}  // namespace
