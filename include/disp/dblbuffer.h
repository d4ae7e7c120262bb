// Double buffering.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Nested switch between back-buffer and front-buffer drawing; the hint says what changes.
DISP_API i32 diDblBufferSwitch(i32 on, i32 hint, i32 x, i32 y, i32 w, i32 h);
