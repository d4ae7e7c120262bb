// Vertex buffers and the fixed-function face material.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void ddSetAt_Face();
