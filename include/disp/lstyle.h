// Line styles and pattern markers read from the support files.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diLoadLstyle(const char* name);
DISP_API i32 diLoadPmark(const char* name);
// Frees every pattern marker; a second call does nothing. 0.
DISP_API i32 diFreePmark();
