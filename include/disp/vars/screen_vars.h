// Scratch of the OpenGL screen device.
#pragma once
#include "disp/types.h"

struct DspScreenVars {
    i32 quadHold = 0;      // nonzero: textured quads keep the shader that is on
};
