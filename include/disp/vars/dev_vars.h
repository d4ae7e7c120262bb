// Draw space, device code and the two drawing tables.
#pragma once
#include "disp/tables.h"

struct DspDevVars {
    i32 drawSpace = -1;       // set written to the entity table; -1 forces the first fill
    i32 devCode = -1;         // code of the current device
    i32 devSpaces[7] = {};    // draw space for devices 0, 1/8, 2, 3, 4, 5, 9
    DspDevTable dev = {};
    DspEntTable ent = {};
};
