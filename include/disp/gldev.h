// GL device view, matrix, attribute and light set-up: the screen's first eight slots.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diGLDevLoadViewMatrix();
DISP_API i32 diDevNoop();
DISP_API i32 diGLDevReloadViewMatrix();
DISP_API i32 diGLDevPopMatrices();
DISP_API i32 diGLDevViewSetup();
DISP_API i32 diGLDevSetAttrib(const DwireAt* at);
DISP_API i32 diGLDevSetLight(i32 index, const DlightRec* light);
// The wire colour the attribute entry last set (three bytes).
DISP_API void diGLDevWireColor(u8* rgb);
