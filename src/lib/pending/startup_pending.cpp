// Least behaviour of functions and data that other areas own, as the start-up relies on
// it. Each definition is weak: the owner's replaces it.
#include <cstring>

#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "disp/passes.h"
#include "disp/views.h"

#define DISP_PENDING __attribute__((weak))

DISP_PENDING DcolorTable LgEnvDsp = {};
DISP_PENDING DcolorTable LgColorEnv = {};
DISP_PENDING DbkgdImage LgBkgdImage = {};

DISP_PENDING void diColorTableDefaults(DcolorTable* table) {
    std::memset(table, 0, sizeof *table);
    table->paletteCount = 16;
}
DISP_PENDING void diSetAppDefaults() {}
DISP_PENDING i32 LuDispCfgInit(i32) { return 0; }
DISP_PENDING i32 diSetDspDev(i32) { return 0; }
DISP_PENDING i32 diEchoSetAttrib(const DwireAt*) { return 0; }
DISP_PENDING i32 diEchoInitList() { return 0; }
DISP_PENDING void glFontClear() {}
DISP_PENDING void glDrawFree() {}
DISP_PENDING void drTriStrip3BufFree() {}
DISP_PENDING void drTriStrip3BufsFree() {}
DISP_PENDING i32 diResetVuPort() { return 0; }
DISP_PENDING void diMultiSample(i32) {}
DISP_PENDING void diAltClipPlaneTmp(i32) {}
