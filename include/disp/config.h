// Display configuration read at start-up.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The background image setting.
struct DbkgdImage {
    char path[256];
    u8 on;
    i32 mode;      // 1 center, 2 tile, 3 stretch, 4 fixed x, 5 fixed y
    double size;
};
DISP_API extern DbkgdImage LgBkgdImage;

// Reads the "Lu." keys; the background keys too when background is nonzero. 0, or 1 when
// the sheet-size file cannot be loaded.
DISP_API i32 LuDispCfgInit(i32 background);
