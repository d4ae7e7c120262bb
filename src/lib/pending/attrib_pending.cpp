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





WEAK i32 LgPrintActive = 0;

WEAK void diShaderOff() {}
WEAK void diShdrSetColor(_Dcolor) {}

// The fixed-function material from the face attributes in force.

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
