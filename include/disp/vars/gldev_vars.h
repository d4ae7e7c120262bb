// GL device words of the display variables.
#pragma once
#include "disp/types.h"

struct DimageRec;

// In the public variables.
struct DspGlDevVars {
    i32 imageFrame = 0;    // show the output image's frame after each frame draw
    u8 zbuffer = 0;        // z-buffer mode asked for by the environment
    i32 flushReq = 0;      // nonzero: diFlush flushes every time
};

// In the private variables.
struct DspGlPriVars {
    u8 xorActive = 0;      // 0, or the logic-op support level XOR drawing was entered with
    i32 pixMapDepth = 0;   // pixel-mapping pushes not yet restored
    i32 boundTex = -1;     // texture name last bound by the texture code
    i32 texMode = 0;       // texture-mode cache of the quad shaders
    DimageRec* decal = nullptr;   // a decal the host keeps; moved with its record
};
