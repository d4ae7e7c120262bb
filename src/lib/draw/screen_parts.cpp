#include "draw/screen_parts.h"

#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "platform/wgl.h"

namespace scr {
namespace {
bool gPushed = false;
}  // namespace

void screenShader(PkDi::LeShaderType kind, float depth) {
    diShdrOn(kind);
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (LgDisplayLevel >= 20) {
        // Not built yet: diShdrSetMat_ModelScreen with LgIdentMat translated to the depth
        return;
    }
    // The fixed-function screen: pixels from the lower-left corner under the text projection.
    if (pv->dev.devCode != 0 || !v || gPushed || !wglGetCurrentContext()) return;
    const float w = v->width, h = v->height;
    glFontPushProjection(0, depth);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(-w / 2.0, -h / 2.0, 0.0);
    gPushed = true;
}

void screenShaderOff(bool entity) {
    if (gPushed) {
        glFontPopProjection();
        gPushed = false;
    }
    if (entity) diShaderOff();
    else diShdrOff();
}

}  // namespace scr
