// Window and view records: viewports, scales, selection and visibility of the twelve views.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diInitVuWin(DwinRec* win, i32 i, double size);
DISP_API i32 diSetVuPortWin(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax);
DISP_API i32 diSetVuConvWin(DwinRec* win, i32 i);
DISP_API i32 diSetVuConv(DviewRec* vu);

// Recomputes the pixel rectangles of all twelve views from their stored fractions.
DISP_API i32 diResetVuPort();
