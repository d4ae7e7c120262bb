// Double buffering and echo buffers.
#pragma once
#include "disp/types.h"

struct DspDbufVars {
    i32 dblBuff = 0;
    i32 repaintEnable = 2;   // the window is repainted only while nonzero
};
