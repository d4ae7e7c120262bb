// The frame cycle: redraws around the host's scene-drawing callback.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

struct LuTimeval;

// Redraw entries. Each answers the scene callback's result, or 0 when the frame was refused
// (redraw suspended, display off, or a frame already running, which raises LgEscapeFlag).
DISP_API i32 diDrawWorld();
DISP_API i32 diDrawEachVu();
DISP_API i32 diDrawActVuNoDblBuff();
DISP_API i32 diRedrawActVuNoWidget();
DISP_API i32 diRedrawActVuDblBuff(i32 unused);

// 0 suspends redraws, nonzero resumes; suspensions nest.
DISP_API void LuRedrawState(i32 resume);
// True while redraw is not suspended.
DISP_API bool LuRedrawStateGet();

// The phases of one frame; the time record lives on the caller's stack from begin to end.
DISP_API void diFrameBegin(LuTimeval* t);
DISP_API i32 diFrameDraw(i32 unused);
DISP_API void diFrameEnd(const LuTimeval* t);

// Level-of-detail factor for entity code: 0.25, 0.5 or 1.0 by how long the frame has run.
DISP_API double diDrawTimeFact();

DISP_API i32 diDrawVuBorder(i32 view, i32 drawMode);
DISP_API i32 diDrawAllBorders();

// Debug texts of the frame-timing switch.
DISP_API void diDrawFpsInfo(double fps);
DISP_API void diDrawFrustumInfo();

// 0: frames only clear the window.
DISP_API extern i32 LgCdDisplay;
