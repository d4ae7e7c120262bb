// Plane and space geometry: point in polygon, distances, arc and circle subdivision,
// bounding boxes, segment intersection and facet silhouettes.
//
// Points are arrays of doubles unless said otherwise. A point of dimension d has d
// coordinates; a dimension of -(d + 1) means d coordinates followed by a weight.
// A box of dimension d holds min0, max0, min1, max1, ...
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Classifications of diPolyInPtChk.
enum : i32 {
    kPolyOutside = 0,
    kPolyInside = 1,
    kPolyOnVertex = 2,
    kPolyOnEdge = 3,
};

// Results of diIsect2dLineSeg.
enum : i32 {
    kIsectCross = 0,       // proper crossing; the point is the crossing
    kIsectStartA = 1,      // the start of the first segment lies on the second's line
    kIsectEndA = 2,        // the end of the first segment lies on the second's line
    kIsectStartB = 3,      // the start of the second segment lies on the first's line
    kIsectEndB = 4,        // the end of the second segment lies on the first's line
    kIsectNone = 5,
    kIsectParallel = 6,    // collinear or parallel
};

// Silhouette vertex classes.
enum : u8 {
    kSilOn = 0,
    kSilBack = 3,
    kSilFront = 4,
};

// Classifies pt against the polygon of n double pairs into *result; returns 0.
DISP_API i32 diPolyInPtChk(i32 n, const double* poly, const double* pt, i32* result);

DISP_API double diPntDist2Pnt(i32 dim, const double* a, const double* b);
// 1 when a and b lie within tol of each other, else 0; dimension 0 gives 1.
DISP_API i32 diPntSame(i32 dim, const double* a, const double* b, double tol);

// Angular step in degrees whose chord height stays below tol; 1 when none can be found.
DISP_API i32 diArc2Div(double tol, double radius, double* step);
// The same with steps that halve 90 degrees.
DISP_API i32 diArc2BinDiv(double tol, double radius, double* step);

// Arc points from a0 to a1 (radians), step in degrees: the start, the points between and
// the end, as float pairs. out must hold trunc(360 / step) + 3 pairs.
DISP_API i32 diArc2DivPnts(const double* centre, double radius, double a0, double a1, double step,
                           i32* count, float* out);
// Closed circle points (the first repeated last) as float pairs.
DISP_API i32 diCir2DivPnts(const double* centre, double radius, double step, i32* count, float* out);

// Bounding box of n points of dimension d; 1 (box untouched) when n or d is below 1.
DISP_API i32 diBndBoxMk(i32 d, i32 n, const double* pts, double* box);
// Smallest and largest of axis . (corner - origin) over the eight corners of a 3D box.
DISP_API i32 diBndBoxPrjAx(const double* box, const double* origin, const double* axis, double* out);

// Intersection of segment a0-a1 with segment b0-b1 (double pairs).
DISP_API i32 diIsect2dLineSeg(const double* a0, const double* a1, const double* b0, const double* b1,
                              double* pt);

// Silhouette segment of one triangle (vertices and normals, three floats each) in the current
// view: 0 or 2 points of three floats in out; returns the count.
DISP_API i32 diFctSil(const float* verts, const float* normals, i32* count, float* out);
// Classifies n normals against the view direction: |d| into dist, the class into cls.
DISP_API i32 diSilVtxClass(i32 n, const float* normals, float* dist, u8* cls);
// Silhouette segments of a mesh of classified vertices, appended to *buf (three floats a
// point), which grows as needed; *count points are stored, *cap points fit.
// kind 0: count triangles of three indices; kind 1: count strips (n > 0) and fans (n <= 0),
// each an entry n followed by its indices.
DISP_API i32 diSilFindEdge(i32 kind, i32 count, const i32* index, const void* unused, const float* verts,
                           const float* dist, const u8* cls, i32* outCount, i32* outCap, float** buf);
// Silhouette segment of one closed triangle (i0, i1, i2, i0) appended at out + 3 * *count.
DISP_API i32 diSilCalcEdge(const i32* idx4, const float* verts, const float* dist, const u8* cls,
                           i32* count, float* out);
