// Start state of the device and entity tables.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "draw/null_entries.h"

void QmDispPubVars::initDspDev() {
    DspDevTable& t = dev.dev;
    t.kind = 0;
    t.devLoadMatrix = diNullDevLoadMatrix;
    t.devPushMatrix = diNullDevPushMatrix;
    t.devPopMatrix = diNullDevPopMatrix;
    t.devResetMatrix = diNullDevResetMatrix;
    t.devSetView = diNullDevSetView;
    t.devSetAttrib = diNullDevSetAttrib;
    t.devSetLight = diNullDevSetLight;
    t.devSetFaceAttrib = diNullDevSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
    t.devPoints2 = diNullDevPoints2;
    t.devLine2 = diNullDevLine2;
    t.devPolyline2 = diNullDevPolyline2;
    t.devPrimitive2 = diNullDevPrimitive2;
    t.devPolygon2 = diNullDevPolygon2;
    t.devText2 = diNullDevText2;
    t.devMarker2 = diNullDevMarker2;
    t.devLineDev = diNullDevLineDev;
    t.devPolylineDev = diNullDevPolylineDev;
    t.devPoints3 = diNullDevPoints3;
    t.devObjLine2 = diNullDevObjLine2;
    t.devObjLine3 = diNullDevObjLine3;
    t.devObjPolyline2 = diNullDevObjPolyline2;
    t.devObjPolyline3 = diNullDevObjPolyline3;
    t.devObjPrimitive2 = diNullDevObjPrimitive2;
    t.devObjPolygon2 = diNullDevObjPolygon2;
    t.devObjText3 = diNullDevObjText3;
    t.devFacetSet3 = diNullDevFacetSet3;
    t.devTriSet3 = diNullDevTriSet3;
    t.devTriStrip3 = diNullDevTriStrip3;
    t.devTriStripWire3 = diNullDevTriStripWire3;
    t.devFaceMode3 = diNullDevFaceMode3;
    t.devCircle2 = diNullDevCircle2;
    t.devCircle3 = diNullDevCircle3;
    t.devArc2 = diNullDevArc2;
    t.devArc3 = diNullDevArc3;
    t.devHierPline3 = diNullDevHierPline3;
    t.devTriEdge3 = diNullDevTriEdge3;
    t.devTextureQuad2 = diNullDevTextureQuad2;
    t.devCopyVerts3 = diNullDevCopyVerts3;
    t.devSpare = diNullSpare;
}

void QmDispPubVars::initDspEnt() {
    DspEntTable& t = dev.ent;
    t.entAnno = diNullEntAnno;
    t.entArc2 = diNullEntArc2;
    t.entArc3 = diNullEntArc3;
    t.entArrow3 = diNullEntArrow3;
    t.entCube = diNullEntCube;
    t.entPyramid = diNullEntPyramid;
    t.entSphere = diNullEntSphere;
    t.entArcArrow3 = diNullEntArcArrow3;
    t.entArrowset3 = diNullEntArrowset3;
    t.entCircle2 = diNullEntCircle2;
    t.entCircle3 = diNullEntCircle3;
    t.entCopious2 = diNullEntCopious2;
    t.entCopious3 = diNullEntCopious3;
    t.entFacetSet3 = diNullEntFacetSet3;
    t.entFrame3 = diNullEntFrame3;
    t.entLine2 = diNullEntLine2;
    t.entLine3 = diNullEntLine3;
    t.entPline2 = diNullEntPline2;
    t.entPline3 = diNullEntPline3;
    t.entTriEdge3 = diNullEntTriEdge3;
    t.entPoint2 = diNullEntPoint2;
    t.entPoint3 = diNullEntPoint3;
    t.entPoint = diNullEntPoint;
    t.entTriag2 = diNullEntTriag2;
    t.entPoly2 = diNullEntPoly2;
    t.entTriad3 = diNullEntTriad3;
    t.entTriSet3 = diNullEntTriSet3;
    t.entTriStrip3 = diNullEntTriStrip3;
    t.entTriStrip3UI = diNullEntTriStrip3UI;
    t.entHierPline3 = diNullEntHierPline3;
    t.entTextureQuad2 = diNullEntTextureQuad2;
    t.entTextureQuad3 = diNullEntTextureQuad3;
    t.entBalloon = diNullEntBalloon;
    t.entMeasure = diNullEntMeasure;
    t.entMkpBln = diNullEntMkpBln;
    t.entCns2 = diNullEntCns2;
    t.entMarker3 = diNullEntMarker3;
    t.entRect3 = diNullEntRect3;
    t.entSpare = diNullSpare;
}

i32 diInqDevSpace(i32* spaces) {
    static const i32 kDefault[7] = {1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) spaces[i] = kDefault[i];
    return 0;
}
