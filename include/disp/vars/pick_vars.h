// Pick state.
#pragma once
#include "disp/types.h"

struct DspPickVars {
    float rect[4] = {};    // pick rectangle xmin, xmax, ymin, ymax in device pixels
    i32 mode = 0;
    // Extents rectangle in device pixels (xmin, xmax, ymin, ymax), grown by the extents device.
    float ext[4] = {1e12f, -1e12f, 1e12f, -1e12f};          // 0 touch, 1 inside, 2 outside, 3 crossing, 4 not inside
};
