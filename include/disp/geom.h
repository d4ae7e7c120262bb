// Geometry utilities.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API double diPntDist2Pnt(i32 dim, const double* a, const double* b);
// Silhouette classes of n vertices from their normals: distances |d| and class bytes.
DISP_API void diSilVtxClass(i32 n, const float* normals, float* dist, u8* cls);
// Silhouette segments of a classified mesh (kind 0 triangles, 1 strips and fans), appended as
// pairs of points (three floats each) to *buf, grown with LuMemResize.
DISP_API i32 diSilFindEdge(i32 kind, i32 count, const u32* index, i32 unused, const float* verts, const float* dist,
                           const u8* cls, i32* outCount, i32* outCap, float** buf);
