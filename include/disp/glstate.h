// GL state presets.
#pragma once
#include "disp/api.h"

// Bracket every frame: the GL state a frame starts from and leaves.
DISP_API void diEnterDraw();
DISP_API void diLeaveDraw();
#include "disp/types.h"

DISP_API i32 glFontPushProjection(i32 world, double depth);
DISP_API i32 glFontPopProjection();

// 0 switches the z-buffer off; any other mode on (clearing the depth buffer unless mode is 3).
DISP_API i32 diZbufferSet(i32 mode);
// Leaves XOR drawing when it is on; resume nonzero resumes the z-buffer.
DISP_API void diXorModeExit(i32 resume);
// Depth of the pixel mappings pushed by ddSetPixelMapping: positive while the projection maps
// whole window pixels.
DISP_API i32 ddPixelMappingDepth();
