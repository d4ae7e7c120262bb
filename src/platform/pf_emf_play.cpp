// Memory DCs and bitmaps on cairo image surfaces, and the playing of enhanced metafiles onto
// them.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "norx/file.h"
#include "pf_state.h"
#include "platform/bitmap.h"

namespace {

// The largest metafile read whole into memory: far beyond any plot file.
constexpr uint64_t kMaxMetafile = uint64_t(1) << 30;

// Owns its cairo surface and releases it in the destructor, so deleting a half-built object, as
// CreateCompatibleBitmap does on failure, leaves nothing behind. Being polymorphic, it lets
// selectedBitmap and GetDIBits turn away GDI objects of other kinds with dynamic_cast.
struct Bitmap : PfGdiObject {
    Bitmap() : PfGdiObject(kPfGdiBitmap) {}
    ~Bitmap() override {
        if (surface) cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface = nullptr;
    int w = 0, h = 0;
};

// Null when the DC has no bitmap selected or the selected object is not a Bitmap. The handle must
// pass PfGdiGet before dynamic_cast reads the object behind it.
Bitmap* selectedBitmap(HDC dc) {
    HGDIOBJ b = PfGdiSelected(dc, kPfGdiBitmap);
    return b && PfGdiGet(b) ? dynamic_cast<Bitmap*>(b) : nullptr;
}

// The colour of a brush, stock brushes included; false for a null brush.
bool brushColor(HGDIOBJ b, COLORREF* c) {
    if (!b) return false;
    if (b->stockIndex >= 0) {
        static const COLORREF stock[5] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
        // Stock indices 0 to 4 are the solid brushes in table order, white to black. A higher
        // index, such as NULL_BRUSH at 5, has no colour to give.
        if (b->stockIndex > BLACK_BRUSH) return false;
        *c = stock[b->stockIndex];
        return true;
    }
    const PfBrush* br = dynamic_cast<const PfBrush*>(b);
    // Only a solid brush can be reduced to one colour; for other styles the caller gets false and
    // *c stays untouched.
    if (!br || br->brush.lbStyle != BS_SOLID) return false;
    *c = br->brush.lbColor;
    return true;
}

// A COLORREF keeps red in its low byte and blue in its third, so 0x0000FF becomes (1, 0, 0) and
// 0xFF0000 becomes (0, 0, 1).
void source(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// Puts a little-endian value together byte by byte, so neither the alignment of p nor the byte
// order of the host matters. It checks no bounds: the caller must know that four bytes are there.
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
int32_t i32(const uint8_t* p) { return static_cast<int32_t>(u32(p)); }

}  // namespace

// Returns one entry per byte of text, in pixels of a 12-pixel sans-serif font. The one-pixel
// surface is never drawn on; it only gives cairo a context from which to get the scaled font. If
// the layout fails twice, the entries all stay 0.
std::vector<int32_t> pf::textAdvances(const char* text, size_t n) {
    std::vector<int32_t> out(n, 0);
    if (n == 0) return out;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    // The font belongs to the context, so it is not destroyed here and must not be used after
    // cairo_destroy.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    // The text laid out once. A NUL is measured as a space; text that is no well-formed UTF-8
    // is measured with '?' for each byte above 127, so that every byte keeps its place.
    std::string t(text, n);
    std::replace(t.begin(), t.end(), '\0', ' ');
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyphCount = 0, clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    const auto layout = [&] {
        return cairo_scaled_font_text_to_glyphs(font, 0, 0, t.data(), int(t.size()), &glyphs, &glyphCount, &clusters,
                                                &clusterCount, &flags) == CAIRO_STATUS_SUCCESS;
    };
    bool ok = layout();
    if (!ok) {
        // The replacement is byte for byte, so t keeps its length n and the cluster byte counts
        // still index out correctly.
        for (char& c : t)
            if (static_cast<unsigned char>(c) > 127) c = '?';
        ok = layout();
    }
    if (ok && glyphCount > 0) {
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, glyphs, glyphCount, &e);
        // Each character's advance is the growth of the text up to its end, rounded, so that the
        // rounded steps add up to the whole text; the bytes after a character's first get 0.
        size_t at = 0;
        int g = 0;
        long before = 0;
        for (int c = 0; c < clusterCount && at < n; ++c) {
            g += clusters[c].num_glyphs;
            // After the addition g is the index of the next cluster's first glyph, whose x is
            // where this cluster ends. The last cluster has no following glyph, so the advance of
            // the whole text stands in for it.
            const double end = g < glyphCount ? glyphs[g].x - glyphs[0].x : e.x_advance;
            const long rounded = std::lround(end);
            // With clusters ending at 6.4 and 12.8, the rounded ends are 6 and 13 and the advances
            // 6 and 7, which add up to 13. Rounding each step of 6.4 by itself would give 12.
            out[at] = int32_t(rounded - before);
            before = rounded;
            at += size_t(clusters[c].num_bytes);
        }
    }
    // Also reached when the layout failed; cairo then leaves both pointers null, and its free
    // functions accept null.
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

// Draws an image onto the bitmap selected in a DC; false when the DC is not live or has no Bitmap
// selected. The image stays the caller's: nothing here destroys it.
bool pf::paintOnBitmap(HDC dc, cairo_surface_t* img, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc,
                       int wSrc, int hSrc) {
    Bitmap* b = pf::liveDC(dc) ? selectedBitmap(dc) : nullptr;
    if (!b) return false;
    cairo_t* cr = cairo_create(b->surface);
    pf::paintImage(cr, img, xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc);
    cairo_destroy(cr);
    return true;
}

// The reference DC is ignored, since CreateCompatibleBitmap makes surfaces of one fixed format
// whatever the device.
HDC CreateCompatibleDC(HDC) {
    HDC dc = new PfDeviceContext;
    dc->kind = PfDeviceContext::Memory;   // selects the one-pixel default bitmap
    pf::dcs.insert(dc);
    pf::initSelection(dc);
    return dc;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    // The bounds are checked before anything is allocated; a side may be 1 to 16384 pixels.
    if (!pf::liveDC(dc) || width < 1 || height < 1 || width > 16384 || height > 16384) return nullptr;
    auto* b = new Bitmap;
    b->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer. The object is not yet adopted as a handle here, so plain delete is enough.
    if (cairo_surface_status(b->surface) != CAIRO_STATUS_SUCCESS) {
        delete b;
        return nullptr;
    }
    b->w = width, b->h = height;
    return PfGdiAdopt(b);
}

// Supports just PATCOPY with a brush that brushColor can resolve. Another raster operation, or a
// null or patterned brush, returns PF_FALSE and leaves the pixels alone.
BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop) {
    Bitmap* b = pf::liveDC(dc) ? selectedBitmap(dc) : nullptr;
    COLORREF c = 0;
    if (!b || rop != PATCOPY || !brushColor(PfGdiSelected(dc, kPfGdiBrush), &c)) return PF_FALSE;
    cairo_t* cr = cairo_create(b->surface);
    source(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    return PF_TRUE;
}

// Works in two ways: with null bits it fills in the header and returns the height, so the caller
// can size a buffer; otherwise it copies rows and returns how many. Both use 32 bits per pixel if
// the header asks for that and 24 for anything else, so the caller should set biBitCount the same
// way for both calls.
int GetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    Bitmap* b = pf::liveDC(dc) && PfGdiGet(bmp) ? dynamic_cast<Bitmap*>(bmp) : nullptr;
    if (!b || !info) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    const int bpp = h.biBitCount == 32 ? 32 : 24;
    // DIB rows are padded to whole 32-bit units. A 24-bit row 5 pixels wide has 120 bits, which
    // round up to 128, so the stride is 16 bytes.
    const uint32_t stride = ((uint32_t(b->w) * bpp + 31) & ~31u) / 8;
    if (!bits) {
        h = BITMAPINFOHEADER{40, b->w, b->h, 1, uint16_t(bpp), BI_RGB, stride * uint32_t(b->h), 0, 0, 0, 0};
        return b->h;
    }
    // Cairo requires a flush before its pixel memory is read directly, or pending drawing could be
    // missing from the copy.
    cairo_surface_flush(b->surface);
    const uint8_t* data = cairo_image_surface_get_data(b->surface);
    const int srcStride = cairo_image_surface_get_stride(b->surface);
    UINT done = 0;
    // Rows count from the bottom of the picture: in a bitmap 10 high, row 0 reads image row 9. The
    // output is packed from the start of bits whatever start is, because dst follows done and not
    // row.
    for (UINT row = start; row < start + lines && int(row) < b->h; ++row, ++done) {
        // Bottom row first.
        const uint8_t* src = data + size_t(b->h - 1 - int(row)) * srcStride;
        uint8_t* dst = static_cast<uint8_t*>(bits) + size_t(done) * stride;
        // Clears the padding at the end of the row too, so the caller never sees leftover buffer
        // contents there.
        std::memset(dst, 0, stride);
        for (int x = 0; x < b->w; ++x) {
            const uint8_t* px = src + 4 * x;   // B, G, R, unused
            uint8_t* out = dst + size_t(x) * (bpp / 8);
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            if (bpp == 32) out[3] = 0;
        }
    }
    return int(done);
}

// Reads a metafile and adopts it only once its header is plausible, so that playing can rely on at
// least a full ENHMETAHEADER being present. Returns null when the file cannot be read or a check
// fails.
HENHMETAFILE GetEnhMetaFileA(const char* file) {
    if (!file) return nullptr;
    std::string bytes;
    if (LuFileReadAll(file, kMaxMetafile, &bytes) != 0) return nullptr;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.size() < sizeof(ENHMETAHEADER) || u32(b) != 1 || u32(b + 40) != 0x464D4520u) return nullptr;
    // The header record gives its own length at byte 4 and the length of the whole metafile at
    // byte 48. A file of 1000 bytes that declares 996 is accepted and cut to 996; one that
    // declares 1004 is refused.
    const uint32_t size = u32(b + 4), declared = u32(b + 48);
    if (size < sizeof(ENHMETAHEADER) || size > bytes.size()) return nullptr;
    // The file must hold the whole metafile its header declares, in 4-byte records; what
    // follows the declared end is no part of it.
    if (declared < size || declared > bytes.size() || declared % 4) return nullptr;
    bytes.resize(declared);
    auto* mf = new PfMetafile;
    mf->file = file;
    mf->bytes = std::move(bytes);
    return pf::adoptMetafile(mf);
}

