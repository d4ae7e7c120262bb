// Geometry utilities: arc and circle subdivision.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diArc2Div(double tol, double radius, double* step);
DISP_API i32 diArc2BinDiv(double tol, double radius, double* step);
DISP_API i32 diArc2DivPnts(const double c[2], double radius, double start, double end, double step, i32* count,
                           float* out);
DISP_API i32 diCir2DivPnts(const double c[2], double radius, double step, i32* count, float* out);

DISP_API double diPntDist2Pnt(i32 dim, const double* a, const double* b);
// Silhouette classes of n vertices from their normals: distances |d| and class bytes.
DISP_API void diSilVtxClass(i32 n, const float* normals, float* dist, u8* cls);
// Silhouette segments of a classified mesh (kind 0 triangles, 1 strips and fans), appended as
// pairs of points (three floats each) to *buf, grown with LuMemResize.
DISP_API i32 diSilFindEdge(i32 kind, i32 count, const u32* index, i32 unused, const float* verts, const float* dist,
                           const u8* cls, i32* outCount, i32* outCap, float** buf);
