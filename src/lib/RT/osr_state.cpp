// What off-screen rendering saved of the window; nothing is saved until it runs.
#include "disp/output.h"

i32 diOSRSavedWidth() { return 0; }
i32 diOSRSavedHeight() { return 0; }

// The drop shadow is captured by the off-screen renderer; without it there is nothing to save.
i32 diDShadowSave() { return 0; }
