// The OpenGL screen device's matrix, view, attribute and light entries, its line-stipple
// table and the draw-mode, depth-range and letterbox switches.
#pragma once
#include <cstdint>

#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diGLDevLoadViewMatrix();
DISP_API i32 diDevNoop();
DISP_API i32 diGLDevReloadViewMatrix();
DISP_API i32 diGLDevPopMatrices();
DISP_API i32 diGLDevViewSetup();
DISP_API i32 diGLDevSetAttrib(const DwireAt* a);
DISP_API i32 diGLDevSetLight(i32 i, const DlightRec* L);

DISP_API extern uint16_t LnStipplePtrn[16];
DISP_API i32 diRegLstyleDef(u32 index, const char* text);

DISP_API void diDrawModeSet(i32 mode);
DISP_API void diLightingSet(i32 on);
DISP_API void diClipPlaneMode(i32 flag);
// Shows the output image's aspect inside the window.
DISP_API void diImageFrameDisp();
