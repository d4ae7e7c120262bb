// Start and stop of the display library and of its OpenGL module.
#pragma once
#include "disp/api.h"
#include "disp/types.h"
#include "platform/types.h"

// Starts the library on the window whose device context *dc is, or on a hidden probe
// window when dc is null. The first argument is not read. 0 started, 1 failed.
DISP_API i32 LuDispInit(i32 unused, HDC* dc);
// Stops the library; 1 when one of the output modules failed to stop.
DISP_API i32 LuDispExit();
// Defaults of the exported globals and of the current display state; always 0.
DISP_API i32 LuDispGlobal();
// Puts the visual switches back to their defaults and clears the host words.
DISP_API void LuDispGlobalRepeat();
// Opens the GL device on *dc (a probe context for null) with the screen size; 0 or 1.
DISP_API i32 diStartUp(HDC* dc, i32 width, i32 height);
// 0, or 1 when the GL strings could not be freed.
DISP_API i32 diShutDown();

DISP_API i32 LuDispErrID();
DISP_API i32 LuDispMsgID();

// The OpenGL module: its message files and the GL-window module's.
DISP_API i32 LuGlInit(i32 a, i32 b);
DISP_API i32 LuGlwInit(i32 a, i32 b);
DISP_API i32 LuGlMsgID();
DISP_API i32 LuGlErrID();
DISP_API i32 LuGlGlobal();
