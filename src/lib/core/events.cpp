// Screen miscellany: clearing the window comes with the screen functions.
#include "disp/events.h"

i32 diClearScreen(i32) { return 0; }
