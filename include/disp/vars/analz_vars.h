// Analysis and material parameters; the named ones are reachable by name through
// diEnvGetVariableI / diEnvGetVariableD.
#pragma once
#include "disp/types.h"

#include <cstring>

// A colour variable is a 32-bit word whose first three bytes in memory are red, green, blue.
inline _Dcolor diAnalzColor(const i32& word) {
    _Dcolor c;
    std::memcpy(&c, &word, sizeof c);
    return c;
}

struct DspAnalzVars {
    i32 LgAnalzBands = 0;
    i32 LgAnalzZClr = 0;
    i32 LgAnalzClr[7] = {};
    i32 LgAnalzClrShow[7] = {};
    i32 LgAnalZDir = 0;
    i32 LgAnalzLines = 0;
    i32 LgAnalzLite = 0;
    i32 LgAnalZNum = 0;
    i32 LgAnalzRainbow = 0;
    i32 LgAnalZRefl = 0;
    i32 LgAnalZRes = 0;
    i32 LgAnalzScale = 0;
    i32 LgAnalzTyp = 0;
    i32 LgAnalzVec = 0;
    i32 LgAnalZWidth = 0;
    i32 QgAnalzThkPrior = 0;
    i32 QgFaceAnalzTyp = 0;
    i32 LgAnalzCrtBln = 0;
    i32 LgMtlChkClr1 = 0;
    i32 LgMtlChkClr2 = 0;
    i32 LgMtlMrblClr1 = 0;
    i32 LgMtlMrblClr2 = 0;
    i32 LgMtlMetalColor = 0;
    i32 LgMtlMetalDiff = 0;
    i32 LgMtlMetalExpo = 0;
    i32 LgMtlMetalRefl = 0;
    i32 LgMtlMetalSClr = 0;
    i32 LgMtlMetalSpec = 0;
    i32 LgMtlWdClr1 = 0;
    i32 LgMtlWdClr2 = 0;
    double LgAnalzGauMax = 0;
    double LgAnalzMeanMax = 0;
    double LgAnalzDrf = 0;
    double LgAnalzAngle3 = 0;
    double LgAnalzAngle4 = 0;
    double LgAnalzAngle6 = 0;
    double LgAnalzAngle7 = 0;
    double LgAnalzRadMax = 0;
    double LgAnalzRadMin = 0;
    double LgAnalzXRot = 0;
    double LgAnalzYRot = 0;
    double QgAnalzThkMax = 0;
    double QgAnalzThkMin = 0;
    double LgMtlChrmRefl = 0;
    double LgMtlChkFreq = 0;
    double LgMtlGrntScl = 0;
    double LgMtlGrntNS = 0;
    double LgMtlMrblScl = 0;
    double LgMtlMetalRId = 0;
    double LgMtlMetalRuff = 0;
    double LgMtlMetalScale = 0;
    double LgMtlPstIdx = 0;
    double LgMtlPstRf = 0;
    double LgMtlWdFreq = 0;
    double LgMtlWdNsy = 0;
    double LgMtlWdLt = 0;
    double LgMtlWdDk = 0;
    double LgMtlWdGS = 0;
    double LgMtlWdScl = 0;
    double LgMtlWdGT = 0;
    // Neighbours without registered names.
    double heightRange = 0;
    _Dpt3d heightDir = {0, 0, 1};
    _Dpt3d heightOrigin = {0, 0, 0};
    _Dpt3d isophoteDir = {0, 0, 1};
    i32 thicknessState = 0;
    i32 contourTex = 0;          // the current texture context's contour-band texture, 0 none
};
