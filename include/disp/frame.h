// Frame cycle.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diDrawVuBorder(i32 view, i32 mode);
DISP_API i32 diDrawAllBorders();
