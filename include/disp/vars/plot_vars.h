// Display-state words the plot devices read and save.
#pragma once
#include "disp/types.h"

struct DspPlotVars {
    float lineScale = 1.0f;   // line scale; each plot device replaces it while its file is open
    i32 thinLineMode = 0;     // 1 with thinLineKeep 0: lines are drawn one unit wide
    i32 thinLineKeep = 0;
    u8 bgAltFlag = 0;         // the second background colour is the background
};
