#pragma once
#include "disp/image.h"
#include "disp/types.h"

// The number of texture contexts and whether one with the id exists (for tests and checks).
int diTxtrCtxCount();
bool diTxtrCtxHas(u32 id);
// The current context's decals, its current decal and its echo decal (null without a context).
int diTxtrDecalCount();
DimageRec* diTxtrDecalAt(int i);
DimageRec* diTxtrDecalCurrent();
DimageRec* diTxtrDecalEcho();
// The current context's contour texture (-1 none, also without a context).
i32 diTxtrContourTex();
// How often the contour pixels were built and uploaded since start.
int diTxtrContourBuilds();
int diTxtrContourUploads();
