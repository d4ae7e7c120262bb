// Display configuration values read at start-up.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgDispHiddenFade;    // transparency percentage of hidden lines and facets
DISP_API extern i32 LgDispHiddenStyle;   // line style of hidden lines
DISP_API extern i32 LgAntiAliasLevel;
// Window-repair mode from "Lu.WindowRepair": 1 drawBkgd, 2 standard, 3 quickFill, 4 dblBuffer.
DISP_API extern i32 LgWindowRepair;
