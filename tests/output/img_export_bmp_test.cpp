// The export's BMP kinds byte for byte.
#include "output/img_export_bmp.h"

#include <gtest/gtest.h>

namespace {

// Checks the BMP encoder's bytes at their fixed offsets: header fields, palettes, dither bits and
// refusals. Each test fills an ExportPixels in memory, calls diImgBmpEncode and looks at the
// returned bytes, wider fields through two little-endian helpers, so no file is involved. The
// pixels follow the 54 header bytes and the palette of 4-byte entries, which gives the offsets
// used here: 54 + 4 * 256 = 1078 for 8 bits and 54 + 4 * 2 = 62 for 1 bit.
unsigned u32At(const std::vector<u8>& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; }
unsigned u16At(const std::vector<u8>& b, size_t at) { return b[at] | b[at + 1] << 8; }

struct HeaderCase {
    BmpKind kind;
    unsigned bits, offset, used, important;
};

TEST(ExportBmp, HeadersOfEveryKindAtWidthsThatNeedPadding) {
    for (const HeaderCase c : {HeaderCase{BmpKind::Rgb24, 24, 54, 0, 0}, HeaderCase{BmpKind::Grey8, 8, 1078, 256, 256},
                               HeaderCase{BmpKind::Dither1, 1, 62, 0, 256}}) {
        for (i32 w : {1, 3, 31, 33}) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits, width " + std::to_string(w));
            ExportPixels px;
            px.width = w;
            px.height = 2;
            px.bytesPerPixel = c.kind == BmpKind::Rgb24 ? 3 : 1;
            px.data.assign(static_cast<size_t>(w) * 2 * px.bytesPerPixel, 200);
            std::vector<u8> b;
            ASSERT_TRUE(diImgBmpEncode(px, c.kind, b));
            // Rows are padded to 4 bytes. Width 33 gives 99 + 3 = 102, cut to 100, for true
            // colour, 36 for grey and 64 / 8 = 8 for one bit; width 1 gives 4 for each kind.
            const unsigned stride = c.kind == BmpKind::Rgb24 ? (w * 3 + 3) & ~3u
                                    : c.kind == BmpKind::Grey8 ? (w + 3) & ~3u
                                                               : ((w + 31) / 8) & ~3u;
            EXPECT_EQ(b[0], 'B');
            EXPECT_EQ(u32At(b, 2), c.offset + 2 * stride) << "file size";
            EXPECT_EQ(b.size(), c.offset + 2 * stride);
            EXPECT_EQ(u32At(b, 10), c.offset);
            EXPECT_EQ(u32At(b, 14), 40u);
            EXPECT_EQ(u32At(b, 18), static_cast<unsigned>(w));
            EXPECT_EQ(u32At(b, 22), 2u);
            EXPECT_EQ(u16At(b, 26), 1u);
            EXPECT_EQ(u16At(b, 28), c.bits);
            EXPECT_EQ(u32At(b, 34), 2 * stride) << "image size";
            EXPECT_EQ(u32At(b, 38), 0u);
            EXPECT_EQ(u32At(b, 46), c.used);
            EXPECT_EQ(u32At(b, 50), c.important);
        }
    }
}

TEST(ExportBmp, GreyPaletteIsARampAndBlackAndWhiteHasTwoEntries) {
    ExportPixels px;
    px.width = 1;
    px.height = 1;
    px.bytesPerPixel = 1;
    px.data = {7};
    std::vector<u8> b;
    ASSERT_TRUE(diImgBmpEncode(px, BmpKind::Grey8, b));
    // Entry 200 of the ramp starts with the value 200; the fourth byte of an entry is reserved and
    // zero.
    EXPECT_EQ(b[54 + 4 * 200], 200);
    EXPECT_EQ(b[54 + 4 * 200 + 3], 0);
    EXPECT_EQ(b[1078], 7);
    ASSERT_TRUE(diImgBmpEncode(px, BmpKind::Dither1, b));
    // Entry 0 is black and entry 1 white, so a set bit means a white pixel.
    EXPECT_EQ(u32At(b, 54), 0u);
    EXPECT_EQ(u32At(b, 58), 0x00ffffffu);
}

