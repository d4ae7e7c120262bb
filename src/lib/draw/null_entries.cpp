/*
 * Gives the device and entity tables functions that do nothing, so that a caller can go through a
 * slot without testing it first. The first group is for device slots, the second, from
 * diNullEntAnno on, for entity slots. No state is read or written and no pointer is followed, so
 * null and empty input are accepted. The 0 matters: the pick device answers 0 to go on with an
 * entity and 1 to end it.
 */
#include "draw/null_entries.h"

i32 diNullDevLoadMatrix() { return 0; }
i32 diNullDevPushMatrix() { return 0; }
i32 diNullDevPopMatrix() { return 0; }
i32 diNullDevResetMatrix() { return 0; }
// Neither pick device puts this in devSetView; both install diGLDevViewSetup there.
i32 diNullDevSetView() { return 0; }
// This and the next two go into both pick devices, whose hit tests use no colours or lights.
i32 diNullDevSetAttrib(const DwireAt*) { return 0; }
i32 diNullDevSetLight(i32, const DlightRec*) { return 0; }
i32 diNullDevSetFaceAttrib(const DfaceDspAt*) { return 0; }
// With this and the next entry in its slots, a pick device ignores requests to clear.
i32 diNullDevClearView(i32, i32, i32, const u8*, const void*) { return 0; }
i32 diNullDevClearScreen(i32, const u8*, const void*, i32) { return 0; }
i32 diNullDevPoints2(i32, const float*) { return 0; }
i32 diNullDevLine2(const float*, const float*) { return 0; }
i32 diNullDevPolyline2(i32, const float*) { return 0; }
i32 diNullDevPrimitive2(i32, i32, const float*) { return 0; }
i32 diNullDevPolygon2(i32, const i32*, i32, const float*) { return 0; }
// In device 1 this means that text sent to the slot is no hit, while device 8 ends the entity with
// stopText2.
i32 diNullDevText2(const float*, const char*) { return 0; }
i32 diNullDevMarker2(const DframeRec*) { return 0; }
// Device 1 takes this and the next entry, so lines in integer device coordinates are not tested
// there.
i32 diNullDevLineDev(const i32*, const i32*) { return 0; }
i32 diNullDevPolylineDev(i32, const i32*) { return 0; }
i32 diNullDevPoints3(i32, const float*, const float*) { return 0; }
i32 diNullDevObjLine2(i32, const float*, const float*) { return 0; }
i32 diNullDevObjLine3(i32, const float*, const float*) { return 0; }
i32 diNullDevObjPolyline2(i32, i32, const void*, const float*, const float*) { return 0; }
i32 diNullDevObjPolyline3(i32, const Dpline3Rec*) { return 0; }
i32 diNullDevObjPrimitive2(i32, i32, const float*) { return 0; }
i32 diNullDevObjPolygon2(i32, const i32*, i32, const float*) { return 0; }
// Device 1 installs this one; device 8 leaves the slot as it finds it.
i32 diNullDevObjText3(const float*, i32, const char*) { return 0; }
i32 diNullDevFacetSet3(i32, const Dfacet*) { return 0; }
i32 diNullDevTriSet3(i32, i32, const DtriSet*) { return 0; }
i32 diNullDevTriStrip3(i32, i32, const DtriStrip*) { return 0; }
i32 diNullDevTriStripWire3(u8, i32, const u32*, const void*) { return 0; }
i32 diNullDevFaceMode3(i32, i32, const DtriSet*) { return 0; }
i32 diNullDevCircle2(i32, u8, double, double, double) { return 0; }
i32 diNullDevCircle3(i32, u8, const _Dmatrix3*, double) { return 0; }
i32 diNullDevArc2(i32, double, double, double, double, double) { return 0; }
i32 diNullDevArc3(i32, const _Dmatrix3*, double, double, double) { return 0; }
i32 diNullDevHierPline3(double, i32, const float*, const float*, const DhierNode*, const float*) { return 0; }
i32 diNullDevTriEdge3(i32, const DtriEdgeRec*) { return 0; }
i32 diNullDevTextureQuad2(const char*, i32, float, i32, const float*, double, double) { return 0; }
// No vertex is copied, so a caller cannot count on any output.
i32 diNullDevCopyVerts3(const void*, const double*, i32) { return 0; }
i32 diNullSpare() { return 0; }
i32 diNullEntAnno(const DannoRec*) { return 0; }
i32 diNullEntArc2(i32, const Darc2Rec*) { return 0; }
i32 diNullEntArc3(i32, const Darc3Rec*) { return 0; }
i32 diNullEntArrow3(i32, const Darrow3Rec*) { return 0; }
i32 diNullEntCube(i32, const DsolidRec*) { return 0; }
i32 diNullEntPyramid(i32, const DsolidRec*) { return 0; }
i32 diNullEntSphere(i32, const DsolidRec*) { return 0; }
i32 diNullEntArcArrow3(i32, const DarcArrowRec*) { return 0; }
i32 diNullEntArrowset3(const DarrowSetRec*) { return 0; }
i32 diNullEntCircle2(i32, const Dcircle2Rec*) { return 0; }
i32 diNullEntCircle3(i32, const Dcircle3Rec*) { return 0; }
i32 diNullEntCopious2(const DcopiousRec*) { return 0; }
i32 diNullEntCopious3(const Dcopious3Rec*) { return 0; }
i32 diNullEntFacetSet3(const DfacetSetRec*) { return 0; }
i32 diNullEntFrame3(const DframeRec*) { return 0; }
// drMeasure and drMkpBln return early when a leader line answers nonzero, so the 0 lets them draw
// the rest.
i32 diNullEntLine2(i32, const Dline2Rec*) { return 0; }
i32 diNullEntLine3(i32, const Dline3Rec*) { return 0; }
i32 diNullEntPline2(const Dpline2Rec*) { return 0; }
i32 diNullEntPline3(i32, const Dpline3Rec*) { return 0; }
i32 diNullEntTriEdge3(i32, const DtriEdgeRec*) { return 0; }
// The three point entries take a record that is not const, unlike the other entity entries, but
// leave it unchanged all the same.
i32 diNullEntPoint2(Dpoint2Rec*) { return 0; }
i32 diNullEntPoint3(Dpoint3Rec*) { return 0; }
i32 diNullEntPoint(DpointRec*) { return 0; }
i32 diNullEntTriag2(const Dtriag2Rec*) { return 0; }
i32 diNullEntPoly2(const Dpoly2Rec*) { return 0; }
i32 diNullEntTriad3(const DtriadRec*) { return 0; }
i32 diNullEntTriSet3(i32, i32, const DtriSet*) { return 0; }
i32 diNullEntTriStrip3(i32, i32, const DtriStrip*) { return 0; }
i32 diNullEntTriStrip3UI(i32, i32, const DtriStrip*) { return 0; }
i32 diNullEntHierPline3(const DhierPline3Rec*) { return 0; }
// In a pick, the 0 makes drMkpBln go on from the text box to the leader.
i32 diNullEntTextureQuad2(const DtexQuadRec*) { return 0; }
i32 diNullEntTextureQuad3(const DtexQuad3Rec*) { return 0; }
i32 diNullEntBalloon(const DballoonRec*) { return 0; }
i32 diNullEntMeasure(const DmeasureRec*) { return 0; }
i32 diNullEntMkpBln(const DmkpBlnRec*) { return 0; }
i32 diNullEntCns2(const DcnsRec*) { return 0; }
i32 diNullEntMarker3(const DmarkerRec*) { return 0; }
i32 diNullEntRect3(i32, const DrectRec*) { return 0; }
i32 diNullEntMeasureSpace3(const DmeasureRec*) { return 0; }
