// Geometric inquiries about the current view: arc division, nearest points, circle tangents,
// boxes on the screen and rubber-band attributes.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Angular step in degrees for an arc of the given radius; 0, or 1 when no step can be had
// or the shared point buffer cannot hold the points.
DISP_API i32 diCalcArcDiv(double radius, double* step);
DISP_API i32 diCalcArcBinDiv(double radius, double* step);

DISP_API i32 diInqCirTan(const _Dmatrix3* frame, double radius, const float dev[2], float at[3], float next[3]);

// Index of the element nearest to the device point on the screen.
DISP_API i32 diInqClosestIpt(const float dev[2], i32 dim, i32 count, const double* recs, double out[3]);
DISP_API i32 diInqClosestPnt(const float dev[2], i32 count, const float* recs);   // six floats each
DISP_API i32 diInqClosestPt3(const float dev[2], i32 count, const float* pts);    // three floats each
DISP_API i32 diInqClosestVtx(const float dev[2], i32 count, const float* recs);   // nine floats each
DISP_API i32 diInqClosestPt2(const float dev[2], i32 count, const float* pts);    // two floats each
// Index of the point in the pick area nearest the viewer, -1 when none.
DISP_API i32 diInqClosestPt3Z(const void* unused, i32 count, const float* pts);
// precision 2: doubles, otherwise floats; rational: each point ends with a weight.
DISP_API i32 diInqClosestPoint(const float dev[2], i32 rational, i32 perPoint, i32 precision, i32 count,
                               const void* values, double out[3]);

DISP_API i32 diPntInBox(const float scr[2], const float lo[3], const float hi[3]);
DISP_API i32 diInqRubAttrib(DwireAt* at);
DISP_API i32 diPauseSec(i32 seconds);
