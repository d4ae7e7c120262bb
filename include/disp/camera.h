// View camera operations: rotation, position, projection, eye and clipping distances, clearing.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

// Declares calls that turn, move, project, clip and clear views; the rotation, projection and eye
// calls take no view argument, so they work on state kept elsewhere, while the clip-plane calls
// take an index or a view record.
DISP_API i32 diRotVuX(double angle);
DISP_API i32 diRotVuY(double angle);
DISP_API i32 diRotVuZ(double angle);
DISP_API i32 diRotVu(double x, double y, double z, double angle);
// No length is passed, so the array must hold every float the function reads.
DISP_API i32 diSetVuLoc(const float* p);
DISP_API i32 diFlipVu();

DISP_API i32 diSetVuProj(u8 mode);
DISP_API i32 diTogVuProj();
DISP_API i32 diSetVuPrp(double eye);

DISP_API i32 diSetVuFplane(double f);
DISP_API i32 diSetVuBplane(double b);
DISP_API i32 diClipPlanesSet(i32 i, float front, float back);
DISP_API i32 diClipPlanesMode(i32 i, u8 mode);
DISP_API i32 diClipPlanesUpdate(i32 i);
// The record is passed writable and no status comes back, so the result cannot tell a caller
// whether it was changed.
DISP_API void diClipPlanesCheck(DviewRec* vu);

DISP_API i32 diClearActVu();
DISP_API i32 diClearAllVu(i32 kind, const u8* color, const void* data);
