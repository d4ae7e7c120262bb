// What the display core uses of off-screen rendering and output.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diFBOAvail();
DISP_API i32 diDShadowSave();
