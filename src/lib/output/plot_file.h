// One open vector plot file: its writer, the plot record taken at open, the line scale it
// replaced, and the failure rule: a failed write closes the file, puts the line scale back
// and makes every later slot and the close answer 1.
#pragma once
#include "disp/plot.h"
#include "core/views/project.h"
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
    // A segment with an infinite or undefined coordinate is rejected.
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

// Calls walk.next(a, b) for the n - 1 segments of a polyline of float pairs.
template <class Walk>
void plotSegments(i32 n, const float* pts, Walk& walk) {
    for (i32 i = 0; i + 1 < n; ++i) walk.next(pts + 2 * i, pts + 2 * i + 2);
}
// The same for integer pixels, each point made float; the previous point and this one are
// kept in two pairs used in turn.
template <class Walk>
void plotSegments(i32 n, const i32* pts, Walk& walk) {
    float pair[2][2];
    for (i32 i = 0; i < n; ++i) {
        float* cur = pair[i & 1];
        cur[0] = float(pts[2 * i]);
        cur[1] = float(pts[2 * i + 1]);
        if (i > 0) walk.next(pair[(i - 1) & 1], cur);
    }
}

// A segment of integer pixels as float pairs for line(a, b).
template <class Line>
i32 plotLineDev(const i32* a, const i32* b, Line line) {
    const float fa[2] = {float(a[0]), float(a[1])}, fb[2] = {float(b[0]), float(b[1])};
    return line(fa, fb);
}

// The device points of a facet's three vertices.
inline void plotProjectFacet(const DevProj& proj, const Dfacet& f, float (*v)[2]) {
    for (int k = 0; k < 3; ++k) proj(f.v[k], v[k]);
}
