// Echo graphics: the aperture box, the cross-hair, the rubber rectangle, and the echo list
// through which the host's own echoes are taken off the screen and put back.
#pragma once
#include "disp/api.h"
#include "disp/types.h"
#include "disp/vars/echo_graphics_vars.h"

// Attribute records of the library's echoes (aperture, cross-hair, sheet frame, border band)
// and of the rubber rectangle.
DISP_API i32 diEchoSetAttrib(const DwireAt* rec);
DISP_API i32 diEchoGetAttrib(DwireAt* out);
DISP_API i32 diRectSetAttrib(const DwireAt* rec);
DISP_API i32 diRectGetAttrib(DwireAt* out);

// Drawing in device pixels; points are float pairs (x right, y down).
DISP_API i32 diAper(const float* centre);
DISP_API i32 diCross(const float* p);
DISP_API i32 diCrossExpt(const float* p);
DISP_API i32 diRect(const float* c1, const float* c2);

// The echo list.
DISP_API i32 diEchoInitList();
DISP_API i32 diEchoLog(DechoFn erase, DechoFn redraw, i32* slot);
DISP_API i32 diEchoRm(u32 slot);
DISP_API i32 diEchoOff();
DISP_API i32 diEchoResume();
DISP_API i32 diEchoEnd(u32 slot);
DISP_API i32 diEchoDisable();
DISP_API i32 diEchoEnable();
