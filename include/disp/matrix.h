// Matrices and vector geometry.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// p = R p + t in place, products in doubles, stored as floats.
DISP_API void diXformPt3(const _Dmatrix3* m, float* p);
// Normalises v; 1 (v unchanged) when it is shorter than 1e-12, else 0.
DISP_API i32 diV3Normalize(double* v);
