// Section caps and the section clip planes.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern i32 LgActClipPln;
DISP_API void diSectStart();
DISP_API i32 diSectPlaneId(i32 k, i32* id);
DISP_API void diClipPlnEqUpd(i32 plane);
