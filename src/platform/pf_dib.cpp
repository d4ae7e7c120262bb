// DIB sections loaded from BMP files, their colour tables, palettes, and the two bitmap
// copies (StretchDIBits, BitBlt) onto memory and metafile DCs.
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "norx/file.h"
#include "pf_state.h"

namespace {

// Keeps the row arithmetic in dibLayout within 32 bits: 32768 pixels of 32 bits are 1048576 bits.
constexpr int32_t kMaxSide = 32768;
constexpr uint64_t kMaxBits = uint64_t(1) << 30;

// Assembled byte by byte, so it needs no alignment and does not depend on the byte order of the
// host.
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The bits of the largest bitmap taken, and room for its headers and colour table.
constexpr uint64_t kMaxBitmapFile = kMaxBits + (uint64_t(1) << 20);

// The object is dereferenced only after PfGdiGet has accepted it. Bitmaps that are not a PfDib
// give null.
PfDib* dibOf(HGDIOBJ obj) { return PfGdiGet(obj) && obj->kind == kPfGdiBitmap ? dynamic_cast<PfDib*>(obj) : nullptr; }

// The colour-table index or the colour of pixel x of a row.
uint32_t pixelIndex(const uint8_t* row, int bpp, int x) {
    switch (bpp) {
    // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    // The even pixel is the high half of the byte.
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    case 8: return row[x];
    // Deeper pixels have no index, and callers handle 24 and 32 bits before they get here.
    default: return 0;
    }
}

// Nearest-pixel resampling to w x h, in the bitmap's own depth.
void resample(PfDib& d, int32_t w, int32_t h) {
    // A reference to the live header, so the old size stays readable until the new header is
    // stored at the end. The height must be positive, as LoadImageA leaves it.
    BITMAPINFOHEADER& src = d.header;
    uint32_t colors, stride, nstride;
    uint64_t bytes;
    pf::dibLayout(src, &colors, &stride, &bytes);
    BITMAPINFOHEADER nh = src;
    nh.biWidth = w, nh.biHeight = h;
    pf::dibLayout(nh, &colors, &nstride, &bytes);
    // Starts zeroed because the 1-bit and 4-bit pixels are merged in with OR.
    std::vector<uint8_t> out(size_t(bytes), 0);
    const int bpp = src.biBitCount;
    for (int32_t y = 0; y < h; ++y) {
        // The product is taken in 64 bits. Since y is below h, the quotient stays below the source
        // height.
        const uint8_t* row = d.bits.data() + size_t(int64_t(y) * src.biHeight / h) * stride;
        uint8_t* dst = out.data() + size_t(y) * nstride;
        for (int32_t x = 0; x < w; ++x) {
            // Going from 2 to 5 pixels wide, x = 0 to 4 reads source pixels 0, 0, 0, 1, 1.
            const int32_t sx = int32_t(int64_t(x) * src.biWidth / w);
            if (bpp >= 24) {
                std::memcpy(dst + size_t(x) * (bpp / 8), row + size_t(sx) * (bpp / 8), size_t(bpp / 8));
                continue;
            }
            const uint32_t v = pixelIndex(row, bpp, sx);
            if (bpp == 8) dst[x] = uint8_t(v);
            else if (bpp == 4) dst[x / 2] |= uint8_t(v << (x % 2 ? 0 : 4));
            else dst[x / 8] |= uint8_t(v << (7 - x % 8));
        }
    }
    // Swapped only now, because row points into the old bits throughout the loop.
    d.bits.swap(out);
    nh.biSizeImage = uint32_t(bytes);
    d.header = nh;
}

}  // namespace

// Checks a header and works out its table length, row stride and byte count in one step. The
// outputs are untouched when a field is refused, but already written when only the total size is
// too large.
bool pf::dibLayout(const BITMAPINFOHEADER& h, uint32_t* colors, uint32_t* stride, uint64_t* bytes) {
    const int bpp = h.biBitCount;
    if (h.biSize < 40 || h.biPlanes != 1 || h.biCompression != BI_RGB) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
    // Widened before the sign change, so that even INT32_MIN has a positive counterpart; the side
    // limit then refuses it.
    const int64_t rows = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
    if (h.biWidth < 1 || h.biWidth > kMaxSide || rows < 1 || rows > kMaxSide) return false;
    const uint32_t most = bpp <= 8 ? 1u << bpp : 0;
    // A count of zero means the full table, 256 entries at 8 bits. For 24 and 32 bits the count is
    // ignored and there is no table.
    const uint32_t n = bpp <= 8 ? (h.biClrUsed ? h.biClrUsed : most) : 0;
    if (n > most) return false;
    *colors = n;
    *stride = ((uint32_t(h.biWidth) * uint32_t(bpp) + 31) & ~31u) / 8;
    *bytes = uint64_t(*stride) * uint64_t(rows);
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, rounded up to 256, so the
    // stride is 32 and three rows take 96 bytes.
    return *bytes <= kMaxBits;
}

