// The colour tables: configured (LgEnvDsp) and active (LgColorEnv).
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kColorEntries = 48;

struct DcolorTable {
    u8 gradient;                    // nonzero: the background is a four-corner gradient
    i32 count;                      // palette count
    _Dcolor entry[kColorEntries];   // 0-31 palette, 32 window background, 33 sheet background, ...
};

DISP_API extern DcolorTable LgEnvDsp;
DISP_API extern DcolorTable LgColorEnv;
