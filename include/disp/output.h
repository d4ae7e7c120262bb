// Output modules: plots, printing and image export.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Nonzero while printing or a plot renders.
DISP_API extern i32 LgPrintActive;

// Pixel size of an image file: 0, or 1 when it cannot be read.
DISP_API i32 diImageSize(const char* file, i32* width, i32* height);
// The window size saved when off-screen rendering began.
DISP_API i32 diOSRSavedWidth();
DISP_API i32 diOSRSavedHeight();
