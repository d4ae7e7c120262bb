// View camera operations.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Clears the current view with the window background.
DISP_API i32 diClearActVu();
