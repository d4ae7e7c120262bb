// Rendering context and GL device state.
#pragma once
#include "disp/api.h"
#include "disp/colors.h"

DISP_API i32 diColorInit(const DcolorTable* table);
// 1 when every display device of the system is remote.
DISP_API i32 diLocalDisplayCheck();
