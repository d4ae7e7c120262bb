// Display limits: the drawn and stored extents boxes and the frame time.
#pragma once
#include "disp/types.h"

constexpr float kLimEmpty = 1e12f;

struct DspLimitVars {
    _Dlimit3 drawn = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    _Dlimit3 stored = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty};
    u8 sheetBkgd = 0;     // nonzero: a cleared window takes the sheet background colour
    i32 frozen = 0;
    double frameTime = 0.0;
};
