// Vertex buffers.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Standard mesh id of arrows; 0 until vertex buffers are on.
DISP_API extern i32 LgVBOID_Arrow_Standard;
