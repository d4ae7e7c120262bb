// Least behaviour of functions that other parts of the library provide; their own
// definitions replace these at link time.
#include <cmath>

#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/do.h"
#include "disp/dr.h"
#include "disp/glcontext.h"
#include "disp/gldev.h"
#include "disp/linestyles.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/pick.h"
#include "disp/tess.h"
#include "disp/vbo.h"
#include "draw/dr_strip_bufs.h"
#include "draw/project.h"
#include "norx_core.h"

#define WEAK __attribute__((weak))

WEAK i32 LgVBOID_Arrow_Standard = 0;
WEAK DcolorEnv LgColorEnv = {};
WEAK DpMark LgDpMark[kPmarkCount] = {};

WEAK i32 diXformPt3(const _Dmatrix3* m, float* p) {
    const double x = p[0], y = p[1], z = p[2];
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<float>(m->m[i][0] * x + m->m[i][1] * y + m->m[i][2] * z + m->m[i][3]);
    return 0;
}

WEAK i32 diV3NormalizeF(float* v) {
    const double l = std::sqrt(double(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    if (l < 1e-12) return 1;
    for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(v[i] / l);
    return 0;
}

WEAK i32 diMag2(const float* p0, const float* p1, float* len, float* dir) {
    dir[0] = p1[0] - p0[0];
    dir[1] = p1[1] - p0[1];
    *len = dir[0] * dir[0] + dir[1] * dir[1];
    if (*len < 1e-12f) return 1;
    *len = std::sqrt(*len);
    dir[0] /= *len;
    dir[1] /= *len;
    return 0;
}

WEAK i32 diHzIsect(const float* p, float x1, float y1, float x2, float y2, double tol, double eps) {
    if (eps > std::fabs(y2 - y1)) return 0;
    float xl = x2, yl = y2, xh = x1, yh = y1;
    if (!(y1 > y2)) xl = x1, yl = y1, xh = x2, yh = y2;
    const float yt = static_cast<float>(p[1] + tol);
    if (p[1] - tol > yh || yt > yh || yl > yt) return 0;
    const float xt = static_cast<float>(p[0] - tol);
    if (xt > xl && xt > xh) return 0;
    const float dx = xh - xl, dy = yh - yl;
    const float slope = std::fabs(dx) > eps ? dy / dx : (dy > 0 ? 1e12f : -1e12f);
    const float xi = std::fabs(slope) > 1e11f ? xl : static_cast<float>((p[1] - (yl - slope * xl)) / slope);
    return p[0] + tol <= xi ? 1 : 0;
}

WEAK void diViewSetPipe() {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (!pv->curVu) return;
    const _Dmatrix3& V = pv->curVu->orient;
    const _Dmatrix3& O = pv->mat.obj;
    double (*P)[4] = viewPipe(pv);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += V.m[k][i] * (O.ident ? (k == j) : O.m[k][j]);
            P[i][j] = s;
        }
        double t = 0;
        for (int k = 0; k < 3; ++k) t += V.m[k][i] * ((O.ident ? 0.0 : O.m[k][3]) - V.m[k][3]);
        P[i][3] = t;
    }
}

WEAK i32 DspSetMat() {
    diViewSetPipe();
    QmDispPubVars::get()->dev.dev.devLoadMatrix();
    return 0;
}

WEAK i32 diObjToWld(float* p) { return diXformPt3(&QmDispPubVars::get()->mat.obj, p); }

WEAK i32 diMatPush(const _Dmatrix3* m) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DspMatVars& s = pv->mat;
    if (s.depth >= kMatStackMax) {
        dspErr(113);
        return 1;
    }
    s.stack[s.depth++] = s.obj;
    pv->dev.dev.devPushMatrix();
    if (s.obj.ident & 0xff) {
        s.obj = *m;
    } else if (!(m->ident & 0xff)) {
        _Dmatrix3 c = s.obj;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                double v = j == 3 ? s.obj.m[i][3] : 0.0;
                for (int k = 0; k < 3; ++k) v += s.obj.m[i][k] * m->m[k][j];
                c.m[i][j] = v;
            }
        c.ident = 0;
        s.obj = c;
    }
    diViewSetPipe();
    pv->dev.dev.devLoadMatrix();
    return 0;
}

