// Display colours.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kColorEntries = 48;

// Entries of the colour table by number.
enum : int {
    kClrBackground = 32,
    kClrSheetBg = 33,
    kClrHighlight = 35,
    kClrBorder1 = 37,
    kClrBorder2 = 38,
    kClrGradient = 43,   // 43 to 46: the four gradient corners
};

// The colour table; always copied whole.
struct DcolorEnv {
    u8 gradient;     // nonzero: the background is a four-corner gradient
    i32 count;       // palette entries (16)
    _Dcolor c[kColorEntries];
};
DISP_API extern DcolorEnv LgColorEnv;
