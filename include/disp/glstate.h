// GL device state: z-buffer, XOR drawing and pixel mapping.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// 0 switches the z-buffer off; any other mode on (clearing the depth buffer unless mode is 3).
DISP_API i32 diZbufferSet(i32 mode);
// Leaves XOR drawing when it is on; resume nonzero resumes the z-buffer.
DISP_API void diXorModeExit(i32 resume);
// Depth of the pixel mappings pushed by ddSetPixelMapping: positive while the projection maps
// whole window pixels.
DISP_API i32 ddPixelMappingDepth();
