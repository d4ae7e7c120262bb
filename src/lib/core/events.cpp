// Screen miscellany.
#include "disp/events.h"

// Not built yet: clearing the window (the screen functions).
i32 diClearScreen(i32) { return 0; }
