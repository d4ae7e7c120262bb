// Exported display globals.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern _Dmatrix3 LgIdentMat;
DISP_API extern i32 LgAltClipMethod;

// Visual environment switches: 24 one-byte switches and a word.
struct DvisualEnv {
    u8 sw[24];
    i32 word;
};
DISP_API extern DvisualEnv LgVisualEnv;
