// Z-buffer state, pixel operations and the pixel mapping.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diZbufferSet(i32 mode);
DISP_API i32 diPixelOpBegin(i32 noDither);
DISP_API i32 diPixelOpEnd();
DISP_API i32 ddSetPixelMapping(i32 push, i32 flip);
