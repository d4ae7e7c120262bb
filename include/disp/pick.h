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

// Box check of an object-space box given by two opposite corners: 1 wholly outside the
// view or pick area, -1 wholly inside, 0 otherwise.
DISP_API i32 diBoxCheck(const float* lo, const float* hi);
