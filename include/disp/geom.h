// Geometry utilities: arc and circle subdivision.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diArc2Div(double tol, double radius, double* step);
DISP_API i32 diArc2BinDiv(double tol, double radius, double* step);
DISP_API i32 diArc2DivPnts(const double c[2], double radius, double start, double end, double step, i32* count,
                           float* out);
DISP_API i32 diCir2DivPnts(const double c[2], double radius, double step, i32* count, float* out);
