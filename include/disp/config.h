// Display configuration: the "Lu." keys read at start-up, the background settings and the
// globals they fill.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The background image setting.
struct DbkgdImage {
    char path[256];
    u8 on;
    i32 mode;        // 1 center, 2 tile, 3 stretch, 4 fixed x, 5 fixed y
    double size;
};

// The background record exchanged with the host.
struct DbkgdRec {
    u8 valid;
    u8 flags;        // bit 0 gradient on, bit 1 image on
    _Dcolor window;
    _Dcolor sw, se, ne, nw;
    int8_t mode;
    double size;
    char path[256];
};

enum : u8 { kBkgdGradient = 0x01, kBkgdImage = 0x02 };

DISP_API extern DbkgdImage LgBkgdImage;

DISP_API extern i32 LgDispHiddenFade;
DISP_API extern i32 LgDispHiddenStyle;
DISP_API extern i32 LgAntiAliasLevel;
DISP_API extern double LgInqRetTol;
DISP_API extern double LgDynSensitivity;
DISP_API extern i32 LgShadeEdgeDisp;
DISP_API extern i32 LgCdOutOfScopeDisp;
DISP_API extern u8 LgCdOutOfTargetScope;
DISP_API extern u8 LgCdOutOfTargetScopeTrans;
DISP_API extern i32 LgSmoothZoom;
DISP_API extern i32 LgZoomAtCursor;
DISP_API extern i32 LgWireImgQuality;   // 0 to 10; 0 forbids arc steps below one degree
DISP_API extern i32 LgHilightMode;
DISP_API extern u8 LgShEdgColor;
DISP_API extern u8 LgEdgeThickness;
DISP_API extern i32 LgDispTransIcon;
DISP_API extern i32 LgDispSketchGrey;
DISP_API extern i32 LgVCurveNum;
DISP_API extern i32 LgUCurveNum;
DISP_API extern i32 LgDispDegradeEnable;
DISP_API extern double LgDispDegradeTime;
DISP_API extern i32 LgToggleTransVal;

// Reads the configuration keys; the background keys only when background is nonzero.
// 0, or 1 when the sheet-size file cannot be loaded.
DISP_API i32 LuDispCfgInit(i32 background);
DISP_API i32 LuDispBgInit(i32 read);
// Fills the record from the background settings; returns the image mode.
DISP_API i32 LuDispBgGet(DbkgdRec* rec);
DISP_API void LuDispBgSet(const DbkgdRec* rec);
// The inquiry tolerance; places (when given) receives its number of decimal places.
DISP_API double diGetInqRetTol(i32* places);

DISP_API extern i32 LgPrintNoBackground;   // plots and prints leave the background white
