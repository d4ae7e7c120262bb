// Output modules: plots, printing and image export.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Nonzero while printing or a plot renders.
DISP_API extern i32 LgPrintActive;

DISP_API i32 diFBOAvail();
DISP_API i32 diDShadowSave();
