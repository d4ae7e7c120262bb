// Colour tables: the configured one (LgEnvDsp) and the active one (LgColorEnv).
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kColorEntries = 48;

// Always copied whole.
struct DcolorTable {
    u8 gradient;                    // nonzero: the background is a four-corner gradient
    i32 paletteCount;
    _Dcolor entry[kColorEntries];   // 0-31 palette, 32 window background, 33 sheet background ...
};

DISP_API extern DcolorTable LgEnvDsp;
DISP_API extern DcolorTable LgColorEnv;

// Fills a table with the built-in colours.
DISP_API void diColorTableDefaults(DcolorTable* table);
