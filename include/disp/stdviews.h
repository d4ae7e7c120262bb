// Standard views, the view reference point and the animated change between two views.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Nonzero: view changes are animated ("Lu.AnimateView").
DISP_API extern u8 LgDspAnimateView;

DISP_API void diGetStdVuMat(i32 number, _Dmatrix3* out);
DISP_API i32 diInqStdVu(const _Dmatrix3* m);
DISP_API i32 diSetStdVu(i32 i, i32 number, i32 notify);
DISP_API i32 diVuLimits(i32 mode, i32 number, double extent);
DISP_API void diViewStd(i32 number);
DISP_API void diViewAnimChange(i32 mode, const DviewRec* from, const DviewRec* to, i32 minSteps);

// p: three floats, or null for no reference point.
DISP_API i32 diSetVuRefPnt(const float* p);
DISP_API void diGetVuRefPnt(float* out);
DISP_API i32 diIsVuRefPntSet();
DISP_API void diGetSpcRefPnt(float* out);
DISP_API i32 diIsSpcRefPnt(const float* p);
