// The analysis range, the mode order that picks an analysis kind, and the cache of kinds.
#include <algorithm>

#include "disp/QmDispVars.h"
#include "disp/analysis.h"
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/texture.h"
#include "shaders/analysis/analysis_kinds.h"
#include "shaders/shader_layer.h"

// Works out the value range of the current analysis and turns the active mode into a shader.
// diShdrAnalysisOn tests the modes in a fixed order and passes the first match to
// diShaderAnalysisOn, which switches on the cached kind and then sets its matrices. Both do
// nothing below display level 20.
void diAnalzGetMinMax(double* min, double* max) {
    const DspAnalzVars& a = QmDispPubVars::get()->analz;
    double lo = 0, hi = 0;
    // The share cut off the maximum: scale 80 gives 0.2, so a maximum of 10 yields the range -8 to
    // 8.
    const double part = (100 - a.LgAnalzScale) * 0.01;
    switch (a.LgAnalzTyp) {
    case 1: hi = a.LgAnalzGauMax - part * a.LgAnalzGauMax; lo = -hi; break;
    case 3: hi = a.LgAnalzMeanMax - part * a.LgAnalzMeanMax; lo = -hi; break;
    case 2:
    case 5: lo = -90; hi = 90; break;
    case 4: lo = a.LgAnalzRadMin; hi = a.LgAnalzRadMax; break;
    case 7: hi = a.heightRange; lo = -hi; break;
    case 9:
        // The two limits may be stored in either order.
        lo = std::min(a.QgAnalzThkMax, a.QgAnalzThkMin);
        hi = std::max(a.QgAnalzThkMax, a.QgAnalzThkMin);
        break;
    default: break;
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

void diShaderAnalysisOn(int kind) {
    if (LgDisplayLevel < 20) return;
    // A failure leaves the cache as it was and passes on.
    PkDi::shdrUseCached(PkDi::shdrAnalysisCache(), kind, PkDi::shdrMakeAnalysisShader, "Unknown analysis shader",
                        "src\\lib\\shaders\\diShdrAnalysis", 96);
    // The matrices follow the switch-on, since they are meant for the shader now in use.
    if (kind == 5) diShdrSetMat_ModelView2();
    else diShdrSetMat_ModelView();
    diShdrSetMat_ProjModelView();
}

void diShdrAnalysisOn() {
    if (LgDisplayLevel < 20) return;
    if (*LgDspPtrs.dspAlignFlag) return diShaderAnalysisOn(0);
    auto on = [](int mode) { return LgDspPtrs.dspAnalysisQuery(mode) != 0; };
    // The first match wins, so with modes 1 and 7 both on, Curvature is shown and not Height.
    if (on(1) || on(3) || on(4)) return diShaderAnalysisOn(1);
    if (on(2) || on(5)) return diShaderAnalysisOn(3);
    if (on(7)) return diShaderAnalysisOn(2);
    if (on(9)) return diShaderAnalysisOn(6);
    if (on(6)) {
        if (QmDispPubVars::get()->analz.envMapTex == 0) {
            diTxtrContourEnable();
            diTxtrDisable();
        }
        return diShaderAnalysisOn(5);
    }
    // Mode 11 goes through diShaderOn and bypasses the analysis cache.
    if (on(11)) {
        diDrawSetupCullBack();
        diShaderOn(6);
    }
}
