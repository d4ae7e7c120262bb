// Current object matrix and the object matrix stack.
#pragma once
#include "disp/types.h"

constexpr int kMatStackMax = 20;

struct DspMatVars {
    _Dmatrix3 obj = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    _Dmatrix3 stack[kMatStackMax] = {};
    i32 depth = 0;
};