WEAK i32 diMatPop() {
    QmDispPubVars* pv = QmDispPubVars::get();
    DspMatVars& s = pv->mat;
    if (s.depth == 0) return 0;
    s.obj = s.stack[--s.depth];
    diViewSetPipe();
    pv->dev.dev.devPopMatrix();
    return 0;
}

WEAK i32 drArc2Tess(double, double, double, double, double) { return 0; }
WEAK i32 drCircle2Tess(u8, double, double, double) { return 0; }
WEAK i32 drCircle3Tess(u8, const _Dmatrix3*, double) { return 0; }

WEAK i32 drTriStrip3BufFree() {
    DrStripBufs& b = drStripBufs();
    LuMemFree(&b.pts);
    b.cap = 0;
    return 0;
}

WEAK i32 drTriStrip3BufsFree() {
    DrStripBufs& b = drStripBufs();
    LuMemFree(&b.pts);
    LuMemFree(&b.verts);
    b.cap = 0;
    return 0;
}

WEAK i32 diGLDevLoadViewMatrix() { return 0; }
WEAK i32 diDevNoop() { return 0; }
WEAK i32 diGLDevReloadViewMatrix() { return 0; }
WEAK i32 diGLDevPopMatrices() { return 0; }
WEAK i32 diGLDevViewSetup() { return 0; }

WEAK i32 diFlush() { return 0; }

WEAK float diArrowHeadFraction() { return 0.33333334f; }

WEAK i32 diSetDspSpace(i32 space) {
    DspDevVars& d = QmDispPubVars::get()->dev;
    if (space == d.drawSpace) return 0;
    if (space == 0) {
        DspEntTable& e = d.ent;
        e.entArc2 = drArc2;
        e.entArc3 = drArc3;
        e.entArrow3 = drArrow3;
        e.entSphere = drShpere3;
        e.entArcArrow3 = drArcArrow3;
        e.entArrowset3 = drArrowset3;
        e.entCircle2 = drCircle2;
        e.entCircle3 = drCircle3;
        e.entCopious3 = drCopious3;
        e.entFacetSet3 = drFacetSet3;
        e.entFrame3 = drFrame3;
        e.entLine2 = drLine2;
        e.entLine3 = drLine3;
        e.entPline2 = drPline2;
        e.entPline3 = drPline3;
        e.entTriEdge3 = drTriEdge3;
        e.entPoint2 = drPoint2;
        e.entPoint3 = drPoint3;
        e.entPoint = drPoint;
        e.entTriag2 = drTriag2;
        e.entPoly2 = drPoly2;
        e.entTriad3 = drTriad3;
        e.entTriSet3 = drTriSet3;
        e.entTriStrip3 = drTriStrip3;
        e.entHierPline3 = drHierPline3;
        e.entTextureQuad2 = drTextureQuad2;
        e.entRect3 = drRect3;
    }
    d.drawSpace = space;
    return 0;
}

WEAK i32 diSetDspDev(i32 code) {
    DspDevVars& d = QmDispPubVars::get()->dev;
    i32 res = 0;
    switch (code) {
        case 0: diSetDspSpace(d.devSpaces[0]); break;
        case 1: diSetDspSpace(d.devSpaces[1]); diPickDev1Install(); break;
        case 8: diSetDspSpace(d.devSpaces[1]); diPickDevInstall(); break;
        case 5: diSetDspSpace(d.devSpaces[5]); diExtentDevInstall(); break;
        default: dspErr(172); res = 1; break;
    }
    d.devCode = code;
    return res;
}
