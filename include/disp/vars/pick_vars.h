// Pick state.
#pragma once
#include "disp/types.h"

struct DspPickVars {
    i32 mode = 0;          // 0 touch, 1 inside, 2 outside, 3 crossing, 4 not inside
};
