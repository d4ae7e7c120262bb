// Window and view records: viewports, scales, selection and visibility of the twelve views,
// and each view's history of saved records.
//
// Functions taking a view index refuse one outside 0 to 11 with error 102 and result 1;
// where noted, -1 names the active view.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// The same operations on a given window record, for use while the display state is built:
// no device entry, border or host notification.
DISP_API i32 diInitVuWin(DwinRec* win, i32 i, double size);
DISP_API i32 diSetVuPortWin(DwinRec* win, i32 i, double xmin, double ymin, double xmax, double ymax);
DISP_API i32 diSetVuConvWin(DwinRec* win, i32 i);

// Placing viewports. Fractions of the window, y downwards; bad fractions log error 103.
DISP_API i32 diSetVuPort(i32 i, double xmin, double ymin, double xmax, double ymax);
DISP_API i32 diResetVuPort();
// Places and sizes the window record, places the views again and tells the host the new
// size (application function 3). Always 0.
DISP_API i32 diWinResize(i32 x, i32 y, i32 width, i32 height);
DISP_API i32 diSetVuScale(i32 i);
DISP_API i32 diSetVuConv(DviewRec* vu);
DISP_API i32 diSetVuExt(double e);

// Creating, copying and comparing records.
DISP_API i32 diInitVu(i32 i, double size);
DISP_API i32 diViewCopy(DviewRec* dst, const DviewRec* src);
DISP_API i32 diSetVuDef(i32 i, const DviewRec* rec);
DISP_API i32 diInqVuDef(i32 i, DviewRec* rec);
DISP_API i32 diSetVuParam(i32 i, const DviewRec* rec);
DISP_API i32 diModVu(i32 i, i32 notify, const DviewRec* rec);
DISP_API i32 diCmpVu(const DviewRec* a, const DviewRec* b);
DISP_API i32 diSetVuMat(const _Dmatrix3* m);

// Selecting views.
DISP_API i32 diSetVu(i32 i);
DISP_API i32 diSetVu2(i32 i);
DISP_API i32 diUpdVu();
DISP_API i32 diSetVuAct(i32 i);

// Visibility.
DISP_API i32 diSetVuVis(i32 i, i32 vis);
DISP_API i32 diInqVuVis(i32 i);
DISP_API i32 diAllVuOff();

// Point tests in device pixels.
DISP_API i32 diPntInVu(const float p[2]);
DISP_API i32 diPntInVu2(i32 i, const float p[2]);

// View history: up to 20 saved records per view.
typedef i32 (*DviewLogFn)(i32 command, i32 enable);   // command 0 previous, 1 next
DISP_API i32 diViewPush(i32 i);
DISP_API i32 diViewPrev(i32 i);
DISP_API i32 diViewNext(i32 i);
DISP_API i32 diViewGuiSync(i32 i);
DISP_API i32 diVuStackZero(i32 i);
DISP_API i32 diVuStackZeroAll();
DISP_API DviewLogFn diLogViewFn(DviewLogFn fn);

