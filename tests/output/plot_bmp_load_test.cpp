// Background bitmaps for plots: a BMP file as a DIB section with a palette for it.
#include <array>
#include <cstring>
#include <vector>

#include "bmp_files.h"
#include "disp/plotdc.h"
#include "platform/platform.h"
#include "plot_tools.h"
#include "special_files.h"

namespace {
using namespace plottest;

class PlotBmpLoad : public PlotTest {};

// Returns one palette entry as plain integers, which print readably when a test fails. An entry
// that cannot be read gives -1 three times, which no real colour equals.
std::array<int, 3> entry(HPALETTE pal, UINT i) {
    PALETTEENTRY e{};
    if (GetPaletteEntries(pal, i, 1, &e) != 1) return {-1, -1, -1};
    return {e.peRed, e.peGreen, e.peBlue};
}

// The file has three colours, but the palette always has 256 entries here, so index 3 is the first
// one past the table and must be black.
TEST_F(PlotBmpLoad, AnEightBitBitmapGetsItsTableAndBlackBeyondIt) {
    const std::string f = path("table.bmp");
    ASSERT_TRUE(writeBmp(f, 6, 4, {{255, 255, 255}, {0, 200, 0}, {10, 20, 250}}, [](int x, int) { return x % 3; }));
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    // A width and height of 0 keep the file's own size, 6 by 4; the last argument, 0, leaves the
    // colours as they are.
    ASSERT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0), 0);
    BITMAP b{};
    ASSERT_EQ(GetObjectA(bmp, sizeof b, &b), int(sizeof b));
    EXPECT_EQ(b.bmWidth, 6);
    EXPECT_EQ(b.bmHeight, 4);
    EXPECT_EQ(b.bmBitsPixel, 8);
    // With no buffer to fill, the call returns the number of entries in the palette.
    ASSERT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 256u);
    EXPECT_EQ(entry(pal, 1), (std::array<int, 3>{0, 200, 0}));
    EXPECT_EQ(entry(pal, 2), (std::array<int, 3>{10, 20, 250}));
    for (UINT i : {3u, 100u, 255u}) EXPECT_EQ(entry(pal, i), (std::array<int, 3>{0, 0, 0})) << i;
    // Both handles belong to the caller, and a successful delete shows that each is a live object.
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteObject(pal));
}

TEST_F(PlotBmpLoad, SizeAndTransparency) {
    const std::string f = path("small.bmp");
    // The top-left pixel is index 2.
    ASSERT_TRUE(writeBmp(f, 4, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, [](int x, int y) { return x == 0 && y == 0 ? 2 : 1; }));
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    // The 4 by 2 file is asked for at 8 by 6 with transparency on.
    ASSERT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 8, 6, 1), 0);
    DIBSECTION ds{};
    // The full DIBSECTION size comes back for a DIB section alone; a plain bitmap would fill just
    // the BITMAP part.
    ASSERT_EQ(GetObjectA(bmp, sizeof ds, &ds), int(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, 8);
    EXPECT_EQ(ds.dsBm.bmHeight, 6);
    EXPECT_EQ(ds.dsBmih.biClrUsed, 3u);
    // The top-left pixel is blue, so blue's palette entry turns into the white window colour.
    // Green at index 1 must stay, as the replacement goes by the first pixel's index.
    EXPECT_EQ(entry(pal, 2), (std::array<int, 3>{255, 255, 255})) << "the first pixel's colour is the window's";
    EXPECT_EQ(entry(pal, 1), (std::array<int, 3>{0, 255, 0}));
    DeleteObject(bmp);
    DeleteObject(pal);
}

TEST_F(PlotBmpLoad, TrueColourGetsAHalftonePalette) {
    const std::string f = path("rgb.bmp");
    // An empty colour table makes a file of 24 bits a pixel, where the callback's values are
    // colours and not indexes.
    ASSERT_TRUE(writeBmp(f, 5, 3, {}, [](int x, int) { return x ? 0xFF0000u : 0x0000FFu; }));
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    ASSERT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0), 0);
    BITMAP b{};
    ASSERT_NE(GetObjectA(bmp, sizeof b, &b), 0);
    EXPECT_EQ(b.bmBitsPixel, 24);
    // There is no table to build a palette from, so a general one is supplied; the test asks for a
    // large palette, not an exact count.
    EXPECT_GT(GetPaletteEntries(pal, 0, 0, nullptr), 200u);
    DeleteObject(bmp);
    DeleteObject(pal);
}

