// Scratch buffers of the triangle-strip drawing: float pairs and vertex indices with one
// common capacity. A capacity of 0 makes the next strip grow both again.
#pragma once
#include "disp/types.h"

struct DrStripScratch {
    float* pts;
    u32* index;
    i32 cap;
};
extern DrStripScratch gDrStripScratch;
