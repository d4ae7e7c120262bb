// Coordinate spaces and the view pipeline.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diViewSetPipe();
DISP_API i32 DspSetMat();
DISP_API i32 diDevToObj(const i32* dev, float* out);
DISP_API i32 diDevToObjDP(const i32* dev, double* out);
DISP_API i32 diRdevToObj(const float* dev, float* out);
DISP_API i32 diObjToDev(const float* p, float* out);
DISP_API i32 diWldToRdev(const float* p, float* out);
DISP_API i32 diObjToScr(const float* p, float* out);
