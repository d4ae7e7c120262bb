// Picking.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diSetPickCenter(const float* c);
