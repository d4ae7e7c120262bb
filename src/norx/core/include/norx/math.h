// Whole-degree trigonometric tables, tolerant comparisons and matrix helpers.
#pragma once

#include <array>

#include "disp/types.h"

// Cosines and sines of the whole degrees 0 to 360 (361 entries), exact at the quarter turns.
extern const std::array<double, 361> Cos;
extern const std::array<double, 361> Sin;

// Tolerant comparisons: |a - b| <= tol; a >= b - tol; a <= b + tol. Nonzero when true.
int LuDoubleEqTol(double a, double b, double tol);
int LuDoubleGreaterThanEqTol(double a, double b, double tol);
int LuDoubleLessThanEqTol(double a, double b, double tol);

// A unit vector perpendicular to dir; the same dir always gives the same vector. Returns 1
// (and out = (0, 0, 1)) for a zero or non-finite dir, else 0.
int NormalToV3(const _Dpt3d* dir, _Dpt3d* out);
int NormalToV3(const _Dpt3f* dir, _Dpt3f* out);

// out = a * b for 4 x 4 matrices of doubles in column order (out may be a or b).
// Nonzero when an argument is null.
int LuMatMult(const double* a, const double* b, double* out);

// The rotation of a rigid transform (its 3 x 3 block): angle in radians, 0 to pi, and the
// unit axis (0, 0, 1 when there is no rotation). Nonzero when an argument is null.
int LuMatAngAxis(const _Dmatrix3* m, double* angle, _Dpt3d* axis);

// The step of a screw motion: n applications of *inc, each followed by turning inc's
// translation by inc's rotation, carry a frame F to d * F. Nonzero when n < 1 or an
// argument is null.
int LuMatGetIncr(const _Dmatrix3* d, int n, _Dmatrix3* inc);
