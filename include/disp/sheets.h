// Drawing sheets: the sheet-size table.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diLoadSheetSize(const char* fileName);
// The drawing scale of the plot writers: 1.0. Always 0.
DISP_API i32 diGetDwgScale(double* scale);
