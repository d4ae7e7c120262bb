// The GL device state of the OpenGL layer: one record for the library, beside the
// display environments, and the texture-context id of a rendering context.
#pragma once

#include "disp/glcontext.h"
#include "disp/types.h"
#include "platform/types.h"

struct DglDevState {
    HDC dc = nullptr;          // the drawing window's device context
    i32 width = 0;
    i32 height = 0;
    u8 matFrozen = 0;          // the model-view matrix of the view entry is still valid
    u8 zbuffer = 0;            // 0, 1, 3, 5 or 7
    u8 backDraw = 0;           // drawing goes to the back buffer
    u8 swapParity = 0;
    u8 transMode = 0;          // last diTransModeSet / diHiddenModeSet value
    u8 logicOp = 0;            // 0 none, 1 GL_EXT_blend_logic_op, 2 colour logic operations
    u8 backFaces = 0;
    u8 bufRegion = 0;
    HGLRC ctx = nullptr;       // the context this library draws with
};

extern DglDevState gGLDev;
inline DglDevState& diGLDevState() { return gGLDev; }

// The texture-context id of a rendering context.
u32 diGLContextId(HGLRC ctx);
