// GL level and capabilities.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Bound on the GL level (15, 20 or 32); 0 for none.
DISP_API extern i32 LgDisplayLevelConfig;
