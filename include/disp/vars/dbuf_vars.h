// Double buffering and echo buffers.
#pragma once
#include "disp/types.h"

struct DspDbufVars {
    i32 dblBuff = 0;
};
