// Display configuration values read at start-up.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgDispHiddenFade;    // transparency percentage of hidden lines and facets
DISP_API extern i32 LgDispHiddenStyle;   // line style of hidden lines
DISP_API extern i32 LgAntiAliasLevel;
// The background image setting.
struct DbkgdImage {
    char path[256];
    u8 on;
    i32 mode;      // 1 center, 2 tile, 3 stretch, 4 fixed x, 5 fixed y
    double size;
};
DISP_API extern DbkgdImage LgBkgdImage;
// Window-repair mode from "Lu.WindowRepair": 1 drawBkgd, 2 standard, 3 quickFill, 4 dblBuffer.
DISP_API extern i32 LgWindowRepair;
