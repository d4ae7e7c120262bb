// Start and stop of the display library.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 LuDispErrID();
DISP_API i32 LuDispMsgID();
