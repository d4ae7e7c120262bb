// Matrices and vector geometry.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// p = R * p + t in place, formed in doubles and stored as floats.
DISP_API i32 diXformPt3(const _Dmatrix3* m, float* p);
// Normalises v; 1 (v unchanged) when it is shorter than 1e-12.
DISP_API i32 diV3NormalizeF(float* v);
// Length and unit direction of p0 -> p1 (float pairs); 1 when the squared length is below 1e-12.
DISP_API i32 diMag2(const float* p0, const float* p1, float* len, float* dir);
// 1 when the ray from p towards +x crosses the segment (x1, y1)-(x2, y2).
DISP_API i32 diHzIsect(const float* p, float x1, float y1, float x2, float y2, double tol, double eps);
