// Exported display globals.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API extern _Dmatrix3 LgIdentMat;
DISP_API extern i32 LgAltClipMethod;
DISP_API extern i32 LgPrintActive;
