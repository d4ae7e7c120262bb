/*
 * Turns the plot parameters into a pixel size and a fitted view, renders the window at that size,
 * recolours the pixels and hands the image to a writer. diPlotSetUp yields the width and height
 * that diPlotToFile takes to run diPlotRender, the optional diPlotPixelPass and the write
 * callback; diPlotWriteTiff is the body of such a callback and sends its bytes through PlotBytes.
 * The settings come from the shared LgPlotParam, LgPlotArea and LgColorEnv. Since diPlotSetUp
 * refits the current view record, a PlotScope has to be alive before it runs if the old view is to
 * come back.
 */
#include "output/raster_plot.h"

#include <cmath>
#include <cstring>

#include "core/util/replace_file.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/offscreen.h"
#include "disp/output.h"
#include "disp/plot.h"
#include "disp/zoom.h"
#include "norx_core.h"

namespace {
constexpr double kInchPerMm = 0.0393700787402;
constexpr int kErrEmpty = 1;
constexpr int kErrRender = 2;
constexpr int kErrFile = 3;
// As map indices these two mean that diPlotPixelPass leaves the colour alone; diPlotPenOf also
// returns them when no palette entry matches.
constexpr int kUnchangedWhite = 15;
constexpr int kUnchangedBg = 16;

bool rotated() { return LgPlotParam.plotRotation == 90 || LgPlotParam.plotRotation == 270; }

void paperMm(double* w, double* h) {
    const DplotParam& p = LgPlotParam;
    *w = p.useCustomPaper ? p.customWidthMm : p.paperWidthMm;
    *h = p.useCustomPaper ? p.customHeightMm : p.paperHeightMm;
}

// Each channel may differ by up to 5: with a background red of 40, 35 to 45 match and 46 does not.
bool nearBackground(const u8* c) {
    const _Dcolor& bg = LgColorEnv.colors[kClrBackground];
    return std::abs(c[0] - bg.r) <= 5 && std::abs(c[1] - bg.g) <= 5 && std::abs(c[2] - bg.b) <= 5;
}
bool nearBlack(const u8* c) { return c[0] < 6 && c[1] < 6 && c[2] < 6; }
bool nearWhite(const u8* c) { return c[0] >= 250 && c[1] >= 250 && c[2] >= 250; }

void setColor(u8* px, const u8 rgb[3]) { std::memcpy(px, rgb, 3); }
}  // namespace

// The old LgPrintActive is captured in the initialiser list, before the body sets it to 1.
PlotScope::PlotScope() : printActive_(LgPrintActive) {
    QmDispPubVars* pub = QmDispPubVars::get();
    view_ = *pub->curVu;
    std::memcpy(area_, LgPlotArea, sizeof area_);
    LgPrintActive = 1;
}

// The copy goes into whichever record curVu points at now, so the same view must be current as at
// construction. It is put back before diViewSetPipe, which derives the object-to-view matrix from
// that record, and the device is told last.
PlotScope::~PlotScope() {
    QmDispPubVars* pub = QmDispPubVars::get();
    *pub->curVu = view_;
    std::memcpy(LgPlotArea, area_, sizeof area_);
    LgPrintActive = printActive_;
    diViewSetPipe();
    if (pub->dev.dev.devSetView) pub->dev.dev.devSetView();
}

// Adding 0.5 before the cast rounds to the nearest pixel: at 300 dpi, 210 mm is 2480.3 and gives
// 2480, while 297 mm is 3507.9 and gives 3508.
void diPlotPaperPixels(i32 dpi, i32* width, i32* height) {
    double w, h;
    paperMm(&w, &h);
    *width = static_cast<i32>(dpi * w * kInchPerMm + 0.5);
    *height = static_cast<i32>(dpi * h * kInchPerMm + 0.5);
}

