// Section-plane count and the section clip-plane table read by the shaders.
#pragma once
#include "disp/types.h"

struct DspSectVars {
    i32 count = 0;
    _Dplanef planes[6] = {};
    i32 flags[6] = {};      // plane on flags
    i32 compExclude = 0;    // the section leaves the components alone
};