// Two pixels a byte in a 16-colour bitmap, the left one in the high nibble: copied out pixel
// for pixel.
TEST_F(PlotBmpLoad, ASixteenColourBitmapKeepsItsPixelOrder) {
    const std::string f = path("four.bmp");
    // The width is odd on purpose: seven pixels take three and a half bytes, so the last byte of a
    // row is half used. Index 0, white, is never drawn, so a white pixel in the result is a
    // mistake.
    ASSERT_TRUE(writeBmp(f, 7, 2, {{255, 255, 255}, {255, 0, 0}, {0, 0, 255}, {0, 200, 0}},
                         [](int x, int y) { return uint32_t(1 + (x + y) % 3); }, 4));
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    ASSERT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0), 0);
    HDC src = CreateCompatibleDC(nullptr), dst = CreateCompatibleDC(nullptr);
    HBITMAP out = CreateCompatibleBitmap(dst, 7, 2);
    HGDIOBJ oldSrc = SelectObject(src, bmp), oldDst = SelectObject(dst, out);
    EXPECT_TRUE(BitBlt(dst, 0, 0, 7, 2, src, 0, 0, SRCCOPY));
    BITMAPINFO info{};
    // The positive height 2 asks for rows from the bottom up, at 24 bits a pixel.
    info.bmiHeader = BITMAPINFOHEADER{40, 7, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<uint8_t> bits(2 * 24, 0);   // rows of 21 bytes padded to 24, bottom row first
    EXPECT_EQ(GetDIBits(dst, out, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    // The old bitmaps go back first, because a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(src, oldSrc);
    SelectObject(dst, oldDst);
    DeleteDC(src);
    DeleteDC(dst);
    DeleteObject(out);
    DeleteObject(bmp);
    DeleteObject(pal);
    // Entry k here is index k + 1 of the file's table, which matches the callback's 1 + (x + y) %
    // 3.
    const std::array<int, 3> colour[3] = {{255, 0, 0}, {0, 0, 255}, {0, 200, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 7; ++x) {
            // Rows run bottom up, and each pixel is stored blue, green, red. Pixel (2, 0) is in
            // the second stored row, at byte 24 + 6 = 30, and its red is byte 32.
            const uint8_t* p = bits.data() + size_t(1 - y) * 24 + size_t(x) * 3;
            EXPECT_EQ((std::array<int, 3>{p[2], p[1], p[0]}), colour[(x + y) % 3]) << x << "," << y;
        }
}

// Each case damages a good file in one way. The loader must return 1 and clear both outputs, so
// that a caller never sees a handle after a failure.
TEST_F(PlotBmpLoad, FilesThatAreNoBitmapFailWithBothOutputsNull) {
    const std::string good = path("good.bmp");
    ASSERT_TRUE(writeBmp(good, 4, 4, {{0, 0, 0}, {255, 255, 255}}, [](int x, int y) { return (x + y) % 2; }));
    const std::string bytes = slurp(good);
    // Overwrites four bytes of the good file. The offsets are those of the BMP headers: 10 is
    // where the bits start, 14 the information header's size, 18 the width, 30 the compression and
    // 46 the number of colours.
    auto with = [&](size_t at, uint32_t v) {
        std::string s = bytes;
        std::memcpy(&s[at], &v, 4);
        return s;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a bitmap", std::string(100, 'x')},
        {"short", bytes.substr(0, 60)},
        {"bits past the end", bytes.substr(0, bytes.size() - 1)},
        {"a width of 0", with(18, 0)},
        {"a huge width", with(18, 1u << 30)},
        {"compressed", with(30, 1)},
        {"more colours than the depth has", with(46, 300)},
        {"bits before the table", with(10, 20)},
        {"an information header past the file", with(14, 1u << 20)},
    };
    for (const auto& c : cases) {
        const std::string f = path("bad.bmp");
        ASSERT_TRUE(spit(f, c.bytes));
        // The outputs start as non-null values, since a null that was there before would prove
        // nothing.
        HBITMAP bmp = reinterpret_cast<HBITMAP>(1);
        HPALETTE pal = reinterpret_cast<HPALETTE>(1);
        EXPECT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0), 1) << c.name;
        EXPECT_EQ(bmp, nullptr) << c.name;
        EXPECT_EQ(pal, nullptr) << c.name;
    }
    HBITMAP bmp = nullptr;
    HPALETTE pal = nullptr;
    EXPECT_EQ(diPlotBmpLoad(path("missing.bmp").c_str(), &bmp, &pal, 0, 0, 0), 1);
}

// Opening a fifo without a writer can block, and a zero device never reaches its end, so each call
// runs under a time limit and must refuse the file rather than read it.
TEST_F(PlotBmpLoad, AFifoOrADeviceFailsAtOnceAndABitmapStillLoads) {
    disptest::SpecialFiles special;
    ASSERT_TRUE(special.ok());
    for (const std::string& f : {special.fifo(), disptest::kDevZero, special.link("zero.bmp", disptest::kDevZero)}) {
        HBITMAP bmp = reinterpret_cast<HBITMAP>(1);
        HPALETTE pal = reinterpret_cast<HPALETTE>(1);
        // Starts as 0, the success value, so the failure code must come from the call itself.
        i32 r = 0;
        EXPECT_TRUE(disptest::returnsWithin([&] { r = diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0); })) << f;
        EXPECT_EQ(r, 1) << f;
        EXPECT_EQ(bmp, nullptr) << f;
        EXPECT_EQ(pal, nullptr) << f;
    }
    // A regular bitmap still loads, also through a link to it.
    const std::string good = path("regular.bmp");
    ASSERT_TRUE(writeBmp(good, 4, 2, {{0, 0, 0}, {255, 255, 255}}, [](int x, int) { return x % 2; }));
    // The refusal goes by what the path leads to: a link to the device fails above, and a link to
    // a regular file loads.
    for (const std::string& f : {good, special.link("regular.bmp", good)}) {
        HBITMAP bmp = nullptr;
        HPALETTE pal = nullptr;
        EXPECT_EQ(diPlotBmpLoad(f.c_str(), &bmp, &pal, 0, 0, 0), 0) << f;
        EXPECT_NE(bmp, nullptr) << f;
        EXPECT_NE(pal, nullptr) << f;
        // The expectations above do not stop the test, so a handle may be null here.
        if (bmp) DeleteObject(bmp);
        if (pal) DeleteObject(pal);
    }
}

}  // namespace
