// Render-texture echo targets held in the display variables.
#include "QM/OSR/RenderTexture.h"
#include "disp/QmDispVars.h"
#include "disp/output.h"

void diRTEchoDel() {
    QmDispPriVars* pri = QmDispPriVars::get();
    QmDispPubVars* pub = QmDispPubVars::get();
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 6; ++i) {
            delete pri->rtEcho[r][i];
            pri->rtEcho[r][i] = nullptr;
            pub->osr.rtEchoTex[r][i] = 0;
        }
}
