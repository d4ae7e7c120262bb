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
#include "gl/screen/gl_dev_install.h"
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
    t.kind = kDspDevExtent;
    // Entries that do nothing are the null entries of their slots; devSpare keeps its entry.
    dspFillNullDevEntries(t);
    diGLDevMatrixEntries(t);
    t.devSetAttrib = extSetAttrib;
    t.devPoints2 = extPoints2;
    t.devLine2 = extLine2;
    t.devPolyline2 = extPoints2;
    t.devHierPline3 = extHierPline3;
    t.devTextureQuad2 = extTextureQuad2;
    return 0;
}
