// The OpenGL screen device.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diGLDevClearScreen(i32 gradient, const u8* color, const void* gradData, i32 imageAllowed);
