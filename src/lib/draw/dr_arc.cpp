// Device-independent arcs, circles and spheres: the chords come from the tessellators.
#include "disp/dr.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/tess.h"
#include "draw/dr_common.h"

namespace {
constexpr double kFullTurn = 6.283185307178586;  // 2 pi less 1e-12
}

i32 drArc2(i32, const Darc2Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    drAttrib(pv->dev.dev, r->at);
    const double c[2] = {r->cx, r->cy};
    return drArc2Tess(c, r->radius, r->start, r->end);
}

i32 drArc3(i32, const Darc3Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    drAttrib(pv->dev.dev, r->at);
    if (r->end - r->start >= kFullTurn) return drCircle3Tess(0, &r->plane, r->radius);
    // A refused push leaves the caller's matrix on top: draw nothing and pop nothing.
    if (diMatPush(&r->plane)) return 0;
    const double origin[2] = {0.0, 0.0};
    const i32 res = drArc2Tess(origin, r->radius, r->start, r->end);
    diMatPop();
    return res;
}

i32 drCircle2(i32, const Dcircle2Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    drAttrib(pv->dev.dev, r->at);
    const double c[2] = {r->cx, r->cy};
    return drCircle2Tess(r->fill, c, r->radius);
}

i32 drCircle3(i32, const Dcircle3Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    drAttrib(pv->dev.dev, r->at);
    return drCircle3Tess(r->fill, &r->plane, r->radius);
}

i32 drShpere3(i32, const DsolidRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv) || !pv->curVu) return 0;
    _Dmatrix3 place{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) place.m[i][j] = r->xf[i][j];
    float origin[3] = {0, 0, 0};
    diXformPt3(&place, origin);
    // Seen from any side a sphere is a disc in the plane z = 0, with all-zero attributes.
    Dcircle2Rec c{};
    c.radius = r->size * (pv->curVu->extent * 0.008);
    c.cx = origin[0];
    c.cy = origin[1];
    return pv->dev.ent.entCircle2(0, &c) ? 1 : 0;
}
