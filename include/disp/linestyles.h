// Line styles and pattern markers.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kPmarkCount = 19;

// One pattern marker: its drawing as copious data. Size 0 and no values: no marker.
struct DpMark {
    i32 size;       // bytes of values
    float* vals;    // owned
};

DISP_API extern DpMark LgDpMark[kPmarkCount];
