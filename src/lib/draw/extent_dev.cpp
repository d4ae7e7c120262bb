// The extents device: every point it receives widens the extents rectangle in device
// pixels; nothing is drawn.
#include "core/disp_err.h"
#include "core/pick/pick_area.h"
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/glscreen.h"
#include "disp/pick.h"
#include "draw/hier_walk.h"
#include "draw/null_entries.h"
#include "core/views/project.h"

namespace {

// Flags of the latest attribute record: bit 3 keeps entities out of the extents.
u8 gLastFlags = 0;

bool leftOut() { return (gLastFlags & kAtNoBoxTest) != 0; }

void widen(DspExtRect& e, const float* p) {
    if (!extWidenMax(p[0], e.xmax)) dspErr(197);
    if (!extWidenMin(p[0], e.xmin)) dspErr(197);
    if (!extWidenMax(p[1], e.ymax)) dspErr(197);
    if (!extWidenMin(p[1], e.ymin)) dspErr(197);
}

DspExtRect& rect() { return QmDispPubVars::get()->pick.ext; }

i32 extSetAttrib(const DwireAt* at) {
    gLastFlags = at->flags;
    return 0;
}

i32 extPoints2(i32 n, const float* pts) {
    if (leftOut() || n < 1) return 0;
    DspExtRect& e = rect();
    for (i32 i = 0; i < n; ++i) widen(e, pts + 2 * i);
    return 0;
}

i32 extLine2(const float* a, const float* b) {
    if (leftOut()) return 0;
    DspExtRect& e = rect();
    widen(e, a);
    widen(e, b);
    return 0;
}

// Answers 1, so that rectangles and texture quads stop at once.
i32 extTextureQuad2(const char*, i32, float, i32, const float* c, double w, double h) {
    if (!leftOut()) {
        DspExtRect& e = rect();
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        const float corners[4][2] = {{c[0], c[1]}, {c[0] + fw, c[1]}, {c[0], c[1] + fh}, {c[0] + fw, c[1] + fh}};
        for (const auto& p : corners) widen(e, p);
    }
    return 1;
}

i32 extHierPline3(double tol, i32 children, const float*, const float*, const DhierNode* nodes,
                  const float* verts) {
    if (leftOut()) return 0;
    QmDispPubVars* pv = QmDispPubVars::get();
    DspExtRect& e = pv->pick.ext;
    const DevProj proj(pv);
    HierWalk walk(proj, tol, children, nodes, verts);
    float start[2];
    if (!walk.start(start)) return 0;
    widen(e, start);
    walk.run([&](const float*, const float* p, i32) {
        widen(e, p);
        return true;
    });
    return 0;
}

}  // namespace

i32 diExtentDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = 5;
    t.devLoadMatrix = diGLDevLoadViewMatrix;
    t.devPushMatrix = diDevNoop;
    t.devPopMatrix = diGLDevReloadViewMatrix;
    t.devResetMatrix = diGLDevPopMatrices;
    t.devSetView = diNullDevSetView;
    t.devSetAttrib = extSetAttrib;
    t.devSetLight = diNullDevSetLight;
    t.devSetFaceAttrib = diNullDevSetFaceAttrib;
    t.devClearView = diNullDevClearView;
    t.devClearScreen = diNullDevClearScreen;
    t.devPoints2 = extPoints2;
    t.devLine2 = extLine2;
    t.devPolyline2 = extPoints2;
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
    t.devHierPline3 = extHierPline3;
    t.devTriEdge3 = diNullDevTriEdge3;
    t.devTextureQuad2 = extTextureQuad2;
    t.devCopyVerts3 = diNullDevCopyVerts3;
    // Entries that do nothing are the null entries of their slots; devSpare keeps its entry.
    return 0;
}
