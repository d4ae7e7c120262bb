// The colour table of the window and the colour functions of the host.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

constexpr int kColorCount = 48;

// Entries of the colour table with a meaning of their own.
enum : int {
    kClrLight = 15,          // light colour
    kClrBackground = 32,     // window background
    kClrSheetBg = 33,
    kClrWhite = 34,
    kClrHighlight = 35,
    kClrLowlight = 36,
    kClrBorder1 = 37,
    kClrBorder2 = 38,
    kClrEntity = 39,
    kClrFaceEdge = 40,
    kClrGradSW = 43,
    kClrGradSE = 44,
    kClrGradNE = 45,
    kClrGradNW = 46,
};

// A colour table; always copied whole.
struct DcolorEnv {
    u8 gradient;             // nonzero: the background is a four-corner gradient
    i32 paletteCount;
    _Dcolor colors[kColorCount];
};

DISP_API extern DcolorEnv LgEnvDsp;     // configured
DISP_API extern DcolorEnv LgColorEnv;   // active: what all drawing reads
// Makes table the active colour table (null leaves it as it is). Always 0.
DISP_API i32 diColorInit(const DcolorEnv* table);

DISP_API i32 diSetEntColor(const _Dcolor* c);
DISP_API i32 diSetBgColor(const _Dcolor* c);
DISP_API i32 diSetHiColor(const _Dcolor* c);
DISP_API i32 diSetLoColor(const _Dcolor* c);
DISP_API i32 diSetBorderColor(const _Dcolor* first, const _Dcolor* second);
DISP_API i32 diInqColor(DcolorEnv* out);
DISP_API i32 LuGetEnvColor(u32 index, u32* r, u32* g, u32* b);

// The axis colour of a direction, in the frame when one is given.
DISP_API i32 diDirColor(const double* dir, const _Dmatrix3* frame, i32* code, _Dcolor* color);
DISP_API _Dcolor diRainbowColor(double t);
