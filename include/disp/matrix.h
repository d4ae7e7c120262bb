// Transform records and small vector geometry. Nothing here reads the display state.
//
// A _Dmatrix3 maps a point p of its own frame to the parent space as R.p + t. Products
// read only the low byte of the identity word; operations that produce a general matrix
// clear that byte and leave the other three bytes alone.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// c = a.b (b applies first). A flagged a gives a copy of b, else a flagged b a copy of a.
// c may be a or b.
DISP_API i32 diMultMat(const _Dmatrix3* a, const _Dmatrix3* b, _Dmatrix3* c);
// b = the rigid inverse of a (R transposed); a copy when a's flag byte is exactly 1.
DISP_API void diInvMat(const _Dmatrix3* a, _Dmatrix3* b);
// m = Rot(axis, angle).m; the axis passes through the parent's origin and is used as given.
DISP_API i32 diRotMat(double x, double y, double z, double angle, _Dmatrix3* m);
DISP_API i32 diScaleMat(_Dmatrix3* m, double s);
// Moves the origin within the frame's own xy plane.
DISP_API i32 diMoveMat(_Dmatrix3* m, double dx, double dy);
// Divides each axis column by its length (columns shorter than 1e-12 stay).
DISP_API i32 diNrmlMat(_Dmatrix3* m);
// code: 1 x, 2 y, 3 z, 4 -x, 5 -y, anything else -z.
DISP_API void diXformGetAxis(const _Dmatrix3* m, i32 code, double origin[3], double axis[3]);
DISP_API void diXformDir(const _Dmatrix3* m, double v[3]);
DISP_API i32 diXformPt3(const _Dmatrix3* m, float p[3]);
DISP_API i32 diXformPt2(const _Dmatrix3* m, float p[2]);
// rec: a point and an offset from it (6 floats).
DISP_API i32 diXformPnt(const _Dmatrix3* m, float rec[6]);
// rec: a point and two offsets from it (9 floats).
DISP_API i32 diXformVtx(const _Dmatrix3* m, float rec[9]);
// 0 when equal within 1e-12 (or both flagged), 1 otherwise.
DISP_API i32 diMatCmp(const _Dmatrix3* a, const _Dmatrix3* b);
DISP_API i32 diMatCmpRot(const _Dmatrix3* a, const _Dmatrix3* b);

// Vectors. Results of 1 report a length below 1e-12.
DISP_API i32 diV3Normalize(double v[3]);
DISP_API i32 diV3NormalizeF(float v[3]);
DISP_API i32 diMag3(const float p0[3], const float p1[3], float* len, float dir[3]);
DISP_API i32 diMag3d(const double p0[3], const double p1[3], double* len, double dir[3]);
DISP_API i32 diMag2(const float p0[2], const float p1[2], float* len, float dir[2]);
// Foot q of the perpendicular from p on the line ab, at parameter t (not clamped).
DISP_API i32 diPntOnLine(const float a[2], const float b[2], const float p[2], float q[2], float* t);
DISP_API i32 diPntByRatio(const float a[3], const float b[3], double ratio, float out[3]);
// Distance from p to the infinite line ab.
DISP_API i32 diDistPtLn(const float a[2], const float b[2], const float p[2], float* d);
DISP_API double diDist2Pt3d(const double a[3], const double b[3]);
DISP_API float diDist2Pt3f(const float a[3], const float b[3]);
// Root-free distance estimates.
DISP_API double diApproxDist(const float a[3], const float b[3]);
DISP_API double diApproxDist2d(const float a[2], const float b[2]);
// Rotates n points about c; out must not overlap in.
DISP_API i32 diRotAboutPt(double angle, const float c[2], i32 n, const float* in, float* out);
// 1 when the ray from p towards +x crosses the segment (x1, y1)-(x2, y2).
DISP_API i32 diHzIsect(const float p[2], float x1, float y1, float x2, float y2, double tol, double eps);