// Converts a DIB of a supported depth to a top-down RGB24 surface. The caller must destroy the
// result; null means a bad header, too few colours or bits, or a failed allocation.
cairo_surface_t* pf::dibSurface(const BITMAPINFOHEADER& h, const RGBQUAD* colors, uint32_t colorCount,
                                const uint8_t* bits, size_t bitsSize) {
    uint32_t n, stride;
    uint64_t bytes;
    if (!dibLayout(h, &n, &stride, &bytes) || colorCount < n || bitsSize < bytes || !bits) return nullptr;
    const int32_t w = h.biWidth, rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, rows);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through an error surface rather than a null pointer, and that one
        // is released as well.
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Cairo wants a flush before its pixels are touched directly, and the mark_dirty call
    // afterwards so that it notices the change.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    // Cairo picks its own row stride, which may differ from that of the DIB.
    const int out = cairo_image_surface_get_stride(s);
    const int bpp = h.biBitCount;
    for (int32_t y = 0; y < rows; ++y) {
        // Bottom row first unless the height is negative.
        const uint8_t* row = bits + size_t(h.biHeight < 0 ? y : rows - 1 - y) * stride;
        uint32_t* dst = reinterpret_cast<uint32_t*>(data + size_t(y) * out);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t r, g, b;
            if (bpp >= 24) {
                const uint8_t* p = row + size_t(x) * (bpp / 8);
                b = p[0], g = p[1], r = p[2];
            } else {
                const uint32_t i = pixelIndex(row, bpp, x);
                // An index past the table is black.
                const RGBQUAD c = i < n ? colors[i] : RGBQUAD{0, 0, 0, 0};
                b = c.rgbBlue, g = c.rgbGreen, r = c.rgbRed;
            }
            // RGB24 keeps each pixel in a native 32-bit word, red in bits 16 to 23, with the top
            // byte unused.
            dst[x] = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void pf::paintImage(cairo_t* cr, cairo_surface_t* img, double xDest, double yDest, double wDest, double hDest, int xSrc,
                    int ySrc, int wSrc, int hSrc) {
    // Also keeps the scale below from dividing by zero.
    if (wSrc == 0 || hSrc == 0) return;
    const int rows = cairo_image_surface_get_height(img);
    // The source rectangle's top row in the top-down surface.
    const double top = double(rows) - ySrc - hSrc;
    cairo_save(cr);
    // The path is not part of what cairo_save keeps, and a leftover one would widen the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, xDest, yDest, wDest, hDest);
    // The paint call covers everything it may, so the clip is what keeps the rest of the image
    // outside the source rectangle from showing.
    cairo_clip(cr);
    cairo_translate(cr, xDest, yDest);
    // Scaled after the move, so that the destination corner itself is not scaled. Ten source
    // pixels onto twenty give a factor of 2.
    cairo_scale(cr, wDest / wSrc, hDest / hSrc);
    // Shifts the image so that the corner of the source rectangle lies at the new origin.
    cairo_set_source_surface(cr, img, -xSrc, -top);
    // The filter belongs to the source pattern, so it can be set only once the source is in place.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

HGDIOBJ LoadImageA(HINSTANCE, const char* name, UINT type, int cx, int cy, UINT flags) {
    if (!name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE) || cx < 0 || cy < 0 || cx > kMaxSide ||
        cy > kMaxSide)
        return nullptr;
    std::string file;
    if (LuFileReadAll(name, kMaxBitmapFile, &file) != 0) return nullptr;
    const uint8_t* f = reinterpret_cast<const uint8_t*>(file.data());
    const size_t fileSize = file.size();
    // 54 bytes are the 14 of the file header and the 40 of the smallest info header accepted.
    if (fileSize < 54 || f[0] != 'B' || f[1] != 'M') return nullptr;
    const uint32_t offBits = le32(&f[10]), infoSize = le32(&f[14]);
    // Longer info headers pass, but only fields from their first 40 bytes are used.
    if (infoSize < 40 || infoSize > fileSize - 14) return nullptr;
    BITMAPINFOHEADER h{};
    const uint8_t* p = &f[14];
    h.biSize = 40;
    h.biWidth = int32_t(le32(p + 4));
    h.biHeight = int32_t(le32(p + 8));
    h.biPlanes = le16(p + 12);
    h.biBitCount = le16(p + 14);
    h.biCompression = le32(p + 16);
    h.biXPelsPerMeter = int32_t(le32(p + 24));
    h.biYPelsPerMeter = int32_t(le32(p + 28));
    h.biClrUsed = le32(p + 32);
    uint32_t colors, stride;
    uint64_t bytes;
    if (h.biHeight == INT32_MIN || !pf::dibLayout(h, &colors, &stride, &bytes)) return nullptr;
    // Summed in 64 bits, so that a huge header size cannot wrap around.
    const uint64_t tableAt = 14 + uint64_t(infoSize);
    // The table has to end before the bits start, and both must lie inside the file. The
    // subtraction comes after the test of offBits, since it would wrap otherwise.
    if (tableAt + 4ull * colors > fileSize || offBits < tableAt + 4ull * colors || offBits > fileSize ||
        fileSize - offBits < bytes)
        return nullptr;
    auto* d = new PfDib;
    for (uint32_t i = 0; i < colors; ++i) {
        const uint8_t* c = &f[size_t(tableAt) + 4 * i];
        d->colors.push_back(RGBQUAD{c[0], c[1], c[2], 0});
    }
    const int32_t rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    d->bits.resize(size_t(bytes));
    for (int32_t y = 0; y < rows; ++y) {
        // Kept bottom row first.
        const int32_t from = h.biHeight < 0 ? rows - 1 - y : y;
        std::memcpy(d->bits.data() + size_t(y) * stride, &f[offBits + size_t(from) * stride], stride);
    }
    // From here on the height is positive, which resample and BitBlt rely on.
    h.biHeight = rows;
    h.biClrUsed = colors;
    h.biSizeImage = uint32_t(bytes);
    d->header = h;
    if ((flags & LR_LOADTRANSPARENT) && colors) {
        // The first pixel (top left) takes the window colour.
        const uint32_t i = pixelIndex(d->bits.data() + size_t(rows - 1) * stride, h.biBitCount, 0);
        // The table entry is changed and not the pixel, so all pixels with that index turn white.
        // The index may lie past a short table.
        if (i < colors) d->colors[i] = RGBQUAD{255, 255, 255, 0};
    }
    // A side given as zero keeps the size from the file.
    if ((cx && cx != h.biWidth) || (cy && cy != rows)) resample(*d, cx ? cx : h.biWidth, cy ? cy : rows);
    return PfGdiAdopt(d);
}

int GetObjectA(HGDIOBJ obj, int size, void* out) {
    PfDib* d = dibOf(obj);
    if (!d || !out || size < int(sizeof(BITMAP))) return 0;
    uint32_t colors, stride;
    uint64_t bytes;
    pf::dibLayout(d->header, &colors, &stride, &bytes);
    DIBSECTION ds{};
    // The bits pointer leads into the bitmap's own storage and must not be used after the bitmap
    // is gone.
    ds.dsBm = BITMAP{0, d->header.biWidth, d->header.biHeight, int32_t(stride), 1, d->header.biBitCount, d->bits.data()};
    ds.dsBmih = d->header;
    // A buffer between the two sizes gets just the BITMAP, which is the first member of the
    // DIBSECTION.
    const int n = size >= int(sizeof(DIBSECTION)) ? int(sizeof(DIBSECTION)) : int(sizeof(BITMAP));
    std::memcpy(out, &ds, size_t(n));
    return n;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
    PfDib* d = pf::liveDC(dc) ? dibOf(PfGdiSelected(dc, kPfGdiBitmap)) : nullptr;
    if (!d || !colors || start >= d->colors.size()) return 0;
    // The start is known to be inside the table, so the difference cannot wrap: 16 colours from 10
    // with a count of 256 give 6.
    const UINT n = std::min<UINT>(count, UINT(d->colors.size()) - start);
    std::copy_n(d->colors.begin() + start, n, colors);
    return n;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) return nullptr;
    auto* p = new PfPalette;
    // The entries are copied, so the caller may free the LOGPALETTE afterwards.
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return PfGdiAdopt(p);
}

