// The device table and the entity table: every drawing call passes through them.
// Every entry returns an i32; for entity entries and 2D primitive slots 0 means go on
// and nonzero means stop.
#pragma once

#include "disp/records.h"

// Two tables of function pointers let the same drawing call serve different devices. A drawing
// utility builds a record and calls an entity entry; what the entity function has to draw then
// goes out through the device entries, as with the arc and circle tessellators, which end in them.
// DspDevVars holds one of each table, value-initialised, so every pointer is null until an
// installer fills it and no entry may be called before that.
struct DspDevTable {
    // Starts at 0, which is also a device code, so 0 alone does not show that an installer has
    // run; devCode in DspDevVars starts at -1 instead.
    i32 kind;   // code of the device whose installer ran last
    i32 (*devLoadMatrix)();
    i32 (*devPushMatrix)();
    i32 (*devPopMatrix)();
    i32 (*devResetMatrix)();
    i32 (*devSetView)();
    i32 (*devSetAttrib)(const DwireAt* at);
    i32 (*devSetLight)(i32 index, const DlightRec* light);
    i32 (*devSetFaceAttrib)(const DfaceDspAt* at);
    i32 (*devClearView)(i32 whole, i32 imageAllowed, i32 gradient, const u8* color, const void* gradData);
    i32 (*devClearScreen)(i32 gradient, const u8* color, const void* gradData, i32 imageAllowed);
    i32 (*devPoints2)(i32 count, const float* pairs);
    i32 (*devLine2)(const float* a, const float* b);
    // Receives points already projected to device pixels, for example from drArc2Tess;
    // object-space points go to devObjPolyline2.
    i32 (*devPolyline2)(i32 count, const float* pairs);
    i32 (*devPrimitive2)(i32 prim, i32 count, const float* pairs);
    i32 (*devPolygon2)(i32 contours, const i32* counts, i32 total, const float* pairs);
    i32 (*devText2)(const float* pos, const char* text);
    i32 (*devMarker2)(const DframeRec* frame);
    i32 (*devLineDev)(const i32* a, const i32* b);
    i32 (*devPolylineDev)(i32 count, const i32* pairs);
    i32 (*devPoints3)(i32 count, const float* triples, const float* colors);
    i32 (*devObjLine2)(i32 id, const float* a, const float* b);
    i32 (*devObjLine3)(i32 id, const float* a, const float* b);
    // The untyped pts keeps the compiler from checking the element type, so caller and installed
    // function must agree on it.
    i32 (*devObjPolyline2)(i32 kind, i32 count, const void* pts, const float* lo, const float* hi);
    i32 (*devObjPolyline3)(i32 id, const Dpline3Rec* rec);
    i32 (*devObjPrimitive2)(i32 prim, i32 count, const float* pairs);
    i32 (*devObjPolygon2)(i32 contours, const i32* counts, i32 total, const float* pairs);
    i32 (*devObjText3)(const float* pos, i32 centre, const char* text);
    i32 (*devFacetSet3)(i32 count, const Dfacet* facets);
    i32 (*devTriSet3)(i32 parent, i32 id, const DtriSet* rec);
    i32 (*devTriStrip3)(i32 parent, i32 id, const DtriStrip* rec);
    i32 (*devTriStripWire3)(u8 kind, i32 count, const u32* index, const void* verts);
    i32 (*devFaceMode3)(i32 id, i32 strip, const DtriSet* rec);
    i32 (*devCircle2)(i32 id, u8 fill, double cx, double cy, double radius);
    // No centre is passed, unlike devCircle2: the position has to come from plane, whose
    // translation is m[0][3], m[1][3], m[2][3].
    i32 (*devCircle3)(i32 id, u8 fill, const _Dmatrix3* plane, double radius);
    i32 (*devArc2)(i32 id, double cx, double cy, double radius, double start, double end);
    i32 (*devArc3)(i32 id, const _Dmatrix3* plane, double radius, double start, double end);
    i32 (*devHierPline3)(double tol, i32 children, const float* lo, const float* hi,
                         const DhierNode* nodes, const float* verts);
    i32 (*devTriEdge3)(i32 id, const DtriEdgeRec* rec);
    i32 (*devTextureQuad2)(const char* image, i32 word2, float texParam, i32 word4,
                           const float* corner, double width, double height);
    i32 (*devCopyVerts3)(const void* colorRec, const double* rect, i32 shadow);
    i32 (*devSpare)();
};

