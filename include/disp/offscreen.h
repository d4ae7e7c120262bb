// Off-screen rendering: frame-buffer wrappers, the image buffer, renders of the window or of
// host objects into pixels and files (tiled beyond the GPU's limits), the render-texture
// echo, the drop shadow and the depth view for the shaders.
#pragma once
#include "disp/api.h"
#include "disp/glcontext.h"
#include "disp/records.h"
#include "disp/types.h"

// ---------------------------------------------------------------------------------------------
// Frame-buffer wrappers: the core entry from GL 3.0, the EXT entry below when the extension is
// there, else nothing (a result then is 0).

DISP_API void diFBOBind(u32 name);
DISP_API void diFBOBindDraw(u32 name);
DISP_API void diFBOBindRead(u32 name);
DISP_API void diFBOBlit(i32 w, i32 h);
DISP_API void diFBODelete(i32 n, const u32* names);
DISP_API void diFBOGen(i32 n, u32* names);
DISP_API void diFBOAttachDepthRB(u32 rb);
DISP_API void diFBOAttachStencilRB(u32 rb);
DISP_API void diFBOAttachColorTex(u32 tex);
DISP_API void diFBOAttachDepthTex(u32 tex);
DISP_API void diFBOAttachStencilTex(u32 tex);
DISP_API void diRBOBind(u32 rb);
DISP_API void diRBODelete(i32 n, const u32* names);
DISP_API void diRBOGen(i32 n, u32* names);
DISP_API void diRBOStorage(u32 format, i32 w, i32 h);
DISP_API void diRBOStorageMS(u32 target, i32 samples, u32 format, i32 w, i32 h);
// 0 when the bound frame buffer is complete, else 1.
DISP_API i32 diFBOCheckStatus();

// Texture makers: generate into *out, define level 0 without data, attach as colour 0.
DISP_API void diFBOTexR32F(i32 w, i32 h, u32* out);
DISP_API void diFBOTexRGBA32F(i32 w, i32 h, u32* out);
DISP_API void diFBOTexRGBA8(i32 w, i32 h, i32 mipmap, u32* out);
// A depth renderbuffer (with stencil when stencil is nonzero) attached to the bound frame buffer.
DISP_API void diFBODepthRB(i32 w, i32 h, i32 stencil, u32* out);
// Define an existing texture name (bind, then define; no attachment).
DISP_API void diTexSetupRGBA8(i32 w, i32 h, i32 mipmap, u32 tex);
DISP_API void diTexSetupDepth(i32 w, i32 h, u32 tex);
DISP_API void diTexSetupDepthStencil(i32 w, i32 h, u32 tex);

// The image buffer: 0 when nothing was made, else the completeness check (0 complete).
DISP_API i32 diImageBufferInit(i32 width, i32 height);
// Deletes the image buffer when it exists; 0.
DISP_API i32 diImageBufferDel();
// Writes an RGBA texture to "./FBOimage.bmp"; 0, or the failure.
DISP_API i32 diFBOSaveImage(u32 texture, i32 width, i32 height);
// Reads a rectangle of the window's back buffer as BGRA bytes, bottom row first; 0, or 1 with
// the buffer untouched before the start, after the stop or without a current context.
DISP_API i32 diInqPixelData(i32 x, i32 y, i32 w, i32 h, void* buffer);

// ---------------------------------------------------------------------------------------------
// Off-screen rendering. Pixel buffers: RGBA bytes, bottom row first, w x h x 4 + 1 bytes from
// LuMemAlloc, freed by the caller with LuMemFree. Results 0 for success, 1 for failure.

