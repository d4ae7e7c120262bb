// GL device set-up.
#pragma once
#include "disp/api.h"

// Shows the output image's aspect inside the window.
DISP_API void diImageFrameDisp();
