// Display configuration: settings read from the "Lu." keys at start-up.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern u8 LgShEdgColor;     // palette number of the edges of shaded faces
DISP_API extern u8 LgEdgeThickness;  // their width

// The background image setting.
struct DbkgdImage {
    char name[256];
    u8 on;
    i32 mode;       // 1 center, 2 tile, 3 stretch, 4 fixed-x, 5 fixed-y
    double size;
};
DISP_API extern DbkgdImage LgBkgdImage;
DISP_API extern i32 LgPrintNoBackground;
