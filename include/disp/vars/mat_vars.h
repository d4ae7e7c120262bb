// Current object matrix and the object matrix stack.
#pragma once
#include "disp/types.h"

constexpr int kMatStackMax = 20;

struct DspMatVars {
    _Dmatrix3 obj = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};  // object to world
    i32 depth = 0;                       // saved matrices, 0 to 20
    _Dmatrix3 stack[kMatStackMax] = {};  // entry k: the object matrix before the (k+1)-th push
};
