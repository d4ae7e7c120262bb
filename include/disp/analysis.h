// Surface analyses drawn by shaders (GL level 20 and above): curvature, isophote and draft,
// height, thickness, zebra and alignment, and the legend of their colour scale.
#pragma once
#include "disp/api.h"

// The colour range of the analysis type (LgAnalzTyp): curvature types from the largest
// curvature and LgAnalzScale, angles +-90, radius and thickness from their limits, height
// +-range; (0, 0) for any other type.
DISP_API void diAnalzGetMinMax(double* min, double* max);
// Switches on the analysis shader of the mode the host has on (the align flag first, then
// modes 1, 3, 4; 2, 5; 7; 9; 6; 11 the face shader with back faces culled).
DISP_API void diShdrAnalysisOn();
// Switches on an analysis kind: 0 align, 1 curvature, 2 height, 3 isophote and draft,
// 4 legend, 5 zebra, 6 thickness; any other throws LU::LuException "Unknown analysis shader".
DISP_API void diShaderAnalysisOn(int kind);
