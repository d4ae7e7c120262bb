// Texture contexts: the library's textures per rendering context, the contour-band
// texture of zebra shading and the decals (textures loaded from image files).
#pragma once
#include "disp/api.h"
#include "disp/image.h"
#include "disp/types.h"

// Nonzero: diTxtrDisable reads and drops the pending OpenGL error.
DISP_API extern i32 LgIgnoreTxtrError;

DISP_API i32 diTxtrCtxNew(u32 id);
DISP_API i32 diTxtrCtxSet(u32 id, i32 create);
DISP_API i32 diTxtrCtxDel(u32 id);
DISP_API i32 diTxtrCtxDelAll(i32 free);

// Contour bands: mode 1 rows, 2 columns, else dots; widths in pixels of a 1024-pixel image.
// 0, 1 without a current context or buffer, or the OpenGL error code of the upload.
DISP_API i32 diTxtrContourCreate(i32 mode, i32 w1, i32 w2, _Dcolor c1, _Dcolor c2);
DISP_API i32 diTxtrContourEnable();
DISP_API void diTxtrDisable();

// Decals. type 1 one-dimensional, else two-dimensional; target 1 GL_TEXTURE_2D with repeat,
// 0 LgGLTextureType with LgGLClampMethod; transColor null for none. A decal is found again
// by name (ignoring case), kind, transparent colour, opacity and target.
DISP_API i32 diTxtrDecalEnable(i32 type, i32 mode, i32 linear, i32 target, float opacity,
                               const u8* transColor, const char* name, DimageRec** out);
DISP_API i32 diTxtrDecalDel(i32 type, i32 target, float opacity, const u8* transColor, const char* name);
DISP_API i32 diTxtrDecalExist(i32 type, i32 target, float opacity, const u8* transColor, const char* name);
DISP_API i32 diTxtrImageSize(i32 type, i32 target, float opacity, const u8* transColor, const char* name,
                             i32* width, i32* height);
DISP_API void diTxtrDecalEchoEnd(i32 commit);
// Loads the texture matrix: the current decal's size scale, or m scaled by it.
DISP_API void diTxtrMatSet(i32 flag, const _Dmatrix3* m);
