// Internal interface of the screen's face drawing.
#pragma once
#include "disp/records.h"

// Immediate triangles and strips of a face record.
i32 diGLTriSetImm(const DtriSet* rec);
i32 diGLTriStripImm(const DtriStrip* rec);
// The face-mode path: vertices only while a frame draws, else silhouette lines.
i32 diGLFaceModeImm(i32 kind, u8 ckind, i32 count, const u32* index, i32 vcount, const void* verts,
                    const void* normals);
// Joins silhouette segments (points 2k and 2k + 1) into chains: each chain an LuMemAlloc block
// {m, then m point indices}; *chains an LuMemAlloc array of *count chain pointers.
i32 diGLSilChains(i32 n, const float* pts, i32*** chains, i32* count);
void diGLSilChainsFree(i32** chains, i32 count);
i32 diGLTriEdgeImm(const DtriEdgeRec* rec);
