/*
 * Builds a whole BMP file in memory from pixels that were read back bottom row first.
 * diImgBmpEncode checks the buffer, takes the stride, data offset and pixel size from the small
 * per-kind functions so that header and rows agree, then fills in header, colour table and rows.
 * The palette kind takes a detour through quantize, which flips the rows for the image library and
 * flips the resulting indices back. The other kinds need no library call.
 */
#include "output/img_export_bmp.h"

#include <magick/MagickCore.h>

#include <cstring>

#include "RT/image_library.h"

// The extern declaration in the header gives this const array external linkage; without it the
// array would be local to this file.
const u8 kBayer8[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},     {48, 16, 56, 24, 50, 18, 58, 26},
                          {12, 44, 4, 36, 14, 46, 6, 38},    {60, 28, 52, 20, 62, 30, 54, 22},
                          {3, 35, 11, 43, 1, 33, 9, 41},     {51, 19, 59, 27, 49, 17, 57, 25},
                          {15, 47, 7, 39, 13, 45, 5, 37},    {63, 31, 55, 23, 61, 29, 53, 21}};

namespace {
// Stores the low byte first whatever the host's byte order: 1078 (0x0436) becomes 36 04. The
// vector must already reach past at + 1.
void put16(std::vector<u8>& b, size_t at, unsigned v) {
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}
void put32(std::vector<u8>& b, size_t at, unsigned v) {
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

i32 bitCount(BmpKind k) { return k == BmpKind::Rgb24 ? 24 : k == BmpKind::Dither1 ? 1 : 8; }

// 256 colours from the image library's quantization: the palette (B, G, R, 0) into pal and
// one index a pixel into idx, rows bottom first.
bool quantize(const ExportPixels& px, std::vector<u8>& pal, std::vector<u8>& idx) {
    const i32 w = px.width, h = px.height;
    std::vector<u8> rgb(static_cast<size_t>(w) * h * 3);
    // Top row first for the image library; BGR to RGB.
    for (i32 y = 0; y < h; ++y) {
        // Row y counted from the top is row h - 1 - y of the buffer: with h = 3, y = 0 reads row
        // 2.
        const u8* s = px.data.data() + static_cast<size_t>(h - 1 - y) * w * 3;
        u8* d = rgb.data() + static_cast<size_t>(y) * w * 3;
        for (i32 x = 0; x < w; ++x) {
            d[3 * x] = s[3 * x + 2];
            d[3 * x + 1] = s[3 * x + 1];
            d[3 * x + 2] = s[3 * x];
        }
    }
    diMagickStart();
    // Leaves before the exception record and the image exist, so there is nothing to release here.
    if (!diMagickSizeAllowed(w, h)) return false;
    ExceptionInfo* ex = AcquireExceptionInfo();
    Image* im = ConstituteImage(static_cast<size_t>(w), static_cast<size_t>(h), "RGB", CharPixel, rgb.data(), ex);
    bool ok = false;
    if (im) {
        QuantizeInfo qi;
        GetQuantizeInfo(&qi);
        qi.number_colors = 256;
        // Without dithering, equal colours get equal indices; no error is carried over from
        // neighbouring pixels.
        qi.dither = MagickFalse;
        qi.dither_method = NoDitherMethod;
        // Only a PseudoClass image has a colour map with an index per pixel. The limit of 256
        // keeps the loop inside pal and lets an index fit in one byte.
        if (QuantizeImage(&qi, im) == MagickTrue && im->storage_class == PseudoClass && im->colors <= 256) {
            // The table has its full 1024 bytes even when fewer colours come back, because the
            // pixel offset of 1078 counts on 256 entries. Unused entries stay black.
            pal.assign(256 * 4, 0);
            for (size_t i = 0; i < im->colors; ++i) {
                pal[i * 4] = ScaleQuantumToChar(im->colormap[i].blue);
                pal[i * 4 + 1] = ScaleQuantumToChar(im->colormap[i].green);
                pal[i * 4 + 2] = ScaleQuantumToChar(im->colormap[i].red);
            }
            idx.assign(static_cast<size_t>(w) * h, 0);
            ok = true;
            for (i32 y = 0; ok && y < h; ++y) {
                // This call selects the row that GetVirtualIndexQueue then refers to, so it has to
                // come first although its pixels are not used.
                if (!GetVirtualPixels(im, 0, y, static_cast<size_t>(w), 1, ex)) {
                    ok = false;
                    break;
                }
                const IndexPacket* ip = GetVirtualIndexQueue(im);
                if (!ip) {
                    ok = false;
                    break;
                }
                u8* d = idx.data() + static_cast<size_t>(h - 1 - y) * w;
                for (i32 x = 0; x < w; ++x) d[x] = static_cast<u8>(ip[x]);
            }
        }
        DestroyImage(im);
    }
    // Passes what the library recorded to the installed handlers, which must happen before the
    // record is destroyed.
    if (!ok) CatchException(ex);
    DestroyExceptionInfo(ex);
    return ok;
}
}  // namespace

// Rows are padded to a multiple of 4 bytes. Rgb24 with w = 5 needs 15 bytes and gets 16; Dither1
// with w = 32 gives 63 / 8 = 7, cut to 4, and w = 33 gives 8.
i32 diImgBmpStride(BmpKind kind, i32 w) {
    switch (kind) {
        case BmpKind::Rgb24: return (w * 3 + 3) & ~3;
        case BmpKind::Dither1: return ((w + 31) / 8) & ~3;
        default: return (w + 3) & ~3;
    }
}

i32 diImgBmpPixelBytes(BmpKind kind) { return kind == BmpKind::Rgb24 || kind == BmpKind::Palette8 ? 3 : 1; }

// 14 bytes of file header and 40 of info header make 54; a table of 2 entries of 4 bytes gives 62,
// one of 256 entries gives 1078.
i32 diImgBmpOffset(BmpKind kind) {
    return kind == BmpKind::Rgb24 ? 54 : kind == BmpKind::Dither1 ? 62 : 1078;
}

bool diImgBmpEncode(const ExportPixels& px, BmpKind kind, std::vector<u8>& out) {
    const i32 w = px.width, h = px.height;
    // The copies below and quantize read without further checks and rely on this one. A larger
    // buffer is accepted and its surplus ignored.
    if (w < 0 || h < 0 || px.bytesPerPixel != diImgBmpPixelBytes(kind) ||
        px.data.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(px.bytesPerPixel))
        return false;
    const i32 stride = diImgBmpStride(kind, w), offset = diImgBmpOffset(kind);
    const size_t image = static_cast<size_t>(stride) * h;
    std::vector<u8> pal, idx;
    // Runs before out is touched, so a failure leaves the caller's vector as it was.
    if (kind == BmpKind::Palette8 && !quantize(px, pal, idx)) return false;
    // The zero fill also supplies the row padding, the header fields not set below, the fourth
    // byte of each table entry and the black pixels of the dithered kind.
    out.assign(static_cast<size_t>(offset) + image, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<unsigned>(out.size()));
    put32(out, 10, static_cast<unsigned>(offset));
    put32(out, 14, 40);
    put32(out, 18, static_cast<unsigned>(w));
    // A positive height means bottom-up rows, the order of px.data, so rows are copied without a
    // flip.
    put32(out, 22, static_cast<unsigned>(h));
    put16(out, 26, 1);
    put16(out, 28, static_cast<unsigned>(bitCount(kind)));
    put32(out, 34, static_cast<unsigned>(image));
    if (kind == BmpKind::Grey8 || kind == BmpKind::Palette8) {
        put32(out, 46, 256);
        put32(out, 50, 256);
    } else if (kind == BmpKind::Dither1) {
        put32(out, 50, 256);
    }
    u8* pixels = out.data() + offset;
    switch (kind) {
        case BmpKind::Rgb24:
            for (i32 y = 0; y < h; ++y)
                std::memcpy(pixels + static_cast<size_t>(y) * stride, px.data.data() + static_cast<size_t>(y) * w * 3,
                            static_cast<size_t>(w) * 3);
            break;
        case BmpKind::Grey8:
            // Entry i is the grey i, so a grey byte serves directly as its own index.
            for (i32 i = 0; i < 256; ++i) out[54 + 4 * i] = out[55 + 4 * i] = out[56 + 4 * i] = static_cast<u8>(i);
            for (i32 y = 0; y < h; ++y)
                std::memcpy(pixels + static_cast<size_t>(y) * stride, px.data.data() + static_cast<size_t>(y) * w,
                            static_cast<size_t>(w));
            break;
        case BmpKind::Palette8:
            std::memcpy(out.data() + 54, pal.data(), pal.size());
            for (i32 y = 0; y < h; ++y)
                std::memcpy(pixels + static_cast<size_t>(y) * stride, idx.data() + static_cast<size_t>(y) * w,
                            static_cast<size_t>(w));
            break;
        case BmpKind::Dither1:
            out[58] = out[59] = out[60] = 255;   // entry 1 white
            for (i32 r = 0; r < h; ++r) {
                const u8* grey = px.data.data() + static_cast<size_t>(r) * w;
                u8* row = pixels + static_cast<size_t>(r) * stride;
                for (i32 x = 0; x < w; ++x) {
                    const u8 v = grey[x];
                    // v / 4 brings the grey to the matrix range: 128 gives 32 and turns on the 32
                    // cells below it, half of them. Even 255 gives only 63, which leaves the cell
                    // holding 63 black; the background test keeps the background solid white. h -
                    // r ties the pattern to the top edge.
                    if (kBayer8[x % 8][(h - r) % 8] < v / 4 || v == px.background)
                        row[x / 8] |= static_cast<u8>(1u << (7 - x % 8));
                }
            }
            break;
    }
    return true;
}