DISP_API i32 diOSRInit();
DISP_API i32 diOSRInit2();
DISP_API i32 diOSRReset();
DISP_API i32 diOSRReset2();
// The window size kept by diOSRInit.
DISP_API i32 diOSRSavedWidth();
DISP_API i32 diOSRSavedHeight();
DISP_API i32 diOSRViewSetup(i32 view, i32 w, i32 h);
DISP_API i32 diOSRViewSetup(i32 view, i32 w, i32 h, i32 col, i32 row, i32 fullW, i32 fullH);
// 1 when w x h needs tiles (tile size and counts given back), else 0 with the whole size; -1
// with all four 0 for a size below 1 or when the largest texture size cannot be read (no
// current context), and then nothing is kept for later calls.
DISP_API i32 diOSRTilingSize(i32 w, i32 h, i32& tileW, i32& tileH, i32& nx, i32& ny);
DISP_API i32 diOSRTilingIsNeed(i32 w, i32 h);
DISP_API i32 diOSRScreen2Pixels(i32 w, i32 h, i32 zoomBefore, i32 zoomInside, i32 withBackground,
                                unsigned char** pixels);
DISP_API i32 diOSRScreen2File(i32 w, i32 h, i32 zoomBefore, i32 withBackground, const char* file);
DISP_API i32 diOSRScreenGrayScale2File(i32 w, i32 h, i32 zoomBefore, i32 withBackground, const char* file);
// area: x min, x max, y min, y max in the view plane; list: items of 12 bytes whose first word
// goes to the host's object callback (entry 27 of LgDspPtrs).
DISP_API i32 diOSRWireObj2Pixels(i32 w, i32 h, const float* area, i32 withBackground, i32 stdView, i32 zoom,
                                 const struct LuList* list, unsigned char** pixels);
DISP_API i32 diOSRWireObj2File(i32 w, i32 h, const float* area, i32 withBackground, i32 stdView, i32 zoom,
                               const struct LuList* list, const char* file);
DISP_API void diOSRTilingBuffer2View(i32 fullW, i32 fullH, i32 tileW, i32 tileH, i32 col, i32 row,
                                     const void* tile, void* image);
// 0 with the top view set up for tiles of the grid; 1 with all four 0 and nothing set up (no
// cleanup due) before the start, after the stop, without a current context or a tiling.
DISP_API i32 diOSRTopGridSetup(i32 w, i32 h, const _Dlimit3& box, i32& tileW, i32& tileH, i32& nx, i32& ny);
DISP_API i32 diOSRTopGridCleanup();
// The height grid of STL/CAM buffers; 1 when the grid cannot be made (no memory, no context,
// a step so small that the grid's sides do not fit an int), else 0.
DISP_API i32 diOSRVBO2TopDepth(double step, i32 n, const i32* handles, i32* gridW, i32* gridH, double* origin,
                               _Dlimit3* limits, float** heights);
DISP_API i32 diOSRHLViewFaceDepth(i32 w, i32 h, const _Dmatrix3* orientation);
DISP_API void diOSRHLModFaceDepth();
DISP_API void diOSRHLTestObj();
DISP_API i32 diOSRSurfOffset();
DISP_API i32 diOSRToolPathRest();
// Points the active view along m, fits it to the last frame's extents, records the depth
// view and clears the depth target to the box's minimum depth; 0.
DISP_API i32 diOSRViewDepth(i32 unused, _Dmatrix3 m);

// ---------------------------------------------------------------------------------------------
// Render-texture echo.

DISP_API extern i32 LgRTEEnable;
DISP_API i32 diRTEchoAvail();
DISP_API i32 diRTEchoActive();
DISP_API void diRTEBaseSaveStart();
DISP_API void diRTEBaseSaveNext(i32 i);
DISP_API void diRTEBaseSaveEnd(i32 unused);
DISP_API void diRTEToolSaveStart();
DISP_API void diRTEToolSaveNext(i32 i);
DISP_API void diRTEToolSaveEnd(i32 unused);
// Deletes the echo targets and clears their texture words.
DISP_API void diRTEchoDel();

// ---------------------------------------------------------------------------------------------
// Drop shadow.

DISP_API i32 diDShadowSave();
DISP_API i32 diDShadowDraw();
DISP_API i32 diDShadowBufferDel();
