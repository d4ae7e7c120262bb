// Pick area, aperture, fence polygon and the pick traversal of the active view.
#include "core/disp_err.h"
#include "core/pick/pick_poly.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/geom.h"
#include "disp/glcontext.h"
#include "disp/globals.h"
#include "disp/pick.h"

float LgPickAperature = 0.075f;
PickPoly gPickPoly;

// The corners may come in any order; each axis is sorted on its own, since the tests need min <=
// max. (30, 5) and (10, 20) give x 10 to 30 and y 5 to 20.
i32 diSetPickArea(const float* c1, const float* c2) {
    DspPickVars& p = QmDispPubVars::get()->pick;
    if (c2[0] > c1[0]) p.xmin = c1[0], p.xmax = c2[0];
    else p.xmin = c2[0], p.xmax = c1[0];
    if (c2[1] > c1[1]) p.ymin = c1[1], p.ymax = c2[1];
    else p.ymin = c2[1], p.ymax = c1[1];
    return 0;
}

i32 diSetPickCenter(const float* c) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    // Half the side of the square, in pixels: extent 100, aperture 0.075 and sx 8 give 30. Without
    // a view the area shrinks to the point itself. A later change of aperture does not resize an
    // area already set.
    const float h = v ? static_cast<float>(double(v->extent) * 0.5 * LgPickAperature * v->sx) : 0.0f;
    DspPickVars& p = pv->pick;
    p.xmin = c[0] - h;
    p.ymin = c[1] - h;
    p.xmax = c[0] + h;
    p.ymax = c[1] + h;
    return 0;
}

i32 diSetPickAper(double a) {
    // Written as a negated range so that NaN is refused too; the old aperture then stays.
    if (!(a >= 0.001 && a <= 1000.0)) {
        dspErr(134);
        return 1;
    }
    LgPickAperature = static_cast<float>(a);
    return 0;
}

// 0 clears the fence, 1 appends a vertex, any other op closes it. The box that diTestPoint checks
// first is made only by closing, so close after the last vertex and before testing points.
i32 diPickPolyLog(i32 op, const float* pt) {
    PickPoly& f = gPickPoly;
    if (op == 0) {
        f.count = 0;
        return 0;
    }
    if (op == 1) {
        if (f.count >= kPickPolyMax) return 1;
        f.v[f.count][0] = pt[0];
        f.v[f.count][1] = pt[1];
        ++f.count;
        return 0;
    }
    if (f.count < 3) {
        f.count = 0;
        return 1;
    }
    // A fence closed by clicking its start again must not keep that vertex twice.
    if (diPntSame(2, f.v[0], f.v[f.count - 1], 1.0)) --f.count;
    // Dropping the repeated start can leave too few vertices: start, one other, start goes from 3
    // to 2. A failed close empties the fence, which puts the pick rectangle back in force.
    if (f.count < 3) {
        f.count = 0;
        return 1;
    }
    double box[4];
    diBndBoxMk(2, f.count, &f.v[0][0], box);
    for (int i = 0; i < 4; ++i) f.box[i] = box[i];
    return 0;
}

i32 diPickPolyIsActive() { return gPickPoly.count; }

i32 diPickPolyDraw() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    const _Dcolor c = LgColorEnv.colors[2];
    const DwireAt at{0, c.r, c.g, c.b, 0, 1};
    t.devSetAttrib(&at);
    const PickPoly& f = gPickPoly;
    for (i32 i = 0; i < f.count; ++i) {
        const i32 j = i + 1 < f.count ? i + 1 : 0;
        const float a[2] = {float(f.v[i][0]), float(f.v[i][1])};
        const float b[2] = {float(f.v[j][0]), float(f.v[j][1])};
        t.devLine2(a, b);
        diFlush();
    }
    return f.count;
}

i32 diPickActVu() {
    QmDispPubVars* pv = QmDispPubVars::get();
    // Cleared before and after the traversal, so that a skip set earlier or during it has no
    // effect beyond it.
    pv->pass.skipEntities = 0;
    pv->mat.obj = LgIdentMat;
    DspSetMat();
    pv->dev.dev.devSetView();
    pv->drawMode = 1;
    const i32 view = pv->win ? pv->win->active : 0;
    const i32 r = pv->app.appPickTrav ? pv->app.appPickTrav(view, pv->app.appPickArgA, pv->app.appPickArgB) : 0;
    QmDispPubVars::get()->pass.skipEntities = 0;
    return r;
}

i32 diQpStart() { return 0; }
i32 diQpEnd() { return 0; }
