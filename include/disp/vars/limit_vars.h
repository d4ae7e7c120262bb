// Display limits: the stored and drawn extents boxes and the curvature maxima of the frame.
#pragma once
#include "disp/types.h"

constexpr float kLimEmpty = 1e12f;
constexpr double kCurvNone = -1e12;

struct DspLimitVars {
    // World limits of the last frame; empty when it drew nothing.
    _Dlimit3 stored = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    // World limits of what the current frame has drawn so far.
    _Dlimit3 drawn = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    double gaussStored = kCurvNone;   // largest |Gaussian curvature| below 100 seen
    double gaussRunning = kCurvNone;  // the frame's own, copied into gaussStored at its end
    double meanStored = kCurvNone;
    double meanRunning = kCurvNone;
    i32 frozen = 0;                   // written by the host: nonzero stops all limit growth
    double frameTime = 0.0;
};
