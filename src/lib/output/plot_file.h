// One open vector plot file: its writer, the plot record taken at open, the line scale it
// replaced, and the failure rule: a failed write closes the file, puts the line scale back
// and makes every later slot and the close answer 1.
#pragma once
#include "disp/plot.h"
#include "output/plot_writer.h"

class PlotFile {
public:
    // Drawing scale, line scale and file, in that order; false (nothing left open) when one
    // fails. A file still open from before is given up first.
    bool begin(const char* path, const DplotParam& plot);
    bool live() const { return out.isOpen(); }
    // What a slot returns once it has written: 0, or 1 after a failed write.
    i32 settle() { return out.settle() ? 0 : fail(); }
    // Gives the file up: closed without the rest, line scale restored. Always 1.
    i32 fail();
    // Closes the file: 0, or 1 when a write or the close failed (or nothing was open).
    i32 finish();

    // Clips the segment a-b to LgPlotArea while the record's clip switch is on; the result is
    // in seg (start x, y, end x, y). The diLineClip answer: 0 rejected, 1 whole, 2 to 4 moved.
    i32 clip(const float* a, const float* b);

    PlotWriter out;
    DplotParam rec{};      // the plot record as it was at open
    double dwgScale = 1;   // from diGetDwgScale
    double pageHeight = 0; // device y runs down, page y up: page y = pageHeight - device y
    float seg[4] = {0, 0, 0, 0};

private:
    void restoreScale();
    float savedScale_ = 1.0f;
    bool scaleSaved_ = false;
};
