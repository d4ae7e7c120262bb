// Devices and drawing spaces: what fills the device table and the entity table.
#pragma once
#include "disp/api.h"
#include "disp/tables.h"

DISP_API i32 diInqDevSpace(i32* spaces);

// Selects the output device by code and runs its installer; 0, or 1 when refused.
DISP_API i32 diSetDspDev(i32 code);
