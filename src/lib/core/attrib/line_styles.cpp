// Line styles and pattern markers from the support files.
#include "disp/lstyle.h"

// Not built yet: reading the line-style and pattern-marker files; the screen keeps continuous
// lines and no pattern markers, so there is nothing to load or free.
DpMark LgDpMark[kPmarkCount] = {};

i32 diLoadLstyle(const char*) { return 0; }
i32 diLoadPmark(const char*) { return 0; }
i32 diFreePmark() { return 0; }
