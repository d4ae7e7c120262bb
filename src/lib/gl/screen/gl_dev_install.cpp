// The screen device's slot table.
#include "disp/QmDispVars.h"
#include "disp/attrib.h"
#include "disp/glscreen.h"
#include "gl/screen/gl_dev_install.h"

// Points the slots of the current device table at the screen's OpenGL entries, so that later
// drawing through the table lands in this device. The matrix slots are filled by a function of
// their own that takes the table as an argument, which lets another device take over just those
// entries.
i32 diGLDevSpare() { return 0; }

// No GL matrix stack is used: a push does nothing, and a pop loads the view matrix again from the
// current pipe. The reset entry sends nothing to GL either; it clears the frozen mark, so that the
// next load is not skipped.
void diGLDevMatrixEntries(DspDevTable& t) {
    t.devLoadMatrix = diGLDevLoadViewMatrix;
    t.devPushMatrix = diDevNoop;
    t.devPopMatrix = diGLDevReloadViewMatrix;
    t.devResetMatrix = diGLDevPopMatrices;
}

i32 diGLDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevScreen;
    diGLDevMatrixEntries(t);
    t.devSetView = diGLDevViewSetup;
    t.devSetAttrib = diGLDevSetAttrib;
    t.devSetLight = diGLDevSetLight;
    t.devSetFaceAttrib = diSetAt_Face;
    t.devClearView = diGLDevClearView;
    t.devClearScreen = diGLDevClearScreen;
    t.devPoints2 = diGLDevPoints2;
    t.devLine2 = diGLDevLine2;
    t.devPolyline2 = diGLDevPolyline2;
    t.devPrimitive2 = diGLDevPrimitive2;
    t.devPolygon2 = diGLDevPolygon2;
    t.devText2 = diGLDevText2;
    t.devMarker2 = diGLDevFrameMarker;
    t.devLineDev = diGLDevLineDev;
    t.devPolylineDev = diGLDevPolylineDev;
    t.devPoints3 = diGLDevPoints3;
    t.devObjLine2 = diGLDevObjLine2;
    t.devObjLine3 = diGLDevObjLine3;
    t.devObjPolyline2 = diGLDevObjPolyline2;
    t.devObjPolyline3 = diGLDevObjPolyline3;
    t.devObjPrimitive2 = diGLDevObjPrimitive2;
    t.devObjPolygon2 = diGLDevObjPolygon2;
    t.devObjText3 = diGLDevObjText3;
    t.devFacetSet3 = diGLDevFacetSet3;
    t.devTriSet3 = diGLDevTriSet3;
    t.devTriStrip3 = diGLDevTriStrip3;
    t.devTriStripWire3 = diGLDevTriStripWire3;
    t.devFaceMode3 = diGLDevFaceMode3;
    t.devCircle2 = diGLDevCircle2;
    t.devCircle3 = diGLDevCircle3;
    t.devArc2 = diGLDevArc2;
    t.devArc3 = diGLDevArc3;
    t.devHierPline3 = diGLDevHierPline3;
    t.devTriEdge3 = diGLDevTriEdge3;
    t.devTextureQuad2 = diGLDevTextureQuad2;
    // This slot serves the gradient rectangle: whoever calls it passes a colour record, a
    // rectangle of doubles and a shadow flag.
    t.devCopyVerts3 = diGLDevGradientRect;
    t.devSpare = diGLDevSpare;
    return 0;
}
