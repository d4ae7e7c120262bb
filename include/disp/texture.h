// Texture contexts: the library's textures per rendering context.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diTxtrCtxNew(u32 id);
DISP_API i32 diTxtrCtxSet(u32 id, i32 create);
DISP_API i32 diTxtrCtxDel(u32 id);
DISP_API i32 diTxtrCtxDelAll(i32 free);

// A decal texture record of the current texture context.
struct DtxtrDecal;
// Makes the contour texture current; 0, or 1 when it cannot be made.
DISP_API i32 diTxtrContourEnable();
// Turns contour and decal texturing off.
DISP_API void diTxtrDisable();
// Binds the decal of the image (type 1 one-dimensional, else two-dimensional), creating it
// on first use; 0, or 1 on failure.
DISP_API i32 diTxtrDecalEnable(i32 type, i32 mode, i32 linear, i32 target, float opacity,
                               const _Dcolor* transparent, const char* image, DtxtrDecal** decal);
