// Line styles and pattern markers read from the support files.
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

DISP_API i32 diLoadLstyle(const char* name);
DISP_API i32 diLoadPmark(const char* name);
// Frees every pattern marker; a second call does nothing. 0.
DISP_API i32 diFreePmark();
