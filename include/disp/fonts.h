// Fonts and text on the OpenGL screen. Lines are UTF-16; font names are installed face names
// or one of the two system font names below.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Text in the system pixel font at an object-space anchor.
DISP_API i32 diDrawSysText(const _Dpt3f* anchor, i32 align, const char* text);
#define DISP_SYSTEM_FONT "$$%SYSTEM_DefAULt_fOnT%$$"
#define DISP_SYSTEM_PIX_FONT "$$%SYSTEM_PIX_DefAULt_fOnT%$$"

DISP_EXTERN_C DISP_API i32 glFontDispStr(const char* font, i32 size, const char* text, float x, float y, float z);
DISP_EXTERN_C DISP_API i32 glFontDispScreenStr(const char* font, i32 size, const char* text, float x, float y,
                                               float z);
DISP_EXTERN_C DISP_API void glFontRenderLines(const char* font, i32 size, i32 count, const char16_t* const* lines,
                                              float x, float y);
DISP_EXTERN_C DISP_API float glFontLineHeight(const char* font, i32 size);
// box: lower x, y, z, upper x, y, z.
DISP_EXTERN_C DISP_API void glFontBBox(const char* font, i32 size, const char16_t* line, float box[6]);
DISP_EXTERN_C DISP_API float glFontGetAdvance(const char* font, i32 size, const char* text);
DISP_EXTERN_C DISP_API void glFontDPI(i32 dpi);
DISP_EXTERN_C DISP_API i32 glFontDPIGet();
DISP_EXTERN_C DISP_API void glFontClear();
DISP_EXTERN_C DISP_API void glDrawFree();

// The TrueType file (or collection) behind a font name, in a LuMemAlloc buffer the caller owns;
// length 0 and no data when it cannot be had. kind is always 0.
DISP_API void diSysFontData(const char* font, i32* kind, i32* length, u8** data);
DISP_API bool diOSVersionAtLeast(uint16_t major, uint16_t minor, uint16_t spMajor);

DISP_API extern i32 LgDefaultFontSize;
