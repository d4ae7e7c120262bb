// Defaults of the exported display globals and of the current display state.
#include <cstring>

#include "core/attrib/colors.h"
#include "core/startup/module_internal.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/echo.h"
#include "disp/glcontext.h"
#include "disp/globals.h"
#include "disp/lstyle.h"
#include "disp/module.h"
#include "disp/plot.h"

void dspFillByteTable(u8* table) {
    // Ranges of 18 entries (19 for the first) from 15 down to 1.
    static const u8 kValues[10] = {15, 12, 10, 9, 8, 6, 5, 4, 2, 1};
    table[0] = kValues[0];
    // Entries 1 to 18 take 15, and entry 19 is the first 12. The index stays below 10 only while
    // kByteTableSize is at most 181.
    for (int i = 1; i < kByteTableSize; ++i) table[i] = kValues[(i - 1) / 18];
}

// Resets the globals in memory first, then runs the named steps, which a hook can suppress one by
// one. A suppressed step does not turn into an error: the result is 0 on each path.
i32 LuDispGlobal() {
    LgIdentMat = _Dmatrix3{1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    LgEnvDsp = dspBuiltInColors();
    LgPlotParam = DplotParam{};
    std::memset(LgPlotArea, 0, sizeof LgPlotArea);
    LgPlotView = DviewRec{};
    LgPlotView2 = DviewRec{};
    LgVisualEnv = diVisualEnvDefaults();
    LgVisualDbgEnv = diVisualDbgEnvDefaults();
    std::memset(LgDspPixelData, 0, sizeof LgDspPixelData);
    LgBkgdImage = DbkgdImage{};
    LgBkgdImage.mode = 1;

    if (!dspStepHooked("diSetAppDefaults")) diSetAppDefaults();
    // Without the configuration the library runs on without the steps that follow it.
    if (dspStepHooked("LuDispCfgInit") || LuDispCfgInit(1) != 0) return 0;
    if (!dspStepHooked("diColorInit")) diColorInit(&LgEnvDsp);
    if (!dspStepHooked("diLoadPmark")) diLoadPmark("DEF_MARKER");
    Lg3DRotationCenter[0] = Lg3DRotationCenter[1] = Lg3DRotationCenter[2] = 0.0f;
    if (!dspStepHooked("diSetDspDev")) diSetDspDev(kDspDevScreen);
    // Fills the table of the current environment; environments created later take their copy from
    // the default one.
    dspFillByteTable(QmDispPubVars::get()->byteTable);
    if (!dspStepHooked("diLoadLstyle")) diLoadLstyle("DEF_STYLE");
    if (!dspStepHooked("diEchoInitList")) diEchoInitList();
    return 0;
}

// A lighter reset than LuDispGlobal: colours, plot data and configuration are not touched. The
// host words are cleared in the current environment alone.
void LuDispGlobalRepeat() {
    LgVisualEnv = diVisualEnvDefaults();
    LgVisualDbgEnv = diVisualDbgEnvDefaults();
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->frame.hostWord = 0;
    std::memset(pv->hostWords, 0, sizeof pv->hostWords);
}
