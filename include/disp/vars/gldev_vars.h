// Flags of the GL device: context, z-buffer, XOR and pixel operations.
#pragma once
#include "disp/types.h"

struct DspGlDevVars {
    u8 zbuffer = 0;        // 0 off, 7 on, 3/5/1 on but suspended
    i32 imageFrame = 0;    // nonzero: frames show the output-image letterbox
};
