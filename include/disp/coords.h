// Coordinate spaces and the view pipeline.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Rebuilds the view pipe from the current view and the object matrix.
DISP_API void diViewSetPipe();
// The view pipe, then the device's devLoadMatrix.
DISP_API i32 DspSetMat();
// Object to world in place, from the object matrix's values.
DISP_API i32 diObjToWld(float* p);
