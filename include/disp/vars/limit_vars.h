// Display limits: the stored and drawn extents boxes, the value maxima and the frame time.
#pragma once
#include "disp/types.h"

constexpr float kLimEmpty = 1e12f;
// Empty value of the value maxima: -1e12 as it reads in single precision.
constexpr double kLimMaxEmpty = -999999995904.0;

struct DspLimitVars {
    _Dlimit3 stored = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    _Dlimit3 drawn = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    double gaussMax = kLimMaxEmpty;       // stored Gaussian curvature maximum
    double gaussMaxRun = kLimMaxEmpty;    // the same while a frame draws
    double meanMax = kLimMaxEmpty;        // stored mean curvature maximum
    double meanMaxRun = kLimMaxEmpty;
    u8 sheetBg = 0;        // a cleared window shows the sheet background colour
    i32 frozen = 0;        // nonzero: the frame does not store what it drew
    i32 frameTime = 0;     // microseconds of the last frame
};
