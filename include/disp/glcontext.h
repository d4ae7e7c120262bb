// Rendering context and the GL device state.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern char* LgGLVendor;

DISP_API i32 diFlushLog();
