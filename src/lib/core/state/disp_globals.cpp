/*
 * Defines shared display globals with their load-time values; LuDispGlobal and LuDispGlobalRepeat
 * call the two default builders again, so a reset gives the same settings as loading.
 */
#include "disp/globals.h"

_Dmatrix3 LgIdentMat = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
i32 LgAltClipMethod = 0;

DvisualEnv diVisualEnvDefaults() {
    return DvisualEnv{{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0}, 1};
}

DvisualDbgEnv diVisualDbgEnvDefaults() { return DvisualDbgEnv{{0, 0, 0, 0}, 1, {0, 0, 0, 1, 1, 0, 0, 0}, 0}; }

DvisualEnv LgVisualEnv = diVisualEnvDefaults();
DvisualDbgEnv LgVisualDbgEnv = diVisualDbgEnvDefaults();
i32 LgDspPixelData[3] = {0, 0, 0};
float Lg3DRotationCenter[3] = {0, 0, 0};
