// The library-wide pick polygon (fence), shared by every display environment.
#pragma once
#include "disp/pick.h"

struct PickPoly {
    i32 count = 0;                 // 0: the pick rectangle is in force
    double v[kPickPolyMax][2] = {};
    double box[4] = {};            // xmin, xmax, ymin, ymax of the latest close
};

extern PickPoly gPickPoly;
