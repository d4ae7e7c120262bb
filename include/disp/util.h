// Display utilities shared by the drawing code: segment clipping, colour conversions,
// polygon convexity, the transparency pass decision, culling and display limits.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Clips the segment p0-p1 to the rectangle {xmin, xmax, ymin, ymax} into q0-q1.
// 0 nothing visible, 1 both ends visible, 2 start clipped, 3 end clipped, 4 both clipped.
DISP_API i32 diLineClip(const float* p0, const float* p1, const float* rect, float* q0, float* q1);

// Colours: RGB channels 0 to 1 (or bytes), hue in degrees 0 to 360, saturation and lightness 0 to 1.
DISP_API void diColorRGB2HSL(float r, float g, float b, float* h, float* s, float* l);
DISP_API void diColorIntRGB2HSL(i32 r, i32 g, i32 b, float* h, float* s, float* l);
DISP_API void diColorHSL2RGB(float h, float s, float l, float* r, float* g, float* b);
DISP_API void diColorHSL2UcharRGB(float h, float s, float l, u8* r, u8* g, u8* b);

// The two-in-one colour byte: a colour code in bits 7 to 5, a value 0 to 31 in bits 4 to 0.
DISP_API extern const u8 DecodeClrTable[8];
DISP_API extern const u8 EncodeClrTable[20];
DISP_API void diDecodeClr2in1(u8* palette, u8* value, u8 packed);
DISP_API void diEncodeClr2in1(u8 palette, u8 value, u8* packed);

// 0 not convex, 1 not convex and degenerate, 2 convex and degenerate,
// 3 convex counter-clockwise, 4 convex clockwise.
DISP_API i32 diClassifyPolygon2(i32 n, const float* pts);

// 0: the entity of transparency t (percent) is drawn in this pass; 1: it is skipped.
DISP_API i32 diDrawTransCheck(u8 t);
DISP_API DfaceDspAt* diHiliteColorFace(DfaceDspAt* dst, const DfaceDspAt* src);

// Culling.
DISP_API i32 diDispSkipSmall(float size, i32 pixels);
DISP_API void diDispSkipOffScreenSetup();
// sphere: {cx, cy, cz, r} or null; box: {xmin, xmax, ymin, ymax, zmin, zmax} in object space.
DISP_API i32 diDispSkipOffScreen(const float* sphere, const double* box);

// Limits and spheres.
DISP_API _Dlimit3* diDispLimitsInit(_Dlimit3* lim);
DISP_API void diMergeLimits(_Dlimit3* out, const _Dlimit3* a, const _Dlimit3* b);
DISP_API i32 diDispLimitAdd(const _Dlimit3* box, double gauss, double mean);
DISP_API float* diDispGetSphere(float* out, const double* box);
DISP_API i32 diSphereSame(double tol, const float* a, const float* b);