// A null header asks for the size needed. A smaller size than that copies just the leading bytes,
// and the return value tells how many were written.
UINT GetEnhMetaFileHeader(HENHMETAFILE mf, UINT size, ENHMETAHEADER* header) {
    if (!pf::liveMetafile(mf) || mf->bytes.size() < sizeof(ENHMETAHEADER)) return 0;
    if (!header) return sizeof(ENHMETAHEADER);
    const UINT n = std::min<UINT>(size, sizeof(ENHMETAHEADER));
    std::memcpy(header, mf->bytes.data(), n);
    return n;
}

namespace {

// What a play keeps: the object table and the drawing state.
struct Player {
    cairo_t* cr = nullptr;
    // The pointers here and in pen point into the metafile's own bytes and own nothing, so those
    // bytes must stay unchanged while the player lives. The create records refuse index 0, and a
    // null slot means no object.
    std::vector<const uint8_t*> objects;   // record of the creating call, by handle index
    const uint8_t* pen = nullptr;          // EXTCREATEPEN record, null for a stock pen
    int stockPen = BLACK_PEN;
    COLORREF brush = 0xFFFFFF;
    bool brushNull = false;
    COLORREF bk = 0xFFFFFF, text = 0;
    int bkMode = OPAQUE;
    UINT align = 0;
    bool inPath = false;
    double unit = 1;   // device pixels per metafile unit
};

// Text is drawn 12 units high. A glyph far larger than any bitmap (a metafile whose
// reference device is a few kilometres wide) is past what the font engine takes, and cairo
// loses memory on such fonts: no text is drawn under a transform that makes it so large.
constexpr double kTextSize = 12, kMaxGlyphPixels = 16384;

// Sends a step of 12 units along each axis through the current transform and measures its length
// in device pixels. At scale 2 that is 24 and fits; at scale 2000 it is 24000, above 16384, and
// does not. The hypotenuse makes the test hold under rotation as well, and an infinite or
// undefined length counts as too large.
bool textFits(cairo_t* cr) {
    double ax = kTextSize, ay = 0, bx = 0, by = kTextSize;
    cairo_user_to_device_distance(cr, &ax, &ay);
    cairo_user_to_device_distance(cr, &bx, &by);
    const double a = std::hypot(ax, ay), b = std::hypot(bx, by);
    return std::isfinite(a) && std::isfinite(b) && a <= kMaxGlyphPixels && b <= kMaxGlyphPixels;
}

// Sets colour, width and dashes from the selected pen just before a stroke. It reads the record
// without bounds checks, because the EXTCREATEPEN case stored it only after checking its dash
// count against the record size.
void applyPen(Player& p) {
    cairo_t* cr = p.cr;
    if (!p.pen) {
        source(cr, p.stockPen == WHITE_PEN ? 0xFFFFFF : 0);
        cairo_set_line_width(cr, 1);
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    const uint8_t* r = p.pen;
    source(cr, u32(r + 40));
    // Widths are in metafile units and scale with the drawing; the floor of 1 keeps a pen of width
    // 0 visible.
    cairo_set_line_width(cr, std::max(1.0, u32(r + 32) * p.unit));
    const uint32_t n = u32(r + 48);
    std::vector<double> d;
    bool any = false;
    for (uint32_t k = 0; k < n; ++k) {
        d.push_back(u32(r + 52 + 4 * k) * p.unit);
        any = any || d.back() > 0;
    }
    // Dashes count only for the user-defined style, 7 in the low four bits. Cairo puts the context
    // into a lasting error state when every dash length is 0, which would stop all later drawing,
    // hence the test of any.
    if ((u32(r + 28) & 0xF) == 7 && any) cairo_set_dash(cr, d.data(), int(d.size()), 0);
    else cairo_set_dash(cr, nullptr, 0, 0);
}

bool penNull(const Player& p) { return !p.pen && p.stockPen == NULL_PEN; }

// Draws the current path with the selected pen. With keep false the path is used up even under a
// null pen, so it cannot leak into the next figure.
void stroke(Player& p, bool keep) {
    if (penNull(p)) {
        if (!keep) cairo_new_path(p.cr);
        return;
    }
    applyPen(p);
    keep ? cairo_stroke_preserve(p.cr) : cairo_stroke(p.cr);
}

// The DIB of a bitmap record drawn over the destination; false when its header, colour
// table or bits do not lie inside the record or do not fit together.
bool playDib(Player& p, const uint8_t* r, uint32_t size, uint32_t fixed, const uint8_t* at, double xd, double yd,
             double wd, double hd, int xs, int ys, int ws, int hs, bool fromTop) {
    // The four values locate the DIB header and its bits by offset and length within the record.
    // Each offset is compared with size before it is subtracted, so the unsigned difference cannot
    // wrap: in a record of 200 bytes, a header at offset 100 may be at most 100 bytes long.
    const uint32_t offBmi = u32(at), cbBmi = u32(at + 4), offBits = u32(at + 8), cbBits = u32(at + 12);
    if (offBmi < fixed || offBmi > size || cbBmi > size - offBmi || cbBmi < 40 || offBits < fixed || offBits > size ||
        cbBits > size - offBits)
        return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, r + offBmi, sizeof h);
    uint32_t colors, stride;
    uint64_t bytes;
    // The colour table follows the 40-byte header and must lie within the header part. The sum is
    // done in 64 bits so that a huge colour count cannot wrap round and pass.
    if (!pf::dibLayout(h, &colors, &stride, &bytes) || 40 + 4ull * colors > cbBmi) return false;
    std::vector<RGBQUAD> table(colors);
    if (colors) std::memcpy(table.data(), r + offBmi + 40, 4 * size_t(colors));
    cairo_surface_t* img = pf::dibSurface(h, table.data(), colors, r + offBits, cbBits);
    if (!img) return false;
    const int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    // With fromTop, ys counts from the top edge and is turned into a distance from the bottom: for
    // 100 rows, ys 10 and hs 20 give 70. A negative biHeight only marks the row order, so its
    // absolute value is the row count.
    pf::paintImage(p.cr, img, xd, yd, wd, hd, xs, fromTop ? rows - ys - hs : ys, ws, hs);
    cairo_surface_destroy(img);
    return true;
}

// Fills by the even-odd rule and keeps the path, so that STROKEANDFILLPATH can stroke the same
// outline afterwards. A caller that only fills must clear the path itself.
void fill(Player& p) {
    if (!p.brushNull) {
        source(p.cr, p.brush);
        cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(p.cr);
    }
}

// One record; false when it is malformed.
bool play(Player& p, uint32_t type, const uint8_t* r, uint32_t size) {
    cairo_t* cr = p.cr;
    auto need = [&](uint32_t n) { return size >= n; };
    switch (type) {
    case 27:   // MOVETOEX
        if (!need(16)) return false;
        cairo_move_to(cr, i32(r + 8), i32(r + 12));
        return true;
    case 54:   // LINETO
        if (!need(16)) return false;
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, i32(r + 8), i32(r + 12));
        // Outside a path each line is stroked at once. Stroking clears cairo's path together with
        // its current point, so the end of the line is saved first and set again, and the next
        // LINETO continues from there. Inside a path the segment only accumulates.
        if (!p.inPath) {
            double x, y;
            cairo_get_current_point(cr, &x, &y);
            stroke(p, false);
            cairo_move_to(cr, x, y);
        }
        return true;
    case 59:   // BEGINPATH
        cairo_new_path(cr);
        p.inPath = true;
        return true;
    case 60:   // ENDPATH
        p.inPath = false;
        return true;
    case 61:   // CLOSEFIGURE
        cairo_close_path(cr);
        return true;
    case 62:   // FILLPATH
        fill(p);
        cairo_new_path(cr);
        return true;
    case 63:   // STROKEANDFILLPATH
        fill(p);
        stroke(p, false);
        return true;
    case 64:   // STROKEPATH
        stroke(p, false);
        return true;
    case 95: {   // EXTCREATEPEN
        if (!need(52)) return false;
        const uint32_t k = u32(r + 8), n = u32(r + 48);
        // The count is limited to 255 before it is multiplied, so 4 * n cannot overflow. With 3
        // dashes the record must have at least 52 + 12 = 64 bytes.
        if (k == 0 || k >= p.objects.size() || n > 255 || size < 52 + 4 * n) return false;
        p.objects[k] = r;
        return true;
    }
    case 39: {   // CREATEBRUSHINDIRECT
        if (!need(24)) return false;
        const uint32_t k = u32(r + 8);
        if (k == 0 || k >= p.objects.size()) return false;
        p.objects[k] = r;
        return true;
    }
    case 37: {   // SELECTOBJECT
        if (!need(12)) return false;
        const uint32_t k = u32(r + 8);
        // The high bit marks a stock object, with its index in the remaining bits. Pens and
        // brushes are told apart by that index; a stock object that is neither, such as a font, is
        // accepted without effect.
        if (k & 0x80000000u) {
            const uint32_t s = k & 0x7FFFFFFFu;
            if (s >= WHITE_PEN && s <= NULL_PEN) p.pen = nullptr, p.stockPen = int(s);
            else if (s <= NULL_BRUSH) {
                p.brushNull = s == NULL_BRUSH;
                COLORREF c = 0;
                if (!p.brushNull && brushColor(GetStockObject(int(s)), &c)) p.brush = c;
            }
            return true;
        }
        if (k == 0 || k >= p.objects.size() || !p.objects[k]) return false;
        const uint8_t* o = p.objects[k];
        // The first field of the stored record is its type, which tells a pen from a brush. The
        // pen stays a pointer for applyPen to read, whereas the brush is copied into plain colour
        // and null flag.
        if (u32(o) == 95) p.pen = o;
        else if (u32(o) == 39) p.brush = u32(o + 16), p.brushNull = u32(o + 12) == BS_NULL;
        else return false;   // a palette goes by SELECTPALETTE
        return true;
    }
    case 49: {   // CREATEPALETTE
        if (!need(16)) return false;
        const uint32_t k = u32(r + 8), n = uint32_t(r[14] | r[15] << 8);
        // A palette is stored only so that SELECTPALETTE can check that its handle really names
        // one; the entries must still fit inside the record.
        if (k == 0 || k >= p.objects.size() || n > 1024 || size < 16 + 4 * n) return false;
        p.objects[k] = r;
        return true;
    }
    case 48: {   // SELECTPALETTE: colours are mapped by nothing here
        if (!need(12)) return false;
        const uint32_t k = u32(r + 8);
        if (k & 0x80000000u) return true;
        return k < p.objects.size() && p.objects[k] && u32(p.objects[k]) == 49;
    }
    case 76: {   // BITBLT
        if (!need(100)) return false;
        const int32_t x = i32(r + 24), y = i32(r + 28), w = i32(r + 32), h = i32(r + 36);
        // Bytes 84 to 99 hold the DIB offsets and lengths that playDib reads; a header length of 0
        // at byte 88 means that the record carries no bitmap.
        if (u32(r + 88) == 0) {   // no source: the brush over the rectangle
            if (!p.brushNull) {
                cairo_save(cr);
                cairo_new_path(cr);
                source(cr, p.brush);
                cairo_rectangle(cr, x, y, w, h);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            return true;
        }
        // The source size equals the destination size, as BITBLT does not stretch, and its source
        // y counts from the top.
        return playDib(p, r, size, 100, r + 84, x, y, w, h, i32(r + 44), i32(r + 48), w, h, true);
    }
    case 81:   // STRETCHDIBITS
        if (!need(80)) return false;
        // Here source and destination have sizes of their own, so the image may be scaled, and the
        // source y is passed on unflipped.
        return playDib(p, r, size, 80, r + 48, i32(r + 24), i32(r + 28), i32(r + 72), i32(r + 76), i32(r + 32),
                       i32(r + 36), i32(r + 40), i32(r + 44), false);
    case 40: {   // DELETEOBJECT
        if (!need(12)) return false;
        const uint32_t k = u32(r + 8);
        if (k == 0 || k >= p.objects.size()) return false;
        // A deleted pen must not stay selected, so the player falls back to the black stock pen. A
        // brush needs no such step, because its colour was copied when it was selected.
        if (p.pen == p.objects[k]) p.pen = nullptr, p.stockPen = BLACK_PEN;
        p.objects[k] = nullptr;
        return true;
    }
    case 25:   // SETBKCOLOR
        if (!need(12)) return false;
        p.bk = u32(r + 8);
        return true;
    case 24:   // SETTEXTCOLOR
        if (!need(12)) return false;
        p.text = u32(r + 8);
        return true;
    case 18:   // SETBKMODE
        if (!need(12)) return false;
        p.bkMode = int(u32(r + 8));
        return true;
    case 22:   // SETTEXTALIGN
        if (!need(12)) return false;
        p.align = u32(r + 8);
        return true;
    case 83: {   // EXTTEXTOUTA
        if (!need(76)) return false;
        const uint32_t n = u32(r + 44), off = u32(r + 48);
        if (n > size || off > size || size - off < n) return false;
        const std::string t(reinterpret_cast<const char*>(r + off), n);
        // Text too large to draw is skipped and not treated as malformed, so the rest of the
        // metafile still plays. The test has to come before cairo_text_extents, which already
        // makes cairo load the font at that scale.
        if (!textFits(cr)) return true;
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, kTextSize);
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.c_str(), &e);
        double x = i32(r + 36), y = i32(r + 40);
        if (p.align & TA_RIGHT) x -= e.x_advance / p.unit;
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1 / p.unit, 1 / p.unit);
        // The scaling by 1 / unit has changed the transform, so the size is tested again before
        // anything is drawn. The restore pairs with the save above.
        if (!textFits(cr)) {
            cairo_restore(cr);
            return true;
        }
        // cairo_show_text takes the baseline. With TA_BOTTOM set the reference point lies on it;
        // otherwise the point is the top of the text and the baseline is 12 lower. The background
        // box runs from 12 above the baseline to 2 below it, so from 0 to 14 in the second case.
        const double dy = (p.align & TA_BOTTOM) ? 0 : 12;
        if (p.bkMode == OPAQUE) {
            source(cr, p.bk);
            cairo_rectangle(cr, 0, dy - 12, e.x_advance, 14);
            cairo_fill(cr);
        }
        source(cr, p.text);
        cairo_move_to(cr, 0, dy);
        cairo_show_text(cr, t.c_str());
        cairo_restore(cr);
        return true;
    }
    default:
        return true;   // other records draw nothing here
    }
}

}  // namespace

