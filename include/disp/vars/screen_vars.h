// Words of the OpenGL screen device.
#pragma once
#include "disp/types.h"

struct DspScreenVars {
    i32 quadHold = 0;      // nonzero: textured quads keep the shader that is on
    i32 sectClipMode = 0;  // section clip-display mode, handed to the edge shader
    _Dcolor textPickColor = {0, 255, 255};   // colour of the pick proxies of screen texts
};
