// Zoom and fit: fitting a view to the drawing, to the model limits, to a box or a rectangle.
#pragma once
#include "disp/api.h"
#include "disp/camera.h"
#include "disp/records.h"

DISP_API void* diZoomAllInit();
DISP_API i32 diInqZoomLimits();
DISP_API i32 diZoomAllUtil();
DISP_API i32 diZoomAll(i32 redraw);
DISP_API i32 diZoomAllExt();
DISP_API i32 diZoomLimits();
DISP_API i32 diSetVuBndBox(i32 notify, i32 push, double x0, double y0, double z0, double x1, double y1,
                           double z1);
DISP_API i32 diSetVuBndBox2(i32 notify, i32 push, double margin, double x0, double y0, double z0, double x1,
                            double y1, double z1);
// rect: x min, x max, y min, y max in the view's plane.
DISP_API i32 diSetVuArea(DviewRec* vu, const float* rect);
DISP_API i32 diSetVuAreaById(i32 i, const float* rect);
// lim: x min, x max, y min, y max in world x and y.
DISP_API i32 diSetVuRegion(i32 i, const float* lim);
DISP_API i32 diCalcVuExt(DviewRec* vu, const float* rect);
