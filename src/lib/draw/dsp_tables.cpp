// Start state of the device and entity tables.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "draw/draw_spaces.h"
#include "draw/null_entries.h"

// Gives the listed slots entries that do nothing, so that callers need no null test. A device
// installer can run this first and then lay its own entries over it, as diExtentDevInstall does.
// Neither kind nor devSpare is touched.
void dspFillNullDevEntries(DspDevTable& t) {
    t.devLoadMatrix = diNullDevLoadMatrix;
    t.devPushMatrix = diNullDevPushMatrix;
    t.devPopMatrix = diNullDevPopMatrix;
    t.devResetMatrix = diNullDevResetMatrix;
    t.devSetView = diNullDevSetView;
    // drAttrib compares the slot with this very function to decide whether to call it, so a
    // different empty function here would defeat that test.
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
}

// Sets what the filler leaves out as well: devSpare, and kind 0, the value for which drPoint3
// sends plain points to devPoints3.
void QmDispPubVars::initDspDev() {
    DspDevTable& t = dev.dev;
    t.kind = 0;
    dspFillNullDevEntries(t);
    t.devSpare = diNullSpare;
}

// dspFillNullSpace writes only the slots of its own space, so the remaining ones are assigned
// singly. A new slot outside that space needs its own line here, or it starts without an entry.
void QmDispPubVars::initDspEnt() {
    DspEntTable& t = dev.ent;
    dspFillNullSpace(t);
    t.entMeasure = diNullEntMeasure;
    // Slots no null set covers start callable too.
    t.entMkpBln = diNullEntMkpBln;
    t.entCns2 = diNullEntCns2;
    t.entMarker3 = diNullEntMarker3;
    t.entRect3 = diNullEntRect3;
    t.entSpare = diNullSpare;
}

// Copies seven flags, of which only the first is 1, so the caller's array must have room for
// seven. A null pointer is accepted, and the answer is 0 either way.
i32 diInqDevSpace(i32* spaces) {
    static const i32 kDefault[7] = {1, 0, 0, 0, 0, 0, 0};
    if (!spaces) return 0;
    for (int i = 0; i < 7; ++i) spaces[i] = kDefault[i];
    return 0;
}
