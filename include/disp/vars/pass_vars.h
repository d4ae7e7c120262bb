// Drawing-pass markers written by the pass presets and read by the entity functions.
#pragma once
#include "disp/types.h"

struct DspPassVars {
    u8 hiddenLine = 0;     // hidden-line byte
    i32 passKind = 0;      // 1 face presets, 2 line presets, 3 facet presets
    i32 passCode = 0;      // 1 to 17, one per preset
    u8 skipEntities = 0;   // while set the device-independent set draws nothing
    i32 culling = 0;
    i32 stencilClip = 0;   // last stencil-clip mode
    // Copious data, set by the host: 1 draws only images and selector changes; clear the
    // stencil before the next stencil mask; leave the areas of stencil masks blank.
    u8 copImagesOnly = 0;
    u8 copStencilClear = 0;
    u8 copStencilMask = 0;
};
