// GL level and capabilities.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgDisplayLevel;
DISP_API extern i32 LgGeomShdrEnable;
