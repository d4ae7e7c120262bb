// LuDispCfgInit: the "Lu." configuration keys, read in a fixed order.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/config/disp_config.h"
#include "core/disp_err.h"
#include "core/util/saturate.h"
#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "disp/pick.h"
#include "disp/stdviews.h"
#include "disp/sheets.h"
#include "disp/views.h"
#include "norx_core.h"

namespace {

// Numbers stored in integers are truncated towards zero; out-of-range values saturate
// rather than wrap.
i32 truncI32(double v) { return dspTruncI32(v); }

// True when the key was read. The callers use the result to leave a setting alone when its key
// gives no number.
bool num(const char* key, double* v) { return LuConfigVal(key, v) == 0; }

bool whole(const char* key, i32* v) { return LuConfigInt(key, v) == 0; }

// Reads through an i32 because the targets differ in width, and writes only on success, so the
// caller's default survives a missing key.
template <class T>
void yesNo(const char* key, T* out) {
    i32 v = 0;
    if (LuConfigYesOrNo(key, &v) == 0) *out = static_cast<T>(v);
}

void readAperture() {
    static const double kAper[] = {0.0215, 0.0025, 0.01, 0.0215};
    // Slot 0 serves a missing or unknown choice and holds the same aperture as "large"; 1 to 3
    // follow the order of the option list.
    i32 opt = LuConfigOpt("Lu.AperSize", "small,medium,large");
    diSetPickAper(kAper[opt >= 1 && opt <= 3 ? opt : 0]);
}

void readDisplayLevel() {
    double v;
    // A level that is already nonzero wins over the configuration key.
    if (LgDisplayLevelConfig != 0 || !num("Lu.DisplayLevel", &v)) return;
    switch (truncI32(v)) {
        case 1: LgDisplayLevelConfig = 15; break;
        case 2: LgDisplayLevelConfig = 20; break;
        case 3: LgDisplayLevelConfig = 32; break;
        default: LgDisplayLevelConfig = 0; break;
    }
}

void readVisualSwitches() {
    yesNo("Lu.VisDropShadowDisp", &LgVisualEnv.sw[14]);
    yesNo("Lu.VisDecalDisp", &LgVisualEnv.sw[3]);
    yesNo("Lu.VisMaterialDisp", &LgVisualEnv.sw[1]);
    double v;
    // The key counts from 1 and the switch from 0. Passing through a signed byte makes a key of 0
    // become -1, stored as 255, while 1 is stored as 0.
    if (num("Lu.VisPixelLighting", &v)) LgVisualEnv.sw[2] = static_cast<u8>(static_cast<int8_t>(truncI32(v - 1.0)));
}

// An empty string counts as blank too.
bool blank(const char* s) {
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t') return false;
    return true;
}

// Chooses and loads the sheet-size file; false when loading fails.
bool readSheetFile() {
    char cand[kSheetFileNameMax] = "DEF_SHEET";
    // The host's configuration query: 0 lets "Lu.PaperSizes" name the sheet-size file.
    if (LgDspPtrs.dspConfigQuery() == 0) {
        char paper[256];
        LuConfigString("Lu.PaperSizes", sizeof paper, paper);
        LuStrCpy(cand, paper, sizeof cand);
    }
    // A blank name skips the search and a failed search logs 178. In both cases gDispSheetFile
    // keeps its earlier name, and that file is loaded below.
    if (!blank(cand)) {
        // The search buffer holds any found path whole (the search fails rather than cut it).
        if (LuPathFindIn(cand, sizeof cand, "supp", 1))
            LuStrCpy(gDispSheetFile, cand, sizeof gDispSheetFile);
        else
            dspErr(178);
    }
    return diLoadSheetSize(gDispSheetFile) == 0;
}

void readLaterKeys() {
    i32 opt = LuConfigOpt("Lu.HilightMode", "color,texture,edge");
    // LuConfigOpt gives the position in the list from 1, while the mode counts from 0: "texture"
    // is 2 and becomes 1. No match falls back to "color".
    LgHilightMode = opt > 0 ? opt - 1 : 0;

    LgShEdgColor = 0;
    if (LuConfigYes("Lu.UseEdgeColor")) LgShEdgColor = LuConfigColor("Lu.EdgeColor");

    LgDspAnimateView = 0;
    yesNo("Lu.AnimateView", &LgDspAnimateView);

    i32 t;
    // A thickness outside 1 to 4 is replaced by 1, not clamped: 7 gives 1, not 4.
    LgEdgeThickness = whole("Lu.EdgeThickness", &t) && t >= 1 && t <= 4 ? static_cast<u8>(t) : 1;

    LgDispTransIcon = 1;
    yesNo("Lu.CnsTransIcon", &LgDispTransIcon);
    LgDispSketchGrey = 1;
    yesNo("Lu.PrfDispGrey", &LgDispSketchGrey);

    // Here out-of-range values are clamped, so 5 becomes 10 and 5000 becomes 2000.
    if (whole("Lu.Timeout", &t)) diSetMotionTimeout(std::clamp(t, 10, 2000));

    whole("Lu.VCurveNum", &LgVCurveNum);
    whole("Lu.UCurveNum", &LgUCurveNum);
    whole("Lu.DegradeEnable", &LgDispDegradeEnable);
    num("Lu.DegradeTime", &LgDispDegradeTime);
    whole("Lu.TransDefVal", &LgToggleTransVal);
}

}  // namespace

