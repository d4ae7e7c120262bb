// Drawing sheets: the sheet-size table.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diLoadSheetSize(const char* fileName);
