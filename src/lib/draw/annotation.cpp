// Annotations: a copious drawing at a model point, scaled with the view so that it keeps
// its size on the screen, facing the viewer or under the object matrix.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "disp/dr.h"
#include "disp/output.h"
#include "draw/dr_common.h"

namespace {

// Where the drawing's frame sits: the anchor, or the anchor moved by the screen offset.
void offsetAnchor(const QmDispPubVars* pv, const DannoRec& r, float anchor[3], float d[2], float d1[2]) {
    const DviewRec* v = pv->curVu;
    diObjToDev(anchor, d);
    d1[0] = d[0] + v->sx * r.offX * v->extent;
    d1[1] = d[1] - v->sy * r.offY * v->extent;
    diRdevToObj(d1, anchor);
}

// One unit of the copious data becomes one view extent; kind 0 turns the axes to the screen's.
void setFrame(QmDispPubVars* pv, const float anchor[3], i32 kind) {
    const DviewRec* v = pv->curVu;
    float w[3] = {anchor[0], anchor[1], anchor[2]};
    diObjToWld(w);
    _Dmatrix3& m = pv->mat.obj;
    if (kind == 0) {
        m = v->orient;
        for (int i = 0; i < 3; ++i) m.m[i][3] = w[i];
    }
    m.ident = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] *= v->extent;
    DspSetMat();
}

bool useOffset(const DannoRec& r) { return r.screenOffset && r.kind == 0; }

// The device rectangle of the drawing's type-13 box; false when the stream has none.
bool deviceBox(QmDispPubVars* pv, const DannoRec& r, float box[4]) {
    if (r.count <= 6 || !r.data || static_cast<i32>(r.data[1]) != 13) return false;
    const _Dmatrix3 saved = pv->mat.obj;
    float anchor[3] = {r.anchor[0], r.anchor[1], r.anchor[2]};
    if (useOffset(r)) {
        float d[2], d1[2];
        offsetAnchor(pv, r, anchor, d, d1);
    }
    setFrame(pv, anchor, r.kind);
    box[0] = box[2] = 1e12f;
    box[1] = box[3] = -1e12f;
    for (int k = 0; k < 2; ++k) {
        const float p[3] = {r.data[2 + 2 * k], r.data[3 + 2 * k], 0.0f};
        float d[2];
        diObjToDev(p, d);
        box[0] = std::fmin(box[0], d[0]), box[1] = std::fmax(box[1], d[0]);
        box[2] = std::fmin(box[2], d[1]), box[3] = std::fmax(box[3], d[1]);
    }
    pv->mat.obj = saved;
    DspSetMat();
    return true;
}

// The extents device measures the anchor and the drawing's box, not the drawing.
i32 measure(QmDispPubVars* pv, const DannoRec& r) {
    DspDevTable& t = pv->dev.dev;
    float d[2];
    const DevProj proj(pv);
    proj(r.anchor[0], r.anchor[1], r.anchor[2], d);
    i32 res = t.devPoints2(1, d);
    float box[4];
    if (deviceBox(pv, r, box)) {
        const float lo[2] = {box[0], box[2]}, hi[2] = {box[1], box[3]};
        t.devPoints2(1, lo);
        res = t.devPoints2(1, hi);
    }
    return res;
}

}  // namespace

i32 drAnno(const DannoRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!r || drSkip(pv) || LgPrintActive || !pv->curVu) return 0;
    if (pv->dev.devCode == kDspDevExtent) return measure(pv, *r);
    const _Dmatrix3 saved = pv->mat.obj;
    float anchor[3] = {r->anchor[0], r->anchor[1], r->anchor[2]};
    if (useOffset(*r)) {
        float d[2], d1[2];
        offsetAnchor(pv, *r, anchor, d, d1);
        DspDevTable& t = pv->dev.dev;
        drAttrib(t, r->at);
        if (t.devLine2(d, d1) && drHitStops(pv->pick.mode)) return 1;
    }
    setFrame(pv, anchor, r->kind);
    // The record's data count is the stream's length: the decoder stays inside it.
    const DcopiousRec cop{r->at, r->count, r->data};
    const i32 res = pv->dev.ent.entCopious2(&cop);
    pv->mat.obj = saved;
    DspSetMat();
    return res;
}
