// Null entries of the device and entity tables: each takes its slot's arguments,
// ignores them and returns 0.
#pragma once
#include "disp/api.h"
#include "disp/tables.h"

// The null entry into every device slot but devSpare: the start state of the table, and what
// a device that implements few slots starts from.
void dspFillNullDevEntries(DspDevTable& t);

// The five entries without arguments up to diNullDevSetView have one type, so the compiler does
// not notice two of them swapped in a table.
DISP_API i32 diNullDevLoadMatrix();
DISP_API i32 diNullDevPushMatrix();
DISP_API i32 diNullDevPopMatrix();
DISP_API i32 diNullDevResetMatrix();
DISP_API i32 diNullDevSetView();
DISP_API i32 diNullDevSetAttrib(const DwireAt*);
DISP_API i32 diNullDevSetLight(i32, const DlightRec*);
DISP_API i32 diNullDevSetFaceAttrib(const DfaceDspAt*);
DISP_API i32 diNullDevClearView(i32, i32, i32, const u8*, const void*);
DISP_API i32 diNullDevClearScreen(i32, const u8*, const void*, i32);
// Points come as packed x, y pairs: the pick device reads point i at float 2 * i.
DISP_API i32 diNullDevPoints2(i32, const float*);
DISP_API i32 diNullDevLine2(const float*, const float*);
DISP_API i32 diNullDevPolyline2(i32, const float*);
// The first value is the kind of primitive, the second the number of points. Device 1 takes 4 as
// triangles, 5 as a strip and 6 as a fan: 7 points make 2 triangles of kind 4, but 5 triangles of
// kind 5 or 6.
DISP_API i32 diNullDevPrimitive2(i32, i32, const float*);
// Contour count, points per contour, total and points. Contours follow one another and are closed
// implicitly: counts 4 and 3 with a total of 7 put the second contour at point 4, float 8.
DISP_API i32 diNullDevPolygon2(i32, const i32*, i32, const float*);
DISP_API i32 diNullDevText2(const float*, const char*);
DISP_API i32 diNullDevMarker2(const DframeRec*);
// Coordinates are integers here and in the next entry, where the 2D entries above take floats.
DISP_API i32 diNullDevLineDev(const i32*, const i32*);
DISP_API i32 diNullDevPolylineDev(i32, const i32*);
DISP_API i32 diNullDevPoints3(i32, const float*, const float*);
DISP_API i32 diNullDevObjLine2(i32, const float*, const float*);
DISP_API i32 diNullDevObjLine3(i32, const float*, const float*);
DISP_API i32 diNullDevObjPolyline2(i32, i32, const void*, const float*, const float*);
DISP_API i32 diNullDevObjPolyline3(i32, const Dpline3Rec*);
DISP_API i32 diNullDevObjPrimitive2(i32, i32, const float*);
DISP_API i32 diNullDevObjPolygon2(i32, const i32*, i32, const float*);
DISP_API i32 diNullDevObjText3(const float*, i32, const char*);
DISP_API i32 diNullDevFacetSet3(i32, const Dfacet*);
DISP_API i32 diNullDevTriSet3(i32, i32, const DtriSet*);
DISP_API i32 diNullDevTriStrip3(i32, i32, const DtriStrip*);
DISP_API i32 diNullDevTriStripWire3(u8, i32, const u32*, const void*);
DISP_API i32 diNullDevFaceMode3(i32, i32, const DtriSet*);
DISP_API i32 diNullDevCircle2(i32, u8, double, double, double);
DISP_API i32 diNullDevCircle3(i32, u8, const _Dmatrix3*, double);
DISP_API i32 diNullDevArc2(i32, double, double, double, double, double);
DISP_API i32 diNullDevArc3(i32, const _Dmatrix3*, double, double, double);
// As the pick device reads them: tolerance, children per node, two pointers it does not use, nodes
// and vertices. A vertex takes 4 floats, so vertex 3 starts at float 12.
DISP_API i32 diNullDevHierPline3(double, i32, const float*, const float*, const DhierNode*, const float*);
DISP_API i32 diNullDevTriEdge3(i32, const DtriEdgeRec*);
// The pick device tests only the last three: corner, width and height.
DISP_API i32 diNullDevTextureQuad2(const char*, i32, float, i32, const float*, double, double);
DISP_API i32 diNullDevCopyVerts3(const void*, const double*, i32);
DISP_API i32 diNullSpare();
DISP_API i32 diNullEntAnno(const DannoRec*);
DISP_API i32 diNullEntArc2(i32, const Darc2Rec*);
DISP_API i32 diNullEntArc3(i32, const Darc3Rec*);
DISP_API i32 diNullEntArrow3(i32, const Darrow3Rec*);
// Cube, pyramid and sphere share one record type and signature, so a mix-up in a table compiles.
DISP_API i32 diNullEntCube(i32, const DsolidRec*);
DISP_API i32 diNullEntPyramid(i32, const DsolidRec*);
DISP_API i32 diNullEntSphere(i32, const DsolidRec*);
DISP_API i32 diNullEntArcArrow3(i32, const DarcArrowRec*);
DISP_API i32 diNullEntArrowset3(const DarrowSetRec*);
DISP_API i32 diNullEntCircle2(i32, const Dcircle2Rec*);
DISP_API i32 diNullEntCircle3(i32, const Dcircle3Rec*);
DISP_API i32 diNullEntCopious2(const DcopiousRec*);
DISP_API i32 diNullEntCopious3(const Dcopious3Rec*);
DISP_API i32 diNullEntFacetSet3(const DfacetSetRec*);
DISP_API i32 diNullEntFrame3(const DframeRec*);
// drMeasure and drMkpBln pass 0 as the first value.
DISP_API i32 diNullEntLine2(i32, const Dline2Rec*);
DISP_API i32 diNullEntLine3(i32, const Dline3Rec*);
DISP_API i32 diNullEntPline2(const Dpline2Rec*);
DISP_API i32 diNullEntPline3(i32, const Dpline3Rec*);
DISP_API i32 diNullEntTriEdge3(i32, const DtriEdgeRec*);
DISP_API i32 diNullEntPoint2(Dpoint2Rec*);
DISP_API i32 diNullEntPoint3(Dpoint3Rec*);
DISP_API i32 diNullEntPoint(DpointRec*);
DISP_API i32 diNullEntTriag2(const Dtriag2Rec*);
// drMeasure and drMkpBln build the record on their stack with pointers to local arrays, so an
// entry in this slot can use it only during the call.
DISP_API i32 diNullEntPoly2(const Dpoly2Rec*);
DISP_API i32 diNullEntTriad3(const DtriadRec*);
DISP_API i32 diNullEntTriSet3(i32, i32, const DtriSet*);
DISP_API i32 diNullEntTriStrip3(i32, i32, const DtriStrip*);
// Has the same type as the entry above, so only the name tells them apart.
DISP_API i32 diNullEntTriStrip3UI(i32, i32, const DtriStrip*);
DISP_API i32 diNullEntHierPline3(const DhierPline3Rec*);
DISP_API i32 diNullEntTextureQuad2(const DtexQuadRec*);
DISP_API i32 diNullEntTextureQuad3(const DtexQuad3Rec*);
DISP_API i32 diNullEntBalloon(const DballoonRec*);
DISP_API i32 diNullEntMeasure(const DmeasureRec*);
DISP_API i32 diNullEntMkpBln(const DmkpBlnRec*);
DISP_API i32 diNullEntCns2(const DcnsRec*);
DISP_API i32 diNullEntMarker3(const DmarkerRec*);
DISP_API i32 diNullEntRect3(i32, const DrectRec*);
// Shares its type with diNullEntMeasure, so the two can be swapped without a compile error.
DISP_API i32 diNullEntMeasureSpace3(const DmeasureRec*);
