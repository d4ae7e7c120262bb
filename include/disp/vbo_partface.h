// Part-face buffers: the host adds the tessellation of every face of a part, then builds
// them into one buffer registered under its document name and the part id.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Back faces take the front colour when set, else LgVBackColor.
DISP_API extern i32 LgVUseFrontColor;
DISP_API extern _Dcolor LgVBackColor;

// Sorts one face into the group of its appearance; records of fewer than 3 vertices are
// ignored. A failure turns part-face buffers off (LgVBOPartDisp 0). Always 0.
DISP_API i32 diVBOBrepFace_Add(i32 ignored, i32 matId, i32 decalId1, i32 decalId2, const char* name, const DtriSet* rec);
// Builds, draws once and registers the part; 1 when nothing was added or the buffer could
// not be made or registered. The groups are discarded after a build.
DISP_API i32 diVBOBrepFace_Create(const char* name, i32 id);
DISP_API bool diVBOBrepFace_Delete(const char* name, i32 id);
// 0 when buffers must not draw, when the part has no buffer or its draw failed.
DISP_API i32 diVBOBrepFace_Draw(const char* name, i32 id);
// The part's edges, faces and shaded edges.
DISP_API bool diVBOBrep_Delete(const char* name, i32 id);
