// Picking: pick area, aperture and point tests.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Size of the square pick rectangle as a fraction of the current view's extent.
DISP_API extern float LgPickAperature;

DISP_API i32 diSetPickAper(double a);
DISP_API i32 diSetPickArea(const float c1[2], const float c2[2]);
// 1 when the device point lies in the pick area, else 0.
DISP_API i32 diTestPoint(const float p[2]);
DISP_API i32 diSetPickCenter(const float* c);
