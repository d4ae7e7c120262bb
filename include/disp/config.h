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

DISP_API extern u8 LgShEdgColor;      // palette number of the edges of shaded faces
DISP_API extern u8 LgEdgeThickness;   // their width
DISP_API extern i32 LgPrintNoBackground;
