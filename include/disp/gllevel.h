// GL level tables: vertex set-up and lighting/face-attribute entries chosen by GL level.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Vertex attribute set-up, in slot order.
struct DspSetupTable {
    i32 (*setupFace)();
    i32 (*setupFacets)();
    i32 (*setupWire)();
    i32 (*atVert)(i32 stride);
    i32 (*atNorm)(i32 stride);
    i32 (*atCurv)(i32 stride);
    i32 (*atText)(i32 stride, i32 floatsPerVertex);
    i32 (*atOff)();
};

// Lighting switch and face-attribute set-up, in slot order.
struct DspUtilTable {
    void (*lighting)(i32 on);
    void (*setAtFace)();
};

DISP_API extern DspSetupTable LgDspSetup;
DISP_API extern DspUtilTable LgDspUtil;
