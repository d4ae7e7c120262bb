// Print and plot switches read by the display.
#include "disp/config.h"
#include "disp/output.h"

i32 LgPrintActive = 0;
i32 LgPrintNoBackground = 0;
