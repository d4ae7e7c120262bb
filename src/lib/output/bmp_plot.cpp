// BMP plots of the plot area or of a drawing sheet, and the window-sized TIFF plot.
#include <cmath>
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/output.h"
#include "disp/plot.h"
#include "disp/rasterplot.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "norx_core.h"
#include "output/raster_plot.h"

namespace {
// Writes plots as 24-bit BMP files, and one kind of TIFF whose size comes from the window or the
// paper. Both BMP entry points go through bmpPlot, which sets the plot area, and for a sheet the
// view, before it asks for the pixel size and hands diPlotWriteBmp to diPlotToFile as the writer.
// Settings come from the global LgPlotParam. The plot calls return 0 when written, 2 when
// rendering failed and 1 otherwise.
constexpr double kInchPerMm = 0.0393700787402;
constexpr i32 kOpenFailed = 1, kRenderFailed = 2;

i32 code(PlotOutcome o) {
    return o == PlotOutcome::Written ? 0 : o == PlotOutcome::RenderFailed ? kRenderFailed : kOpenFailed;
}

}  // namespace

bool diPlotWriteBmp(FILE* f, const RasterImage& img) {
    const DplotParam& p = LgPlotParam;
    const i32 rotation = p.plotRotation;
    const bool rot = rotation == 90 || rotation == 270;
    // A quarter turn swaps the sides: an 800 by 600 image becomes 600 columns and 800 rows.
    const i32 cols = rot ? img.height : img.width, rows = rot ? img.width : img.height;
    // BMP rows end on a multiple of four bytes, and cols % 4 is exactly what 3 * cols lacks: 5
    // columns take 15 + 1 = 16 bytes, 6 take 18 + 2 = 20.
    const unsigned pad = static_cast<unsigned>(cols % 4);
    const unsigned rowBytes = static_cast<unsigned>(cols) * 3 + pad;
    const unsigned ppm = static_cast<unsigned>(p.plotDpi * 39.3700787402 + 0.5);
    PlotBytes o(f);
    o.bytes("BM", 2);
    // The pixels start at byte 54, after 14 bytes of file header and 40 of info header.
    o.le32(54 + rowBytes * static_cast<unsigned>(rows));
    o.le16(0);
    o.le16(0);
    o.le32(54);
    o.le32(40);
    o.le32(static_cast<unsigned>(cols));
    // A positive height means that rows are stored bottom up, so the first row written is the
    // lowest of the picture.
    o.le32(static_cast<unsigned>(rows));
    o.le16(1);
    o.le16(24);
    o.le32(0);
    o.le32(0);
    o.le32(ppm);
    o.le32(ppm);
    o.le32(0);
    o.le32(0);
    // The padding bytes at the end stay zero, as the loop writes only the first 3 * cols.
    std::vector<u8> row(rowBytes, 0);
    for (i32 r = 0; r < rows && o.ok(); ++r) {
        for (i32 c = 0; c < cols; ++c) {
            const u8* px;
            switch (rotation) {
                case 180: px = img.at(img.width - 1 - c, img.height - 1 - r); break;
                case 270: px = img.at(img.width - 1 - r, c); break;             // last column first, bottom up
                case 90: px = img.at(r, img.height - 1 - c); break;             // first column first, top down
                default: px = img.at(c, r); break;
            }
            u8 red = px[0], green = px[1], blue = px[2];
            // Weighted grey, cut to a whole number: (200, 100, 50) gives 60 + 60 + 5 = 125.
            if (p.plotColorMode) red = green = blue = static_cast<u8>(0.3 * px[0] + 0.6 * px[1] + 0.1 * px[2]);
            // BMP stores blue first.
            row[3 * c] = blue;
            row[3 * c + 1] = green;
            row[3 * c + 2] = red;
        }
        o.bytes(row.data(), row.size());
    }
    return o.ok();
}

namespace {
i32 bmpPlot(const char* file, const double* sheet) {
    const DplotParam& p = LgPlotParam;
    PlotScope scope;
    QmDispPubVars* pub = QmDispPubVars::get();
    if (!p.plotSizeFromArea) {
        LgPlotArea[0] = 0, LgPlotArea[1] = static_cast<float>(p.paperWidthMm);
        LgPlotArea[2] = 0, LgPlotArea[3] = static_cast<float>(p.paperHeightMm);
    }
    if (sheet && p.plotAreaMode == 1) {
        // The view shows the sheet about its centre.
        const float rect[4] = {static_cast<float>(-sheet[0] / 2), static_cast<float>(sheet[0] / 2),
                               static_cast<float>(-sheet[1] / 2), static_cast<float>(sheet[1] / 2)};
        DviewRec* v = pub->curVu;
        // The view counts as hidden while its area is set and then gets its former flag back.
        const u8 vis = v->visible;
        v->visible = 0;
        diSetVuArea(v, rect);
        v->visible = vis;
    }
    i32 w, h;
    if (!diPlotSetUp(&w, &h)) return kRenderFailed;
    diPlotRasterCap(&w, &h);
    return code(diPlotToFile(file, w, h, p.plotTiffBackground, false, diPlotWriteBmp));
}
}  // namespace

i32 PlotBmp(const char* file) { return bmpPlot(file, nullptr); }

i32 PlotSheetBmp(const char* file, double sheetWidth, double sheetHeight) {
    const double sheet[2] = {sheetWidth, sheetHeight};
    return bmpPlot(file, sheet);
}

i32 PlotTiffForVrel(const char* file) {
    const DplotParam& p = LgPlotParam;
    const i32 printActive = LgPrintActive;
    LgPrintActive = 1;
    QmDispPubVars* pub = QmDispPubVars::get();
    i32 w = pub->win->width, h = pub->win->height;
    const double pw = (p.useCustomPaper ? p.customWidthMm : p.paperWidthMm) * kInchPerMm;
    const double ph = (p.useCustomPaper ? p.customHeightMm : p.paperHeightMm) * kInchPerMm;
    if (!p.savedPrinterOn && pw >= 0.1 && ph >= 0.1) {
        // The longer paper side always becomes the width: 210 by 297 mm at 300 dpi gives 3508 by
        // 2480 pixels, whichever way the paper lies.
        w = static_cast<i32>(std::lround(p.plotDpi * std::fmax(pw, ph)));
        h = static_cast<i32>(std::lround(p.plotDpi * std::fmin(pw, ph)));
    }
    i32 r = kRenderFailed;
    if (w >= 1 && h >= 1)
        r = code(diPlotToFile(file, w, h, 1, false, [&p](FILE* f, const RasterImage& img) {
            return diPlotWriteTiff(f, img, p.plotRotation, p.plotDpi);
        }));
    // Reached on failure too, as nothing above returns early.
    LgPrintActive = printActive;
    return r;
}
