// Device-independent points, marker symbols and the attribute-only entity.
#include "disp/coords.h"
#include "disp/dr.h"
#include "disp/lstyle.h"
#include "draw/dr_common.h"

// The flag is raised in the caller's own record and stays set after the call. It has to be set
// before drAttrib so that the device sees it.
i32 drPoint(DpointRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    float d[2];
    DevProj(pv).pt2(r->x, r->y, d);
    r->at.flags |= kAtPointDrawn;
    DspDevTable& t = pv->dev.dev;
    drAttrib(t, r->at);
    return t.devPoints2(1, d) ? 1 : 0;
}

// Goes on through the entity table with z = 0. The record passed is a local copy, so flags raised
// further down do not reach the caller.
i32 drPoint2(Dpoint2Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    Dpoint3Rec p{r->at, r->x, r->y, 0.0f};
    return pv->dev.ent.entPoint3(&p);
}

namespace {

// Draws a pattern marker at the point, facing the viewer at a constant screen size.
i32 markerSymbol(QmDispPubVars* pv, const Dpoint3Rec* r, int type) {
    const DviewRec* v = pv->curVu;
    // Devices of kind 5 get pattern 0 whatever type was asked for; the width chosen below still
    // follows the requested type.
    const int idx = pv->dev.dev.kind == 5 ? 0 : type;
    const DpMark& mk = LgDpMark[idx];
    if (!v || !mk.vals) return 0;

    DcopiousRec cop{r->at, mk.size / 4, mk.vals};
    cop.at.flags &= static_cast<u8>(~kAtPointDrawn);
    cop.at.style = 0;
    cop.at.width = type == 18 ? 1 : 2;

    // Width 2 at extent 100 gives (1 + 1) * 0.5 = 1. Growing with the extent is what cancels the
    // zoom.
    const double s = (r->at.width * 0.5 + 1.0) * (v->extent * 0.005);
    float world[3] = {r->x, r->y, r->z};
    // Must happen while the caller's object matrix is still in place, since that matrix is
    // replaced just below.
    diObjToWld(world);

    const _Dmatrix3 saved = pv->mat.obj;
    _Dmatrix3& m = pv->mat.obj;
    m = v->orient;
    m.ident = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m.m[i][j] *= s;
        m.m[i][3] = world[i];
    }
    DspSetMat();
    QmDispPriVars* pri = QmDispPriVars::get();
    const double savedScale = pri->symbolScale;
    pri->symbolScale = 2.0 * s;
    const i32 res = pv->dev.ent.entCopious2(&cop);
    pri->symbolScale = savedScale;
    // The matrix and symbolScale are put back whatever the drawing returned, and DspSetMat has to
    // follow each change of the object matrix.
    pv->mat.obj = saved;
    DspSetMat();
    return res;
}

}  // namespace

i32 drPoint3(Dpoint3Rec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    const int type = r->at.style;
    DspDevTable& t = pv->dev.dev;
    // Style 0 is a plain point only on devices of kind 0; on others it is drawn as pattern 0.
    // Styles from kPmarkCount upwards draw nothing, which bounds the index into LgDpMark.
    if (type == 0 && t.kind == 0) {
        r->at.flags |= kAtPointDrawn;
        drAttrib(t, r->at);
        const float p[3] = {r->x, r->y, r->z};
        return t.devPoints3(1, p, nullptr);
    }
    if (type >= kPmarkCount) return 0;
    return markerSymbol(pv, r, type);
}

// Draws nothing; it only passes the attributes on for what follows.
i32 drNctool(const DwireAt* at) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    drAttrib(pv->dev.dev, *at);
    return 0;
}