TEST(ExportBmp, DitherSetsWhiteByTheMatrixAndForTheBackground) {
    ExportPixels px;
    px.width = 8;
    px.height = 1;
    px.bytesPerPixel = 1;
    px.data.assign(8, 0);
    // The pixels equal the background, so they turn white although grey 0 would dither to black.
    px.background = 0;
    std::vector<u8> b;
    ASSERT_TRUE(diImgBmpEncode(px, BmpKind::Dither1, b));
    EXPECT_EQ(b[62], 0xff) << "the background is white";
    // 255 matches no pixel now, which leaves the choice to the matrix.
    px.background = 255;
    px.data.assign(8, 129);   // 129 / 4 = 32: the entries below 32 in column (1 - 0) % 8 = 1
    ASSERT_TRUE(diImgBmpEncode(px, BmpKind::Dither1, b));
    u8 expect = 0;
    // The leftmost pixel is the highest bit: x = 0 sets 0x80.
    for (int x = 0; x < 8; ++x)
        if (kBayer8[x][1] < 32) expect |= static_cast<u8>(1u << (7 - x));
    EXPECT_EQ(b[62], expect);
}

TEST(ExportBmp, ThePaletteOfAFewColoursKeepsThemExactly) {
    ExportPixels px;
    px.width = 3;
    px.height = 1;
    px.data = {10, 20, 30, 200, 100, 50, 10, 20, 30};
    std::vector<u8> b;
    ASSERT_TRUE(diImgBmpEncode(px, BmpKind::Palette8, b));
    // Which index a colour gets is up to the encoder, so the palette is looked up through the
    // indices read from the pixels.
    const u8 i0 = b[1078], i1 = b[1079], i2 = b[1080];
    EXPECT_EQ(i0, i2);
    EXPECT_NE(i0, i1);
    EXPECT_EQ(b[54 + 4 * i0], 10);
    EXPECT_EQ(b[54 + 4 * i0 + 2], 30);
    EXPECT_EQ(b[54 + 4 * i1 + 1], 100);
}

struct RefusedPixels {
    const char* name;
    BmpKind kind;
    i32 w, h, bytesPerPixel;
    size_t bytes;
};

// Pixels read back for another kind, fewer than the size needs, or a negative size make no
// BMP: the encoder answers false and reads nothing past what it was given.
TEST(ExportBmp, PixelsThatDoNotFitTheKindAreRefused) {
    // 4 * 4 * 3 needs 48 bytes and gets 47, and 4 * 4 needs 16 and gets 15. The negative height
    // comes with 16 bytes, enough for 4 rows, so the sign alone has to refuse it.
    for (const RefusedPixels c : {RefusedPixels{"grey read for true colour", BmpKind::Rgb24, 4, 4, 1, 16},
                                  RefusedPixels{"grey read for the palette", BmpKind::Palette8, 4, 4, 1, 16},
                                  RefusedPixels{"colour read for grey", BmpKind::Grey8, 4, 4, 3, 48},
                                  RefusedPixels{"short data", BmpKind::Rgb24, 4, 4, 3, 47},
                                  RefusedPixels{"short grey data", BmpKind::Dither1, 4, 4, 1, 15},
                                  RefusedPixels{"negative height", BmpKind::Grey8, 4, -4, 1, 16}}) {
        SCOPED_TRACE(c.name);
        ExportPixels px;
        px.width = c.w;
        px.height = c.h;
        px.bytesPerPixel = c.bytesPerPixel;
        px.data.assign(c.bytes, 100);
        std::vector<u8> b;
        EXPECT_FALSE(diImgBmpEncode(px, c.kind, b));
    }
}

}  // namespace
