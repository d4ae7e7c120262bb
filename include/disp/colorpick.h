// Colour-ID picking: objects drawn in flat colours that encode their 24-bit ids into an
// off-screen layer, then asked for by rectangle or by nearness. Layer rows count from the
// bottom (as GL stores them); white (0xFFFFFF) means no object.
//
// Every entry that reaches GL (all but the end, colour, rectangle and delete calls) answers 1
// with one log line before the start, after the stop and without a current context. Layer
// sizes run from 1 to the context's largest texture side; others are refused with 1 and one
// line.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Makes (or keeps) the layer set for width x height with at least count layers and makes
// layer current; 0, or 1.
DISP_API i32 diColorPickBufferInit(i32 width, i32 height, i32 count, i32 layer);
DISP_API i32 diColorPickMakeCurLayer(i32 layer);
// Starts a pick pass on layer (window-sized, cleared to white); 0, or 1 (no frame buffers, or a
// window no layer can cover).
DISP_API i32 diColorPickStart(i32 layer);
// The GL colour and face attributes for an object id; 1 for a layer beyond the count.
DISP_API i32 diColorPickSetID(i32 layer, u32 id);
DISP_API i32 diColorPickEnd();
DISP_API i32 diColorPickGetColor(u32 id, u8* rgb);
DISP_API i32 diColorPickGetCurLayerRect(i32 layer, i32* width, i32* height);
// Ids in a rectangle around (x, y), in scan order (adjacent repeats once); the list from
// LuMemAlloc belongs to the caller. 0, or 1.
DISP_API i32 diColorPickInqPickedIDs(i32 x, i32 y, i32 width, i32 height, i32 layer, i32* count, u32** ids);
// The id nearest to (x, y) within the rectangle (at most one).
DISP_API i32 diColorPickInqClosestPickedIDs(i32 x, i32 y, i32 width, i32 height, i32 layer, i32* count,
                                            u32** ids);
// Delete the layer set; the first also forgets the layer and the size.
DISP_API void diColorPickBufferDel();
DISP_API void diColorPickFreeAllLayers();
