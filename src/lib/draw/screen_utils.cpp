// Screen-space drawing utilities.
#include "disp/fonts.h"

i32 LgDefaultFontSize = 14;

// Not built yet: system-font text at an object-space anchor (the screen-space text utilities).
i32 diDrawSysText(const _Dpt3f*, i32, const char*) { return 0; }
