// Off-screen rendering and image services used by the drawing code.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Pixel size of an image file: 0, or 1 when it cannot be read.
DISP_API i32 diImageSize(const char* file, i32* width, i32* height);
// The window size saved when off-screen rendering began.
DISP_API i32 diOSRSavedWidth();
DISP_API i32 diOSRSavedHeight();
