// The direct entity functions: the set the screen draws with. They apply the entity's
// attributes and hand object-space geometry to the device's object-space and 3D slots.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 doPoint(DpointRec* rec);
DISP_API i32 doLine2(i32 id, const Dline2Rec* rec);
DISP_API i32 doPline2(const Dpline2Rec* rec);
DISP_API i32 doPline3(i32 id, const Dpline3Rec* rec);
DISP_API i32 doHierPline3(const DhierPline3Rec* rec);
DISP_API i32 doTriEdge3(i32 id, const DtriEdgeRec* rec);
DISP_API i32 doArc2(i32 id, const Darc2Rec* rec);
DISP_API i32 doArc3(i32 id, const Darc3Rec* rec);
DISP_API i32 doCircle2(i32 id, const Dcircle2Rec* rec);
DISP_API i32 doCircle3(i32 id, const Dcircle3Rec* rec);
DISP_API i32 doTriag2(const Dtriag2Rec* rec);
DISP_API i32 doPoly2(const Dpoly2Rec* rec);
DISP_API i32 doMarker3(const DmarkerRec* rec);
DISP_API i32 doFacetSet3(const DfacetSetRec* rec);
DISP_API i32 doTriSet3(i32 parent, i32 id, const DtriSet* rec);
DISP_API i32 doTriStrip3(i32 parent, i32 id, const DtriStrip* rec);
DISP_API i32 doTriStrip3UI(i32 parent, i32 id, const DtriStrip* rec);

// Solids, arrows, 3D lines and textured quads.
DISP_API i32 doArrow3(i32 id, const Darrow3Rec* rec);
DISP_API i32 doCube(i32 id, const DsolidRec* rec);
DISP_API i32 doPyramid(i32 id, const DsolidRec* rec);
DISP_API i32 doSphere(i32 id, const DsphereRec* rec);
DISP_API i32 doArcArrow3(i32 id, const DarcArrowRec* rec);
DISP_API i32 doLine3(i32 id, const Dline3Rec* rec);
DISP_API i32 doTextureQuad2(const DtexQuadRec* rec);
DISP_API i32 doTextureQuad3(const DtexQuad3Rec* rec);
// A unit block (0 to 1) with the caller's face display record and placement.
DISP_API i32 doBlock(i32 id, const DfaceDspAt* at, const _Dmatrix3* place);
// Draws a quad record; screen 1 for 2D quads (pixels), 0 for object-space quads.
DISP_API i32 diTextureQuadDraw(const DtexQuad3Rec* rec, i32 screen);

// Arrow length in object units, marker size, and the arrowhead's share of an arrow.
DISP_API double diArrowSize();
DISP_API double diMarkerSize();
DISP_API float diArrowHeadFraction();
