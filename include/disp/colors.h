// The colour tables.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

struct DcolorEnv {
    u8 gradient;          // gradient background switch
    i32 count;            // palette entries (16)
    _Dcolor entry[48];    // 32 window background, 33 sheet background, 43..46 gradient corners
};

DISP_API extern DcolorEnv LgColorEnv;
