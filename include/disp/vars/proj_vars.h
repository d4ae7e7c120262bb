// Scratch of the coordinate conversions: the view pipe and the last perspective factor.
#pragma once
#include "disp/types.h"

struct DspProjVars {
    double objToView[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};  // combined object-to-view
    float perspFactor = 1.0f;    // last perspective factor of a projection
};