// Plays onto the selected bitmap or, if there is none, onto the DC's print surface, scaled so that
// the metafile's frame fills rect. It returns PF_FALSE without drawing when the arguments or
// header are unusable, but a bad record later on also gives PF_FALSE with the earlier records
// already drawn.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE mf, const RECT* rect) {
    Bitmap* b = pf::liveDC(dc) ? selectedBitmap(dc) : nullptr;
    double bx = 1, by = 1;
    cairo_surface_t* target = b ? b->surface : pf::liveDC(dc) ? pf::printSurface(dc, &bx, &by) : nullptr;
    if (!target || !rect || !pf::liveMetafile(mf)) return PF_FALSE;
    const std::string& m = mf->bytes;
    if (m.size() < sizeof(ENHMETAHEADER)) return PF_FALSE;
    ENHMETAHEADER h;
    std::memcpy(&h, m.data(), sizeof h);
    if (h.szlDevice.cx <= 0 || h.szlDevice.cy <= 0 || h.szlMillimeters.cx <= 0 || h.szlMillimeters.cy <= 0)
        return PF_FALSE;
    const double fw = double(h.rclFrame.right) - h.rclFrame.left, fh = double(h.rclFrame.bottom) - h.rclFrame.top;
    if (!(fw > 0) || !(fh > 0)) return PF_FALSE;
    // Metafile units (reference pixels) to hundredths of a millimetre, then the frame to rect.
    const double ux = 100.0 * h.szlMillimeters.cx / h.szlDevice.cx, uy = 100.0 * h.szlMillimeters.cy / h.szlDevice.cy;
    // Device pixels per metafile unit. A reference device of 1000 pixels over 250 mm gives ux =
    // 25; a frame 10000 wide shown in a rect 800 wide then gives 800 / 10000 * 25 = 2.
    const double sx = (rect->right - rect->left) / fw * ux, sy = (rect->bottom - rect->top) / fh * uy;
    cairo_t* cr = cairo_create(target);
    // Cairo applies the last transform first: a point is moved by the frame's origin, scaled to
    // the rect, moved to the rect's corner and finally scaled to the surface. Changing the order
    // of these calls would misplace the picture.
    cairo_scale(cr, bx, by);
    cairo_translate(cr, rect->left, rect->top);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -double(h.rclFrame.left) / ux, -double(h.rclFrame.top) / uy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Player p;
    p.cr = cr;
    // One slot more than the handle count, so index nHandles itself is still in range.
    p.objects.assign(size_t(h.nHandles) + 1, nullptr);
    p.unit = 1.0;
    bool ok = true, ended = false;
    size_t at = h.nSize;
    while (ok && at + 8 <= m.size()) {
        const uint8_t* r = reinterpret_cast<const uint8_t*>(m.data()) + at;
        const uint32_t type = u32(r), size = u32(r + 4);
        // A record needs at least its 8-byte type and size, which also ensures that the loop moves
        // forward, and must end within the metafile. This is what lets play check its fields
        // against size alone.
        if (size < 8 || size % 4 || size > m.size() - at) {
            ok = false;
            break;
        }
        if (type == 14) {   // EOF
            ended = true;
            break;
        }
        ok = play(p, type, r, size);
        at += size;
    }
    cairo_destroy(cr);
    // Records that run out before the end-of-file record, or leave a few bytes over, are a
    // metafile cut short: what was drawn is only part of it.
    return ok && ended ? PF_TRUE : PF_FALSE;
}
