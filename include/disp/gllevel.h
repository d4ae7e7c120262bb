// GL level, capability flags and the level-dependent entry tables.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgDisplayLevel;
DISP_API extern u8 LgGeomShdrEnable;

// Vertex attribute set-up entries.
struct DspSetupTable {
    i32 (*setupFace)();
    i32 (*setupFacets)();
    i32 (*setupWire)();
    i32 (*atVert)(i32 stride);
    i32 (*atNorm)(i32 stride);
    i32 (*atCurv)(i32 stride);
    i32 (*atText)(i32 stride, i32 n);
    i32 (*atOff)();
};
// Lighting switch and face-attribute set-up.
struct DspUtilTable {
    void (*lighting)(i32 on);
    void (*setAtFace)();
};
DISP_API extern DspSetupTable LgDspSetup;
DISP_API extern DspUtilTable LgDspUtil;
// Bound on the GL level (15, 20 or 32); 0 for none.
DISP_API extern i32 LgDisplayLevelConfig;
