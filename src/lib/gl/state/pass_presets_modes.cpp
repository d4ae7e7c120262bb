// Mode toggles around the drawing passes: hidden lines, transparency, multisampling,
// normals, shading, colour writes and back faces.
#include "disp/QmDispVars.h"
#include "gl/context/gl_dev_state.h"
#include "disp/config.h"
#include "disp/glcontext.h"
#include "disp/globals.h"
#include "disp/output.h"
#include "disp/passes.h"
#include "norx_gl.h"

namespace {

// What diHiddenModeSet found in force, restored when it is switched off.
GLenum gHidDepthFunc = GL_LEQUAL;
// Starting values, so that switching off before any switch-on gives the usual state: less-or-equal
// depth test, depth writes on, blending off.
int gHidDepthMask = 1;
int gHidBlend = 0;

}  // namespace

// Calls must be paired: a second switch-on would save the hidden-line state itself over the values
// to be restored.
i32 diHiddenModeSet(i32 on) {
    if (on) {
        // GL_GREATER passes only fragments behind the stored depth. With depth writes off, that
        // stored depth stays the same for every line drawn.
        gHidDepthFunc = QmGLDepthFunc(GL_GREATER);
        gHidDepthMask = QmGLDepthMask(0);
        gHidBlend = QmGLBlend(1);
    } else {
        QmGLBlend(gHidBlend);
        QmGLDepthMask(gHidDepthMask);
        QmGLDepthFunc(gHidDepthFunc);
    }
    QmDispPubVars::get()->pass.hiddenLine = static_cast<u8>(on);
    diGLDevState().transMode = static_cast<u8>(on);
    return 0;
}

// Unlike the hidden-line mode, switching off sets blending off and depth writes on whatever was in
// force before. Without a z-buffer only skipEntities changes.
i32 diTransModeSet(i32 on) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (gGLDev.zbuffer != 0) {
        QmGLBlend(on ? 1 : 0);
        QmGLDepthMask(on ? 0 : 1);
        diGLDevState().transMode = static_cast<u8>(on);
    }
    pub->pass.skipEntities = static_cast<u8>(on);
    return 0;
}

void diMultiSample(i32 on) {
    if (LgOpenGLdriver != 2 || LgPrintActive != 0) return;
    if (!on) QmGLMutliSample(0);
    else if (LgAntiAliasLevel == 2) QmGLMutliSample(1);
}

void diNormalize(i32 on) {
    // GL_RESCALE_NORMAL is core from OpenGL 1.2 and corrects uniform scaling only; older versions
    // normalise each normal in full.
    if (LgGLVerNum >= 1.2) QmGLRescaleNormal(on ? 1 : 0);
    else QmGLNormalize(on ? 1 : 0);
}

void diShadeModel(i32 m) { glShadeModel(m == 2 ? GL_FLAT : GL_SMOOTH); }

void diInitHLHS() { QmGLColorMask(0, 0, 0, 0); }
void diExitHLHS() { QmGLColorMask(1, 1, 1, 1); }

// Answers the value just set, not the earlier one.
i32 diBackFacesSet(i32 b) {
    diGLDevState().backFaces = static_cast<u8>(b);
    return b;
}

i32 diBackFacesGet() { return diGLDevState().backFaces; }
