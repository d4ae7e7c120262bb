/*
 * Overwrites process-wide display state in one pass so that one test's leftovers do not reach the
 * next; LgDisplayLevel and LgVBODisp are not assigned here, so ScreenGl sets them after the call.
 */
#include "reset_globals.h"

#include "core/attrib/colors.h"
#include "core/attrib/lights_init.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/frame.h"
#include "disp/gllevel.h"
#include "disp/output.h"
#include "disp/plot.h"
#include "gl/context/gl_dev_state.h"
#include "gl/screen/gl_dev_setup.h"
#include "norx_core.h"

extern i32 gDispErrId;

namespace disptest {

void resetGlobals() {
    // A nonzero id marks the texts as loaded, so later calls skip this.
    if (!gDispErrId) LuErrLoadFile("Disp.ALERT", &gDispErrId);
    QmDispPubVars::get()->appInit();
    QmDispPriVars::get()->appInit();
    LgEnvDsp = dspBuiltInColors();
    LgColorEnv = dspBuiltInColors();
    LgDspPtrs = DspPtrs{};
    LgDspUtil = {};
    LgDspSetup = {};
    LgEscapeFlag = 0;
    LgSkipPushEscaper = 0;
    LgCdDisplay = 1;
    LgPrintActive = 0;
    LgPlotParam = DplotParam{};
    for (float& v : LgPlotArea) v = 0;
    // These lines assign four fields singly, leaving the struct's other fields alone.
    diGLDevState().matFrozen = 0;
    diGLDevState().transMode = 0;
    diGLDevState().backFaces = 0;
    diGLDevState().logicOp = 0;
    dspEyeLiteTmpReset();
    dspGLAttribCacheReset();
    dspGLLightStateReset();
}

}  // namespace disptest
