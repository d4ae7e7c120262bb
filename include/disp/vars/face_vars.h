// Face display defaults and the face attributes in force.
#pragma once
#include "disp/types.h"

struct DspFaceVars {
    u8 curTransparent = 0;   // the face attributes in force are transparent
};
