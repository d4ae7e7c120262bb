// The PCL raster job of a plot: direct-by-pixel RGB rows, one transfer each.
#include <string>

#include "disp/plot.h"
#include "disp/rasterplot.h"
#include "norx_core.h"
#include "output/raster_plot.h"

namespace {
constexpr int kErrRowTooLong = 4;
constexpr unsigned kMaxTransfer = 32767;   // the byte count one raster transfer can give

void esc(PlotBytes& o, const std::string& s) {
    o.byte(0x1b);
    o.bytes(s.data(), s.size());
}

}  // namespace

// Writer callback that PlotPcl passes to diPlotToFile. It counts on PlotPcl having limited the row
// length and on a plotDpi other than zero.
bool diPlotWritePcl(FILE* f, const RasterImage& img) {
    const DplotParam& p = LgPlotParam;
    const bool rot = p.plotRotation == 90 || p.plotRotation == 270;
    const i32 cols = rot ? img.height : img.width, rows = rot ? img.width : img.height;
    PlotBytes o(f);
    if (p.pclInitOn) {
        const std::string t = diPlotEscText(p.pclInitText) + "\n";
        o.bytes(t.data(), t.size());
    }
    if (p.pclMidOn) {
        const std::string t = diPlotEscText(p.pclMidText) + "\n";
        o.bytes(t.data(), t.size());
    }
    // The page stays in portrait; a quarter turn is made by the pixel lookup below, not by the
    // printer.
    esc(o, "&l0O");
    esc(o, "*r0F");
    esc(o, "&l0E");
    esc(o, "*t" + std::to_string(p.plotDpi) + "R");
    // A lower-case closing letter keeps the escape sequence open for another value, an upper-case
    // one ends it.
    esc(o, "*r" + std::to_string(cols) + "s" + std::to_string(rows) + "T");
    // The destination size in whole decipoints, where it fits the command.
    const long long dw = static_cast<long long>(cols) * 720 / p.plotDpi;
    // An inch has 720 decipoints: 3000 rows at 300 dpi give 7200. If either side is too large,
    // neither is sent.
    const long long dh = static_cast<long long>(rows) * 720 / p.plotDpi;
    if (dw <= 32767 && dh <= 32767) esc(o, "*t" + std::to_string(dw) + "h" + std::to_string(dh) + "V");
    // The 6 announces the raw bytes that follow, so it must change with the size of cid.
    esc(o, "*v6W");
    const u8 cid[6] = {0, 3, 0, 8, 8, 8};
    o.bytes(cid, 6);
    esc(o, "*r4J");
    esc(o, "*p0x0Y");
    esc(o, "*r3A");
    // Method 0 is uncompressed, so each transfer's count is simply the row size.
    esc(o, "*b0M");
    std::vector<u8> row(static_cast<size_t>(cols) * 3);
    for (i32 r = 0; r < rows && o.ok(); ++r) {
        for (i32 c = 0; c < cols; ++c) {
            // Unturned, the image's last row goes out first. Turned, a page row is an image
            // column: for a 4 x 3 image the first row reads (3,2), (3,1), (3,0).
            const u8* px = rot ? img.at(img.width - 1 - r, img.height - 1 - c) : img.at(c, img.height - 1 - r);
            row[3 * c] = px[0];
            row[3 * c + 1] = px[1];
            row[3 * c + 2] = px[2];
        }
        esc(o, "*b" + std::to_string(row.size()) + "W");
        o.bytes(row.data(), row.size());
    }
    // Raster mode has to end before the closing text, which would otherwise arrive inside it.
    esc(o, "*rC");
    if (p.pclEndOn) {
        const std::string t = diPlotEscText(p.pclEndText) + "\n";
        o.bytes(t.data(), t.size());
    }
    return o.ok();
}

void PlotPcl(const char* file) {
    PlotScope scope;
    i32 w, h;
    if (!diPlotSetUp(&w, &h)) return;
    const bool rot = LgPlotParam.plotRotation == 90 || LgPlotParam.plotRotation == 270;
    const unsigned rowBytes = static_cast<unsigned>(rot ? h : w) * 3;
    // Checked before diPlotToFile is called: 10922 pixels make 32766 bytes and pass, 10923 make
    // 32769 and fail.
    if (rowBytes > kMaxTransfer) {
        diPlotFail(kErrRowTooLong, std::to_string(rowBytes).c_str());
        return;
    }
    diPlotToFile(file, w, h, 1, true, diPlotWritePcl);
}

// Has no row limit like that of PlotPcl. The lambda reads rotation and resolution from LgPlotParam
// when it is called, not when it is passed on.
void PlotTiff(const char* file) {
    PlotScope scope;
    i32 w, h;
    if (!diPlotSetUp(&w, &h)) return;
    diPlotToFile(file, w, h, LgPlotParam.plotTiffBackground, true, [](FILE* f, const RasterImage& img) {
        return diPlotWriteTiff(f, img, LgPlotParam.plotRotation, LgPlotParam.plotDpi);
    });
}