// Width and height are written only on success, but the view may already have been refitted when
// false is returned.
bool diPlotSetUp(i32* width, i32* height) {
    const DplotParam& p = LgPlotParam;
    QmDispPubVars* pub = QmDispPubVars::get();
    DviewRec* v = pub->curVu;
    double aw = LgPlotArea[1] - LgPlotArea[0], ah = LgPlotArea[3] - LgPlotArea[2];
    // The device rectangle: the view's viewport, or the window rectangle of area mode 2.
    double dw = v->width, dh = v->height;
    if (p.plotAreaMode == 2) {
        // plotWindowRect holds x in elements 0 and 1 and y in 2 and 3. Both corners are converted
        // before diSetVuArea, because the conversion depends on the view that call refits.
        const float d0[2] = {static_cast<float>(p.plotWindowRect[0]), static_cast<float>(p.plotWindowRect[2])};
        const float d1[2] = {static_cast<float>(p.plotWindowRect[1]), static_cast<float>(p.plotWindowRect[3])};
        float a[3], b[3];
        diRdevToPln(d0, a);
        diRdevToPln(d1, b);
        dw = std::fabs(b[0] - a[0]);
        dh = std::fabs(b[1] - a[1]);
        // Device y runs down while plane y runs up, so the corners can arrive swapped; fmin and
        // fmax sort them into low and high.
        const float rect[4] = {std::fmin(a[0], b[0]), std::fmax(a[0], b[0]), std::fmin(a[1], b[1]),
                               std::fmax(a[1], b[1])};
        const u8 vis = v->visible;
        v->visible = 0;
        if (dw > 0 && dh > 0) diSetVuArea(v, rect);
        v->visible = vis;
    }
    if (rotated()) std::swap(aw, ah);
    // Written as !(x > 0) so that a NaN fails as well as a zero. The area may run backwards, hence
    // fabs, and the resolution matters only when the size comes from the paper.
    if (!(std::fabs(aw) > 0) || !(std::fabs(ah) > 0) || !(dw > 0) || !(dh > 0) ||
        (!p.plotSizeFromArea && p.plotDpi <= 0)) {
        diPlotFail(kErrEmpty, "");
        return false;
    }
    i32 w, h;
    if (!p.plotSizeFromArea) {
        diPlotPaperPixels(p.plotDpi, &w, &h);
        // Rotated plots are rendered lying down and written a column a row. The area's sides
        // are already exchanged above, so only the paper's pixels are turned here.
        if (rotated()) std::swap(w, h);
    } else {
        w = static_cast<i32>(std::fabs(aw) + 0.5);
        h = static_cast<i32>(std::fabs(ah) + 0.5);
        // Shrinks whichever side is too long for the window's ratio: an area of 400 x 300 with a
        // square window gives w = 300 * 1, so 300 x 300.
        if (p.plotAreaMode == 2) {
            // The window rectangle keeps its shape.
            if (w / double(h) > dw / dh) w = static_cast<i32>(h * dw / dh);
            else h = static_cast<i32>(w * dh / dw);
        }
    }
    // Rounding or the ratio step can bring a thin side down to 0.
    if (w < 1 || h < 1) {
        diPlotFail(kErrEmpty, "");
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

bool diPlotRender(i32 width, i32 height, i32 withBackground, RasterImage& img) {
    unsigned char* px = nullptr;
    if (diOSRScreen2Pixels(width, height, 0, 0, withBackground, &px) != 0) {
        diPlotFail(kErrRender, "");
        return false;
    }
    img.width = width;
    img.height = height;
    // The cast comes first so that the byte count is computed in size_t and not in i32. The
    // rendered buffer is copied here and then released; after a failed render img stays as it was.
    img.rgba.assign(px, px + static_cast<size_t>(width) * height * 4);
    LuMemFree(&px);
    return true;
}

// Works in place and in a fixed order: a frame 3 pixels wide, then black and white, then the
// colour mapping, which sees the result of the step before. Alpha is left alone.
void diPlotPixelPass(RasterImage& img) {
    const DplotParam& p = LgPlotParam;
    const u8 border = p.plotBorderBlack || p.plotBorderBlack2 ? 0 : 255;
    u8 white[3], bg[3];
    // An index outside the palette makes diPlotColorOf return false, which turns that mapping off,
    // so the unfilled array is never read.
    const bool mapWhite = p.whiteMapIndex != kUnchangedWhite && diPlotColorOf(p.whiteMapIndex, white);
    const bool mapBg = p.bgMapIndex != kUnchangedBg && diPlotColorOf(p.bgMapIndex, bg);
    const bool plainBg = LgColorEnv.gradient == 0;
    for (i32 y = 0; y < img.height; ++y)
        for (i32 x = 0; x < img.width; ++x) {
            u8* c = img.at(x, y);
            if (x < 3 || y < 3 || x >= img.width - 3 || y >= img.height - 3) {
                c[0] = c[1] = c[2] = border;
                continue;
            }
            // Tested before plotColorMode rewrites the pixel, so a background pixel turned white
            // still counts as background below and takes bg when white is not mapped.
            const bool background = plainBg && nearBackground(c);
            if (p.plotColorMode) {
                // Near-black and background turn white and everything else black, so on a black
                // background a red line of 255, 0, 0 comes out black.
                const u8 v = nearBlack(c) || background ? 255 : 0;
                c[0] = c[1] = c[2] = v;
            }
            if (mapWhite && nearWhite(c)) setColor(c, white);
            else if (mapBg && (nearBlack(c) || background)) setColor(c, bg);
        }
}

// Returned by reference so that the cap can be set from outside; 0 means not set, and
// diPlotRasterCap then stores 100.
double& diPlotRasterCapMB() {
    static double cap = 0.0;
    return cap;
}

void diPlotRasterCap(i32* width, i32* height) {
    double& cap = diPlotRasterCapMB();
    if (cap == 0.0) cap = 100.0;
    const double bytes = double(*width) * double(*height) * 4.0;
    if (bytes / 1024.0 / 1024.0 > cap) {
        // Both sides shrink by the square root, so the area meets the cap and the shape holds:
        // 10000 x 10000 needs about 381 MB, f is about 0.512 and each side ends near 5120.
        const double f = std::sqrt(cap * 1024.0 * 1024.0 / bytes);
        *width = static_cast<i32>(*width * f);
        *height = static_cast<i32>(*height * f);
    }
}

// The lowest matching entry wins. n is held to kColorCount - 1 so that the loop stays inside the
// table, and entry 0 is not searched.
i32 diPlotPenOf(u8 r, u8 g, u8 b) {
    const i32 n = LgColorEnv.paletteCount < kColorCount ? LgColorEnv.paletteCount : kColorCount - 1;
    for (i32 i = 1; i <= n; ++i) {
        const _Dcolor& c = LgColorEnv.colors[i];
        if (std::abs(c.r - r) < 6 && std::abs(c.g - g) < 6 && std::abs(c.b - b) < 6) return i;
    }
    const u8 c[3] = {r, g, b};
    return nearBackground(c) ? kUnchangedBg : kUnchangedWhite;
}

bool diPlotColorOf(i32 index, u8 rgb[3]) {
    const i32 n = LgColorEnv.paletteCount < kColorCount ? LgColorEnv.paletteCount : kColorCount - 1;
    if (index < 1 || index > n) return false;
    const _Dcolor& c = LgColorEnv.colors[index];
    rgb[0] = c.r, rgb[1] = c.g, rgb[2] = c.b;
    return true;
}

// Scans left to right and minds case: "ESCE" becomes the byte 0x1b followed by "E". Null gives an
// empty string.
std::string diPlotEscText(const char* text) {
    std::string out;
    for (const char* s = text; s && *s;) {
        if (std::strncmp(s, "ESC", 3) == 0) {
            out += '\x1b';
            s += 3;
        } else {
            out += *s++;
        }
    }
    return out;
}

// After a short write later calls do nothing, so a writer can run on and test ok() at the end.
// count_ grows for the failing write too, so it matches the file only while ok() holds.
void PlotBytes::put(const void* p, size_t n) {
    if (!ok_) return;
    if (std::fwrite(p, 1, n, f_) != n) ok_ = false;
    count_ += n;
}
void PlotBytes::be16(unsigned v) {
    const u8 b[2] = {static_cast<u8>(v >> 8), static_cast<u8>(v)};
    put(b, 2);
}
void PlotBytes::le16(unsigned v) {
    const u8 b[2] = {static_cast<u8>(v), static_cast<u8>(v >> 8)};
    put(b, 2);
}
void PlotBytes::be32(unsigned v) {
    be16(v >> 16);
    be16(v & 0xffff);
}
void PlotBytes::le32(unsigned v) {
    le16(v & 0xffff);
    le16(v >> 16);
}
void PlotBytes::entryBE(unsigned tag, unsigned type, unsigned count, unsigned value) {
    be16(tag);
    be16(type);
    be32(count);
    // A lone SHORT fills the first two bytes of the four-byte field, so 1 is stored as 00 01 00
    // 00; be32 would put it in the last two, where a reader finds 0.
    if (type == 3 && count == 1) {
        be16(value);
        be16(0);
    } else {
        be32(value);
    }
}

PlotOutcome diPlotToFile(const char* path, i32 width, i32 height, i32 withBackground, bool pixelPass,
                         const std::function<bool(FILE*, const RasterImage&)>& write) {
    RasterImage img;
    // Rendering comes before the file is opened, so a failed render leaves path alone.
    if (!diPlotRender(width, height, withBackground, img)) return PlotOutcome::RenderFailed;
    if (pixelPass) diPlotPixelPass(img);
    // Put in place only when written whole: a failed plot is dropped and an older file stays.
    ReplaceFile f;
    if (!f.open(path, "wb") || !f.commit(write(f.stream(), img))) {
        diPlotFail(kErrFile, path);
        return PlotOutcome::FileFailed;
    }
    return PlotOutcome::Written;
}

void diPlotFail(int num, const char* detail) { LuErrLogNum(LuPclErrID(), num, detail ? detail : ""); }

bool diPlotWriteTiff(FILE* f, const RasterImage& img, i32 rotation, i32 dpi) {
    const bool rot = rotation == 90 || rotation == 270;
    const unsigned cols = static_cast<unsigned>(rot ? img.height : img.width);
    const unsigned rows = static_cast<unsigned>(rot ? img.width : img.height);
    const unsigned rowBytes = cols * 3;
    // The header (8), entry count (2), 14 entries of 12 bytes and closing zero (4) reach 182; two
    // resolutions of 8 bytes reach 198 and three depths of 2 bytes reach 204. With 2 rows of 3
    // columns, rowBytes is 9, counts is 212, data is 220 and the second row starts at 229.
    const unsigned offsets = 204, counts = 204 + rows * 4, data = 204 + rows * 8;
    PlotBytes o(f);
    o.bytes("MM", 2);
    o.be16(42);
    o.be32(8);
    // One more entry would move 182, 190, 198 and 204 by 12, so they change together with this
    // count. TIFF wants the tags in ascending order.
    o.be16(14);
    o.entryBE(254, 4, 1, 0);
    o.entryBE(256, 4, 1, cols);
    o.entryBE(257, 4, 1, rows);
    o.entryBE(258, 3, 3, 198);
    o.entryBE(259, 3, 1, 1);
    o.entryBE(262, 3, 1, 2);
    // One row: the single offset and byte count stand in the entries themselves.
    o.entryBE(273, 4, rows, rows == 1 ? data : offsets);
    o.entryBE(277, 3, 1, 3);
    o.entryBE(278, 4, 1, 1);
    o.entryBE(279, 4, rows, rows == 1 ? rowBytes : counts);
    o.entryBE(282, 5, 1, 182);
    o.entryBE(283, 5, 1, 190);
    o.entryBE(284, 3, 1, 1);
    o.entryBE(296, 3, 1, 2);
    o.be32(0);
    o.be32(static_cast<unsigned>(dpi));
    o.be32(1);
    o.be32(static_cast<unsigned>(dpi));
    o.be32(1);
    o.be16(8);
    o.be16(8);
    o.be16(8);
    // Both tables are written even for a single row, because data already includes their 8 bytes.
    for (unsigned i = 0; i < rows; ++i) o.be32(data + i * rowBytes);
    for (unsigned i = 0; i < rows; ++i) o.be32(rowBytes);
    std::vector<u8> row(rowBytes);
    for (unsigned r = 0; r < rows && o.ok(); ++r) {
        for (unsigned c = 0; c < cols; ++c) {
            // Top row first; rotated, the rightmost column first, each from the top down.
            const u8* px = rot ? img.at(img.width - 1 - static_cast<i32>(r), img.height - 1 - static_cast<i32>(c))
                               : img.at(static_cast<i32>(c), img.height - 1 - static_cast<i32>(r));
            std::memcpy(&row[c * 3], px, 3);
        }
        o.bytes(row.data(), row.size());
    }
    return o.ok();
}
