// What the raster plot writers share: the set-up from the plot parameters, the pixel pass,
// the pen lookup, the memory cap and the byte writers.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "disp/records.h"
#include "disp/types.h"

// A rendered plot: RGBA rows bottom first.
struct RasterImage {
    i32 width = 0, height = 0;
    std::vector<u8> rgba;
    const u8* at(i32 x, i32 y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    u8* at(i32 x, i32 y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Keeps what a plot changes (LgPrintActive, the current view record, the plot area) and puts
// it back when it ends.
class PlotScope {
public:
    PlotScope();
    ~PlotScope();
    PlotScope(const PlotScope&) = delete;
    PlotScope& operator=(const PlotScope&) = delete;

private:
    i32 printActive_;
    DviewRec view_;
    float area_[4];
};

// The pixel size from the paper and the resolution (custom paper when its switch is set).
void diPlotPaperPixels(i32 dpi, i32* width, i32* height);
// The pixel size of PlotPcl and PlotTiff, and the view fitted to the plot area; false (logged)
// for an empty area, zoom rectangle or resolution.
bool diPlotSetUp(i32* width, i32* height);
// Renders the window at width x height; false (logged) when the render fails.
bool diPlotRender(i32 width, i32 height, i32 withBackground, RasterImage& img);
// Border, black-and-white and colour mapping of the PCL and TIFF plots.
void diPlotPixelPass(RasterImage& img);
// The raster memory cap (megabytes, 100 until set) applied to a pixel size.
void diPlotRasterCap(i32* width, i32* height);
double& diPlotRasterCapMB();
// The colour table entry (1 to the palette count) of a colour; 16 near the background, 15 else.
i32 diPlotPenOf(u8 r, u8 g, u8 b);
// The colour of a table entry; false for an index outside the table.
bool diPlotColorOf(i32 index, u8 rgb[3]);
// Replaces every "ESC" by the escape byte.
std::string diPlotEscText(const char* text);

// Byte writers counting what they wrote; a failed write is remembered.
class PlotBytes {
public:
    explicit PlotBytes(FILE* f) : f_(f) {}
    void byte(u8 v) { put(&v, 1); }
    void bytes(const void* p, size_t n) { put(p, n); }
    void be16(unsigned v);
    void le16(unsigned v);
    void be32(unsigned v);
    void le32(unsigned v);
    // A TIFF directory entry: tag, type, count, then the value (a SHORT of count 1 in the
    // first two bytes) or the offset.
    void entryBE(unsigned tag, unsigned type, unsigned count, unsigned value);
    size_t count() const { return count_; }
    bool ok() const { return ok_; }

private:
    void put(const void* p, size_t n);
    FILE* f_;
    size_t count_ = 0;
    bool ok_ = true;
};

// Logs a failure of the raster plot module.
void diPlotFail(int num, const char* detail);
// What diPlotToFile came to.
enum class PlotOutcome { Written, RenderFailed, FileFailed };
// Renders width x height (then diPlotPixelPass when pixelPass), opens path and writes the
// image there with write, the file put in place only when written whole (a failed plot
// leaves an older file as it was); every failing step is logged.
PlotOutcome diPlotToFile(const char* path, i32 width, i32 height, i32 withBackground, bool pixelPass,
                         const std::function<bool(FILE*, const RasterImage&)>& write);
// The TIFF file of a plot (RGB, one strip per row, big-endian); rotation 90 or 270 writes
// each column as a row, the rightmost first, top down.
bool diPlotWriteTiff(FILE* f, const RasterImage& img, i32 rotation, i32 dpi);
// The BMP file of a plot (rows bottom first, padded; turned by the plot rotation; grey in
// a colour mode) and the PCL raster job, from the plot parameters.
bool diPlotWriteBmp(FILE* f, const RasterImage& img);
bool diPlotWritePcl(FILE* f, const RasterImage& img);
