// Single points drawn as instanced markers.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Draws one point as a marker from buffers: 0 when drawn, 1 when buffers, instancing or the
// marker shapes are not available and the caller draws the point in immediate mode.
DISP_API i32 diVBOPoint_Draw(const Dpoint3Rec* p);
