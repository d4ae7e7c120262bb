// The OpenGL screen device (device 0): its installer and its drawing entries.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Frame marker, circles and arcs of the screen.
DISP_API i32 diGLDevFrameMarker(const DframeRec* frame);
DISP_API i32 diGLDevCircle2(i32 id, u8 fill, double cx, double cy, double radius);
DISP_API i32 diGLDevCircle3(i32 id, u8 fill, const _Dmatrix3* plane, double radius);
DISP_API i32 diGLDevArc2(i32 id, double cx, double cy, double radius, double start, double end);
DISP_API i32 diGLDevArc3(i32 id, const _Dmatrix3* plane, double radius, double start, double end);
// The circle and arc of radius r in the plane frame (its xy plane, centred at its origin);
// angles in radians. 1 when no step can be had or memory runs out.
DISP_API i32 diGLCircle3(u8 fill, const _Dmatrix3* plane, double radius);
DISP_API i32 diGLArc3(const _Dmatrix3* plane, double radius, double start, double end);
DISP_API i32 diGLDevClearScreen(i32 gradient, const u8* color, const void* gradData, i32 imageAllowed);
