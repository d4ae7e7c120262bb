// What off-screen rendering saved of the window.
#include "disp/output.h"

// Not built yet: off-screen rendering, which saves the window size; nothing is saved.
i32 diOSRSavedWidth() { return 0; }
i32 diOSRSavedHeight() { return 0; }

// Not built yet: the drop shadow, captured by the off-screen renderer; nothing to save.
i32 diDShadowSave() { return 0; }
