// Display utilities.
#pragma once
#include "disp/api.h"

// Rebuilds the off-screen culling planes from the view pipe.
DISP_API void diDispSkipOffScreenSetup();
