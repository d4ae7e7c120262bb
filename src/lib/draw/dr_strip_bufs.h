// The scratch buffers in which drTriStrip3 builds the outline of each strip; kept between
// calls and released at shut-down.
#pragma once
#include "disp/types.h"

struct DrStripBufs {
    float* pts = nullptr;     // float pairs
    i32* verts = nullptr;     // vertex index of each pair
    i32 cap = 0;              // pairs both buffers hold
};

DrStripBufs& drStripBufs();