HPALETTE CreateHalftonePalette(HDC dc) {
    if (!pf::liveDC(dc)) return nullptr;
    // The 6 x 6 x 6 colour cube and twenty greys.
    auto* p = new PfPalette;
    // Blue runs fastest, which puts a colour at index 36r + 6g + b. Steps of 51 run from 0 to 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p->entries.push_back(PALETTEENTRY{uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51), 0});
    for (int k = 1; k <= 20; ++k) {
        // Runs from 12 to 242, leaving out black and white, which the cube already has. The
        // palette has 236 entries in all.
        const uint8_t v = uint8_t(k * 255 / 21);
        p->entries.push_back(PALETTEENTRY{v, v, v, 0});
    }
    return PfGdiAdopt(p);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    const PfPalette* p = PfGdiGet(palette) && palette->kind == kPfGdiPalette ? dynamic_cast<const PfPalette*>(palette) : nullptr;
    if (!p) return 0;
    // Without a buffer the call reports the number of entries, whatever start and count say.
    if (!entries) return UINT(p->entries.size());
    if (start >= p->entries.size()) return 0;
    const UINT n = std::min<UINT>(count, UINT(p->entries.size()) - start);
    std::copy_n(p->entries.begin() + start, n, entries);
    return n;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    if (!pf::liveDC(dc) || !PfGdiGet(palette) || palette->kind != kPfGdiPalette) return nullptr;
    // Recorded before the selection changes, so a failed record leaves the old palette selected.
    if (dc->kind == PfDeviceContext::Metafile && !pf::emfPalette(dc, palette)) return nullptr;
    HGDIOBJ prev = dc->selected[kPfGdiPalette];
    dc->selected[kPfGdiPalette] = palette;
    return prev;
}

