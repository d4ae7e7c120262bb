// Vertex buffers and the fixed-function face material.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void ddSetAt_Face();
// Standard mesh id of arrows; 0 until vertex buffers are on.
DISP_API extern i32 LgVBOID_Arrow_Standard;
