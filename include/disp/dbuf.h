// Double buffering: drawing into the back or the front buffer, the window's buffer mode, the
// draw buffer and the window repaint.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diDblBufferEcho(i32 on);
DISP_API i32 diDblBufferSwap(i32 force);
DISP_API i32 diDblBufferSet(i32 mode);
DISP_API i32 diDblBufferSwitch(i32 on, i32 hint, i32 x, i32 y, i32 w, i32 h);
DISP_API i32 diSwapHintRect(i32 hint, i32 x, i32 y, i32 w, i32 h);
DISP_API i32 diDrawBufferSet(i32 which);
DISP_API i32* diDrawBufferGet(i32* out);

// rect: four floats x0, x1, y0, y1 in device pixels, or null for the whole window.
DISP_API i32 diWinRepaint(const float* rect);
DISP_API i32 diWinRedraw(const float* rect);
DISP_API i32 diDblBufferRestore(const float* rect);
DISP_API i32 diDblBufferModeChange(i32 on);

DISP_API i32 diFBOEchoStatus();
DISP_API i32 diAltBufferEnabled();

// Frees the nesting list of diDblBufferSwitch (part of the GL strings' release).
DISP_API void diDblBufferNestFree();
