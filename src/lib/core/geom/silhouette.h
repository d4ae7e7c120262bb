// Silhouette edges of meshes whose index lists come from a host.
#pragma once
#include "disp/types.h"

// diSilFindEdge for a mesh of vertCount vertices: a triangle that names a vertex outside them
// is left out, so that nothing is read past the vertices, distances or classes.
i32 diSilFindEdgeIn(i32 kind, i32 count, const i32* index, i32 vertCount, const float* verts, const float* dist,
                    const u8* cls, i32* outCount, i32* outCap, float** buf);
