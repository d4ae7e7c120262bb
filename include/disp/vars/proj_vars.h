// Scratch of the coordinate conversions: the view pipe and the last perspective factor.
#pragma once
#include "disp/types.h"

struct DspProjVars {
    // Object coordinates to the current view's frame; only the twelve values are used.
    _Dmatrix3 pipe = {0, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    float perspFactor = 1.0f;    // last perspective factor of a projection
};
