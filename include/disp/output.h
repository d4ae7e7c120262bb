// Start and stop of the output modules, and what the display core uses of off-screen
// rendering and image handling.
#pragma once
#include "disp/api.h"
#include "disp/types.h"
#include "disp/image.h"
#include "disp/offscreen.h"

// Each start loads the module's alert and message files; 0, or 1 when either load or the
// module's set-up fails. The arguments are not read.
DISP_API i32 LuHpglInit(i32 a, i32 b);
DISP_API i32 LuEpsInit(i32 a, i32 b);
DISP_API i32 LuPclInit(i32 a, i32 b);
DISP_API i32 LuEmfInit(i32 a, i32 b);
DISP_API i32 LuImgInit(i32 a, i32 b);
DISP_API i32 LuHpglExit();
DISP_API i32 LuEpsExit();
DISP_API i32 LuPclExit();
DISP_API i32 LuEmfExit();
// Shows the pending error messages and frees the image module's message texts.
DISP_API i32 LuImgExit();

DISP_API i32 LuHpglMsgID();
DISP_API i32 LuHpglErrID();
DISP_API i32 LuEpsMsgID();
DISP_API i32 LuEpsErrID();
DISP_API i32 LuPclMsgID();
DISP_API i32 LuPclErrID();
DISP_API i32 LuEmfMsgID();
DISP_API i32 LuEmfErrID();
DISP_API i32 LuImgMsgID();
DISP_API i32 LuImgErrID();
DISP_API i32 LuImgGlobal();
DISP_API i32 LuPclGlobal();

// Nonzero while printing or a plot renders.
DISP_API extern i32 LgPrintActive;