// Returns 1 as soon as the sheet-size file fails to load. Settings read before that point stay
// changed, while window repair, the background and the later keys are not read at all.
i32 LuDispCfgInit(i32 background) {
    double v;
    readAperture();
    if (num("Lu.HiddLineFade", &v)) LgDispHiddenFade = truncI32(v);
    // Configured styles count from 1, stored ones from 0, so 3 is stored as 2. The anti-alias
    // level below follows the same rule.
    if (num("Lu.HiddLineStyle", &v)) LgDispHiddenStyle = truncI32(v - 1.0);
    if (num("Lu.AntiAliasLevel", &v)) LgAntiAliasLevel = truncI32(v - 1.0);
    if (num("Lu.AspectRatio", &v)) gDispAspectRatio = static_cast<float>(v);
    num("Lu.InqRetTol", &LgInqRetTol);
    readDisplayLevel();
    if (num("Lu.DynSensitivity", &v)) LgDynSensitivity = std::clamp(v, 0.1, 4.0);
    yesNo("Lu.AltClipMethod", &LgAltClipMethod);
    yesNo("Lu.ShadeEdgeDisp", &LgShadeEdgeDisp);
    yesNo("Lu.ShadeFaceGhosting", &LgCdOutOfScopeDisp);
    yesNo("Lu.MarkOutOfTargetScope", &LgCdOutOfTargetScope);
    yesNo("Lu.MarkOutOfTargetScopeTrans", &LgCdOutOfTargetScopeTrans);
    yesNo("Lu.SmoothZoom", &LgSmoothZoom);
    readVisualSwitches();

    i32 opt = LuConfigOpt("Lu.ZoomPoint", "center,cursor");
    // No match gives 1, the same as "cursor"; "center" gives 0.
    LgZoomAtCursor = opt > 0 ? opt - 1 : 1;

    i32 q;
    if (whole("Lu.WireImgQuality", &q)) LgWireImgQuality = std::clamp(q, 0, 10);

    if (!readSheetFile()) return 1;

    opt = LuConfigOpt("Lu.WindowRepair", "drawBkgd,standard,quickFill,dblBuffer");
    // Unlike the zoom point, this keeps the position counted from 1, and no match leaves the
    // current value.
    if (opt > 0) gDispWindowRepair = opt;

    if (background) LuDispBgInit(1);
    readLaterKeys();
    return 0;
}
