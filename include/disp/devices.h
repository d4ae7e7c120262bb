// Devices and drawing spaces: what fills the device table and the entity table.
#pragma once
#include "disp/api.h"
#include "disp/tables.h"

DISP_API i32 diInqDevSpace(i32* spaces);

// Motion timeout the host reads; set through diSetMotionTimeout.
DISP_API extern i32 LgDmotionTimeout;
DISP_API i32 diSetMotionTimeout(i32 t);
