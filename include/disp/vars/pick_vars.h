// Pick state.
#pragma once
#include "disp/types.h"

struct DspPickVars {
    float rect[4] = {};    // pick rectangle xmin, xmax, ymin, ymax in device pixels
    i32 mode = 0;          // 0 touch, 1 inside, 2 outside, 3 crossing, 4 not inside
};
