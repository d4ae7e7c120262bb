// Exported display globals.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern _Dmatrix3 LgIdentMat;
DISP_API extern i32 LgAltClipMethod;
DISP_API extern i32 LgPrintActive;

// Debugging switches of the display.
struct DvisualDbgEnv {
    u8 res0[4];
    i32 word0;
    u8 sw[8];      // sw[7]: time every frame and show its rate
    i32 word1;
};
DISP_API extern DvisualDbgEnv LgVisualDbgEnv;

// Visual environment switches: 24 one-byte switches and a word.
struct DvisualEnv {
    u8 sw[24];
    i32 word;
};
DISP_API extern DvisualEnv LgVisualEnv;
