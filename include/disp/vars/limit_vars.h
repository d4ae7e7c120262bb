// Display limits: the stored and drawn extents boxes, the curvature maxima and the frame time.
#pragma once
#include "disp/types.h"

constexpr float kLimEmpty = 1e12f;
// Empty value of the curvature maxima: -1e12 as it reads in single precision.
constexpr double kLimMaxEmpty = -999999995904.0;

struct DspLimitVars {
    // World limits of the last frame; empty when it drew nothing.
    _Dlimit3 stored = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    // World limits of what the current frame has drawn so far.
    _Dlimit3 drawn = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    double gaussMax = kLimMaxEmpty;       // largest |Gaussian curvature| below 100 seen
    double gaussMaxRun = kLimMaxEmpty;    // the frame's own, copied into gaussMax at its end
    double meanMax = kLimMaxEmpty;        // the same for the mean curvature
    double meanMaxRun = kLimMaxEmpty;
    u8 sheetBg = 0;        // a cleared window shows the sheet background colour
    i32 frozen = 0;        // written by the host: nonzero stops all limit growth and storing
    i32 frameTime = 0;     // microseconds of the last frame
};
