// Arc and circle tessellation.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 drArc2Tess(double cx, double cy, double radius, double start, double end);
DISP_API i32 drCircle2Tess(u8 fill, double cx, double cy, double radius);
DISP_API i32 drCircle3Tess(u8 fill, const _Dmatrix3* plane, double radius);
// Release of the strip scratch buffers of drTriStrip3: the point buffer, or both.
DISP_API i32 drTriStrip3BufFree();
DISP_API i32 drTriStrip3BufsFree();
