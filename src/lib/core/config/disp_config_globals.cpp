// Exported globals of the display configuration, with the values they hold before it is read.
#include <cmath>

#include "core/config/disp_config.h"
#include "disp/config.h"

DbkgdImage LgBkgdImage = {"", 0, 1, 0.0};

i32 LgDispHiddenFade = 0;
i32 LgDispHiddenStyle = 0;
i32 LgAntiAliasLevel = 0;
double LgInqRetTol = 1e-5;
double LgDynSensitivity = 0.0;
i32 LgShadeEdgeDisp = 1;
i32 LgCdOutOfScopeDisp = 1;
u8 LgCdOutOfTargetScope = 1;
u8 LgCdOutOfTargetScopeTrans = 1;
i32 LgSmoothZoom = 1;
i32 LgZoomAtCursor = 0;
i32 LgWireImgQuality = 10;
i32 LgHilightMode = 0;
u8 LgShEdgColor = 0;
u8 LgEdgeThickness = 0;
i32 LgDispTransIcon = 1;
i32 LgDispSketchGrey = 1;
i32 LgVCurveNum = 1;
i32 LgUCurveNum = 1;
i32 LgDispDegradeEnable = 2;
double LgDispDegradeTime = 0.2;
i32 LgToggleTransVal = 80;

float gDispAspectRatio = 0.76f;
i32 gDispWindowRepair = 3;
char gDispSheetFile[kSheetFileNameMax] = "DEF_SHEET";

double diGetInqRetTol(i32* places) {
    if (places) {
        // A tolerance of 0 (or not a number) never reaches the threshold: it has no places.
        double v = std::fabs(LgInqRetTol);
        i32 n = 0;
        if (v > 0.0 && std::isfinite(v))
            while (v < 0.999999999999) {
                v *= 10.0;
                ++n;
            }
        *places = n;
    }
    return LgInqRetTol;
}
