// Arc and circle tessellation and the text helpers of the entity functions.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Device-independent: chord points projected to device pixels, sent to devPolyline2/devPolygon2.
DISP_API i32 drArc2Tess(const double c[2], double radius, double start, double end);
DISP_API i32 drArc3Tess(const _Dmatrix3* plane, double radius, double start, double end);
DISP_API i32 drCircle2Tess(u8 fill, const double c[2], double radius);
DISP_API i32 drCircle3Tess(u8 fill, const _Dmatrix3* plane, double radius);

// Direct: chord points in object space, sent to devObjPolyline2/devObjPolygon2.
DISP_API i32 doArc2Tess(const double c[2], double radius, double start, double end);
DISP_API i32 doArc3Tess(const _Dmatrix3* plane, double radius, double start, double end);
DISP_API i32 doCircle2Tess(u8 fill, const double c[2], double radius);
DISP_API i32 doCircle3Tess(u8 fill, const _Dmatrix3* plane, double radius);
// Fill the shared point buffer with object-space points; count and buffer come back.
DISP_API i32 doArc2Div(const double c[2], double radius, double start, double end, i32* count, float** pts);
DISP_API i32 doCircle2Div(const double c[2], double radius, i32* count, float** pts);

// Bounding box (xmin, ymin, xmax, ymax) of lines drawn top to bottom, one line height apart.
DISP_API i32 drStringBbox(const char* font, i32 size, i32 count, const char16_t* const* lines, float rect[4],
                          float* lineHeight);
// Splits a text into UTF-16 lines at line feeds (empty lines vanish). The caller frees every
// line and the array with LuMemFree. 0, or 1 with no lines when the text cannot be converted.
DISP_API i32 drStringToUTF16(const char* text, i32* count, char16_t*** lines);

DISP_API void drTriStrip3BufFree();
DISP_API void drTriStrip3BufsFree();

// Takes any arguments and returns 0: an empty callback.
DISP_API i32 diNullFunc(...);
