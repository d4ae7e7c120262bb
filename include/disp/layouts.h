// Viewport layouts, view borders and activation of the view under a device point.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diVportTypeSet(i32 type);
DISP_API i32 diVportBorderSet(DwinRec* win);
DISP_API i32 diVportWorkSet(i32 k);
DISP_API i32 diPntVuAct(const float* p);
