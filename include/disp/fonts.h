// Fonts and text.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Text in the system pixel font at an object-space anchor.
DISP_API i32 diDrawSysText(const _Dpt3f* anchor, i32 align, const char* text);

DISP_API extern i32 LgDefaultFontSize;
// Draws a multi-line text at a position of the current view's text projection.
DISP_API i32 glFontDispStr(const char* font, i32 size, const char* text, float x, float y, float z);
// The box of one UTF-16 line: lower x, y, z, upper x, y, z.
DISP_API i32 glFontBBox(const char* font, i32 size, const char16_t* line, float* box);
