// Scratch buffers of the silhouette path of the face drawing.
#pragma once
#include "disp/types.h"

struct GlFaceScratch {
    float* vertVals;   // one float per vertex
    u8* vertClass;     // one class byte per vertex
    i32 vertCap;       // per-vertex capacity
    float* segPts;     // silhouette segment points
    i32 segCap;        // in points
};
extern GlFaceScratch gGlFaceScratch;
