// Render-texture echo targets held in the display variables.
#include "disp/QmDispVars.h"
#include "disp/output.h"

void diRTEchoDel() { QmDispPriVars::releaseEchoTargets(nullptr); }

// Not built yet: the render-texture echo; until it is, shaders link the echo's null module.
i32 diRTEchoAvail() { return 0; }

// Not built yet: the render-texture echo; it never draws.
i32 diRTEchoActive() { return 0; }
