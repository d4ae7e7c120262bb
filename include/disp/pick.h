// Picking and pick tests.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Box check of an object-space box given by two opposite corners: 1 wholly outside the
// view or pick area, -1 wholly inside, 0 otherwise.
DISP_API i32 diBoxCheck(const float* lo, const float* hi);
