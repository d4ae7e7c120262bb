// Fast-echo words.
#pragma once
#include "disp/types.h"

struct DspEchoVars {
    i32 bright = 200;      // echo brightness
    i32 mode = 0;
};
