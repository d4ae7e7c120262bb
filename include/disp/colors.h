// Display colours.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Colour table: 0 to 31 palette, 32 window background, 33 sheet background, 35 highlight,
// 36 low-light, 37 and 38 borders, 39 entity, 40 face edge, 43 to 46 gradient corners.
struct DcolorEnv {
    u8 gradient;
    i32 paletteCount;
    _Dcolor colors[48];
};

// The active colour table read by all drawing.
DISP_API extern DcolorEnv LgColorEnv;
