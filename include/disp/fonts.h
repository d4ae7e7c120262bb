// Fonts and text.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Text in the system pixel font at an object-space anchor.
DISP_API i32 diDrawSysText(const _Dpt3f* anchor, i32 align, const char* text);