// Filled as a set chosen by the draw space, which devSpaces in DspDevVars gives per device:
// devices 1 and 8 share index 1, device 9 uses index 6. The stored drawSpace of -1 forces the
// first fill.
struct DspEntTable {
    i32 (*entAnno)(const DannoRec* rec);
    i32 (*entArc2)(i32 id, const Darc2Rec* rec);
    i32 (*entArc3)(i32 id, const Darc3Rec* rec);
    i32 (*entArrow3)(i32 id, const Darrow3Rec* rec);
    // Shares its signature with entPyramid and entSphere, so the slot called selects the shape and
    // a mix-up still compiles.
    i32 (*entCube)(i32 id, const DsolidRec* rec);
    i32 (*entPyramid)(i32 id, const DsolidRec* rec);
    i32 (*entSphere)(i32 id, const DsolidRec* rec);
    i32 (*entArcArrow3)(i32 id, const DarcArrowRec* rec);
    i32 (*entArrowset3)(const DarrowSetRec* rec);
    i32 (*entCircle2)(i32 id, const Dcircle2Rec* rec);
    i32 (*entCircle3)(i32 id, const Dcircle3Rec* rec);
    i32 (*entCopious2)(const DcopiousRec* rec);
    i32 (*entCopious3)(const Dcopious3Rec* rec);
    i32 (*entFacetSet3)(const DfacetSetRec* rec);
    i32 (*entFrame3)(const DframeRec* rec);
    i32 (*entLine2)(i32 id, const Dline2Rec* rec);
    i32 (*entLine3)(i32 id, const Dline3Rec* rec);
    i32 (*entPline2)(const Dpline2Rec* rec);
    i32 (*entPline3)(i32 id, const Dpline3Rec* rec);
    i32 (*entTriEdge3)(i32 id, const DtriEdgeRec* rec);
    // The record must be writable: drawing sets kAtPointDrawn, so flags 0x01 come back as 0x05 and
    // stay so if the record is reused.
    i32 (*entPoint2)(Dpoint2Rec* rec);     // point functions mark the record they draw
    i32 (*entPoint3)(Dpoint3Rec* rec);
    i32 (*entPoint)(DpointRec* rec);
    i32 (*entTriag2)(const Dtriag2Rec* rec);
    i32 (*entPoly2)(const Dpoly2Rec* rec);
    i32 (*entTriad3)(const DtriadRec* rec);
    // Same parameters as devTriSet3, so parent, id and record can be handed on unchanged.
    i32 (*entTriSet3)(i32 parent, i32 id, const DtriSet* rec);
    i32 (*entTriStrip3)(i32 parent, i32 id, const DtriStrip* rec);
    i32 (*entTriStrip3UI)(i32 parent, i32 id, const DtriStrip* rec);
    i32 (*entHierPline3)(const DhierPline3Rec* rec);
    i32 (*entTextureQuad2)(const DtexQuadRec* rec);
    i32 (*entTextureQuad3)(const DtexQuad3Rec* rec);
    i32 (*entBalloon)(const DballoonRec* rec);
    i32 (*entMeasure)(const DmeasureRec* rec);
    i32 (*entMkpBln)(const DmkpBlnRec* rec);
    i32 (*entCns2)(const DcnsRec* rec);
    i32 (*entMarker3)(const DmarkerRec* rec);
    i32 (*entRect3)(i32 id, const DrectRec* rec);
    i32 (*entSpare)();
};
