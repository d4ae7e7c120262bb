// Devices and drawing spaces: what fills the device table and the entity table.
#pragma once
#include "disp/api.h"
#include "disp/tables.h"

DISP_API i32 diInqDevSpace(i32* spaces);

// Selects the current device; 1 when the code is refused.
DISP_API i32 diSetDspDev(i32 code);
// Fills the entity table with the set of a draw space.
DISP_API i32 diSetDspSpace(i32 space);
