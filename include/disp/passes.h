// Drawing-pass presets and the switches they share.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diMultiSample(i32 on);
DISP_API void diAltClipPlaneTmp(i32 on);
