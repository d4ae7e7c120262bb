#pragma once
#include "disp/types.h"

// 3D simplex noise, about -1 to 1.
double diShdrNoise3(double x, double y, double z);
// The 64 x 64 x 64 RGBA texels of the noise texture (k fastest, then j, then i).
void diShdrNoise3DTexels(u8* texels);
