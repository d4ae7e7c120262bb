// State of the HP-GL/2 plot file: one file open at a time.
#pragma once
#include <vector>

#include "output/plot_attr.h"
#include "output/plot_file.h"

// Line types and user line types of HP-GL/2 run from 1 to 8.
constexpr i32 kHpglTypes = 8;

struct HpglState {
    PlotFile file;
    double units = 40;        // plotter units per millimetre
    bool ext = true;          // HP-GL/2 extensions (palette, user line types, widths)
    bool adaptive = false;
    bool resetRequest = false;
    bool penUp = false;       // the output ends in "PU": coordinates may follow at once
    i32 style = 99, width = 99, pen = 99;
    i32 penMap[32] = {}, altMap[32] = {}, velocityMap[32] = {};
    // Per line style: pattern length in plotter units and the scaled dashes.
    double patternLength[kPlotMaxStyle + 1] = {};
    PlotDashes dashes[kPlotMaxStyle + 1];
    bool styleDashed[kPlotMaxStyle + 1] = {};
    i32 typeOwner[kHpglTypes + 1] = {};   // style whose dashes line type k holds now; 0: its own
    i32 p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    double wearLimit = 0, wear = 0;       // plotter units
};

HpglState& hpglState();
// "UL": user line type `type` takes the scaled dashes of line style `style`, which it holds
// from then on.
void hpglUserType(HpglState& s, i32 type, i32 style);
