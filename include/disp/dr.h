// Device-independent entity drawing.
#pragma once
#include "disp/api.h"

// Free the scratch buffers of the triangle-strip drawing: the point buffer, or both.
DISP_API void drTriStrip3BufFree();
DISP_API void drTriStrip3BufsFree();
