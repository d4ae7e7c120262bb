// The view pipe and the two refresh sequences that end every view or matrix change.
#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/coords.h"
#include "disp/shaders.h"
#include "disp/util.h"

void diViewSetPipe() {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!v) return;
    const auto& V = v->orient.m;
    const _Dmatrix3& O = pv->mat.obj;
    auto& P = pv->proj.pipe.m;
    const double c[3] = {V[0][3], V[1][3], V[2][3]};
    // Row r of V transposed is column r of V.
    if (O.ident) {
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) P[r][k] = V[k][r];
            P[r][3] = -(V[0][r] * c[0] + V[1][r] * c[1] + V[2][r] * c[2]);
        }
    } else {
        const auto& M = O.m;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) P[r][k] = V[0][r] * M[0][k] + V[1][r] * M[1][k] + V[2][r] * M[2][k];
            P[r][3] = V[0][r] * (M[0][3] - c[0]) + V[1][r] * (M[1][3] - c[1]) + V[2][r] * (M[2][3] - c[2]);
        }
    }
    diDispSkipOffScreenSetup();
    diShdrSetMat_ModelView();
    diShdrSetMat_ProjModelView();
}

i32 DspSetVu() {
    QmDispPubVars* pv = QmDispPubVars::get();
    diViewSetPipe();
    pv->dev.dev.devSetView();
    // The host hears of view changes only for the screen, not for pick or plot devices.
    if (pv->app.appViewChanged && pv->dev.devCode == kDspDevScreen) pv->app.appViewChanged();
    return 0;
}

i32 DspSetMat() {
    diViewSetPipe();
    QmDispPubVars::get()->dev.dev.devLoadMatrix();
    return 0;
}
