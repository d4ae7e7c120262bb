// Exported display globals set at start-up.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern _Dmatrix3 LgIdentMat;
DISP_API extern i32 LgAltClipMethod;

// Visual switches read by the host and the GL layer.
struct DvisualEnv {
    u8 sw[24];
    i32 last;
};
// Positions in DvisualEnv::sw of the switches the library reads.
enum : int {
    kVisMaterialDisp = 1,
    kVisPixelLighting = 2,   // read as a signed byte: -1 means not decided
    kVisDecalDisp = 3,
    kVisDropShadowDisp = 14,
};

// Debugging switches.
struct DvisualDbgEnv {
    u8 zero[4];
    i32 one;
    u8 sw[8];
    i32 last;
};
enum : int { kDbgFrameTiming = 7 };

DISP_API extern DvisualEnv LgVisualEnv;
DISP_API extern DvisualDbgEnv LgVisualDbgEnv;
// Two words of the print state and the word after them.
DISP_API extern i32 LgDspPixelData[3];
DISP_API extern float Lg3DRotationCenter[3];

// The start-up values of LgVisualEnv and LgVisualDbgEnv.
DISP_API DvisualEnv diVisualEnvDefaults();
DISP_API DvisualDbgEnv diVisualDbgEnvDefaults();
