// Stand-ins for what other areas of the library provide, with the least behaviour the
// attribute, light and pass code relies on. Each is weak: the owner's definition replaces it.
#include <epoxy/gl.h>

#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/sectcap.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "disp/zoom.h"
#include "norx_gl.h"

#define WEAK __attribute__((weak))


WEAK i32 LgDisplayLevel = 0;
WEAK u8 LgGeomShdrEnable = 0;
WEAK DspSetupTable LgDspSetup = {};
WEAK DspUtilTable LgDspUtil = {};

WEAK DspGLDevState& diGLDevState() {
    static DspGLDevState state = {};
    return state;
}
WEAK double LgGLVerNum = 0.0;
WEAK i32 LgOpenGLdriver = 0;


WEAK i32 LgPrintActive = 0;

WEAK void diShaderOff() {}
WEAK void diShdrSetColor(_Dcolor) {}
WEAK void diShdrSetAt_Face() {}

// The fixed-function material from the face attributes in force.
WEAK void ddSetAt_Face() {
    const DspFaceVars& F = QmDispPubVars::get()->face;
    const float a = 1.0f - F.transparency;
    const float diffuse[4] = {F.diffuse * F.front.r, F.diffuse * F.front.g, F.diffuse * F.front.b, a};
    const float emission[4] = {F.emission * F.front.r, F.emission * F.front.g, F.emission * F.front.b, a};
    const float specular[4] = {F.specular * F.specColor.r, F.specular * F.specColor.g,
                               F.specular * F.specColor.b, 1.0f};
    const float back[4] = {F.diffuse * F.back.r, F.diffuse * F.back.g, F.diffuse * F.back.b, a};
    QmGLFrontColorDiffuse(diffuse);
    QmGLFrontColorEmission(emission);
    QmGLFrontColorSpecular(specular);
    QmGLShiny(F.shininess);
    QmGLBackColorDiffuse(back);
    QmGLBackColorSpecular(specular);
}

WEAK void diClipPlanesCheck(DviewRec*) {}

WEAK i32 LgActClipPln = -1;
WEAK void diSectStart() {
    glClearStencil(0);
    QmGLStencilMask(255);
    QmGLStencilFunc(GL_ALWAYS, 0, 255);
    QmGLStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    glClear(GL_STENCIL_BUFFER_BIT);
}
WEAK i32 diSectPlaneId(i32, i32* id) {
    *id = -1;
    return 1;
}
WEAK void diClipPlnEqUpd(i32) {}

WEAK int DynSection::mode() const { return 0; }
WEAK int DynSection::planeCount() const { return 1; }
WEAK bool DynSection::plane2IsOn(int) const { return false; }
