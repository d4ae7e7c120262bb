// Display utilities.
#pragma once
#include "disp/api.h"

// Rebuilds the off-screen culling planes from the view pipe.
DISP_API void diDispSkipOffScreenSetup();
#include "disp/types.h"
DISP_API _Dlimit3* diDispLimitsInit(_Dlimit3* lim);
