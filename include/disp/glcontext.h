// Rendering context and small GL entries.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diFlush();
