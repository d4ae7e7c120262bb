// The frame cycle.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diDrawEachVu();
DISP_API i32 diDrawActVuNoDblBuff();
