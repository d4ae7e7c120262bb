// Coordinate spaces and the view pipeline.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diViewSetPipe();
DISP_API i32 DspSetVu();
DISP_API i32 diWldToRdev(const float* p, float* out);
DISP_API i32 diRdevToPln(const float* d, float* out);
DISP_API i32 diRdevToWld(const float* d, float* out);
DISP_API i32 diWldToLoc(const _Dmatrix3* m, float* p);
DISP_API i32 diWldToLocDP(const _Dmatrix3* m, double* p);
DISP_API i32 diLocToWld(const _Dmatrix3* m, float* p);
DISP_API i32 diLocToWldDP(const _Dmatrix3* m, double* p);
