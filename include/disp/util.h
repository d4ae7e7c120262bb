// Display utilities.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API _Dlimit3* diDispLimitsInit(_Dlimit3* lim);
