// Exported off-screen entries that have nothing to do.
#include "disp/offscreen.h"

i32 diOSRSurfOffset() { return 0; }
i32 diOSRToolPathRest() { return 0; }
