// Display attributes and colours.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kColorEntries = 48;

// A colour table: the configured one (LgEnvDsp) and the active one (LgColorEnv) that all
// drawing reads. Entries are named by number: 32 background, 40 face edges, 43-46 gradient corners.
struct DcolorEnv {
    u8 gradient;       // nonzero: the background is a four-corner gradient
    i32 paletteCount;
    _Dcolor entry[kColorEntries];
};

DISP_API extern DcolorEnv LgColorEnv;
