// Matrices and vector geometry.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diMultMat(const _Dmatrix3* a, const _Dmatrix3* b, _Dmatrix3* c);
DISP_API void diInvMat(const _Dmatrix3* a, _Dmatrix3* b);
DISP_API i32 diRotMat(double x, double y, double z, double angle, _Dmatrix3* m);
DISP_API i32 diMatCmp(const _Dmatrix3* a, const _Dmatrix3* b);
DISP_API void diXformDir(const _Dmatrix3* m, double* v);
