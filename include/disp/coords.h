// Coordinate spaces: object, world, view plane, screen and device.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diObjToDev(const float p[3], float out[2]);
DISP_API i32 diObjToScr(const float p[3], float out[3]);
DISP_API i32 diLocToWld(const _Dmatrix3* m, float p[3]);