UINT RealizePalette(HDC dc) {
    if (!pf::liveDC(dc)) return kGdiError;
    if (dc->kind == PfDeviceContext::Metafile && !pf::emfRealize(dc)) return kGdiError;
    const PfGdiObject* p = PfGdiSelected(dc, kPfGdiPalette);
    // Stock palettes carry an index of zero or more and, like having no palette, take the fixed
    // answer of 20.
    const PfPalette* pal = p && p->stockIndex < 0 ? dynamic_cast<const PfPalette*>(p) : nullptr;
    return pal ? UINT(pal->entries.size()) : 20;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    if (!pf::liveDC(dc) || !bits || !info || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
    uint32_t colors, stride;
    uint64_t bytes;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (!pf::dibLayout(h, &colors, &stride, &bytes)) return 0;
    // The result is the height of the whole bitmap, not the number of rows in the source
    // rectangle.
    const int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (dc->kind == PfDeviceContext::Metafile)
        return pf::emfDib(dc, false, xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc, h, info->bmiColors, colors,
                          bits, size_t(bytes))
                   ? rows
                   : 0;
    // The size passed is the one computed from the header, so the caller's bits must really hold
    // that many bytes.
    cairo_surface_t* img = pf::dibSurface(h, info->bmiColors, colors, static_cast<const uint8_t*>(bits), size_t(bytes));
    if (!img) return 0;
    const bool ok = pf::paintOnBitmap(dc, img, xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc);
    cairo_surface_destroy(img);
    return ok ? rows : 0;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    PfDib* d = pf::liveDC(src) ? dibOf(PfGdiSelected(src, kPfGdiBitmap)) : nullptr;
    if (!pf::liveDC(dc) || !d || rop != SRCCOPY) return PF_FALSE;
    const BITMAPINFOHEADER& h = d->header;
    // Source rows are counted from the top here, as for every DC.
    const int fromBottom = h.biHeight - ySrc - height;
    if (dc->kind == PfDeviceContext::Metafile)
        return pf::emfDib(dc, true, x, y, width, height, xSrc, ySrc, width, height, h, d->colors.data(),
                          uint32_t(d->colors.size()), d->bits.data(), d->bits.size())
                   ? PF_TRUE
                   : PF_FALSE;
    cairo_surface_t* img = pf::dibSurface(h, d->colors.data(), uint32_t(d->colors.size()), d->bits.data(), d->bits.size());
    if (!img) return PF_FALSE;
    const bool ok = pf::paintOnBitmap(dc, img, x, y, width, height, xSrc, fromBottom, width, height);
    cairo_surface_destroy(img);
    return ok ? PF_TRUE : PF_FALSE;
}
