// Window and view records: viewports, scales, selection and visibility of the twelve views.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diInitVuWin(DwinRec* win, i32 i, double size);
DISP_API i32 diSetVuPortWin(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax);
DISP_API i32 diSetVuConvWin(DwinRec* win, i32 i);
DISP_API i32 diSetVuConv(DviewRec* vu);
DISP_API i32 diPntInVu(const float* p);
DISP_API i32 diPntInVu2(i32 i, const float* p);
DISP_API i32 diSetVuPort(i32 i, double xmin, double ymin, double xmax, double ymax);
DISP_API i32 diSetVuExt(double e);
DISP_API i32 diSetVuMat(const _Dmatrix3* m);
DISP_API i32 diSetVu(i32 i);
DISP_API i32 diUpdVu();
DISP_API i32 diViewPush(i32 i);
