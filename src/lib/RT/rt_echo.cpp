// Render-texture echo targets held in the display variables.
#include "disp/QmDispVars.h"
#include "disp/output.h"

void diRTEchoDel() { QmDispPriVars::releaseEchoTargets(nullptr); }
