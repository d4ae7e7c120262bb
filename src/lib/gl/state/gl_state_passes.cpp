// Enter and leave presets of the echo, shade, draw, paint and update passes.
#include <epoxy/gl.h>

#include "PkDi/GLSLProgram.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/glstate.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "norx_gl.h"

namespace {
// Sets fixed GL state on entering and leaving each kind of pass. The leave presets do not restore
// what was there before: they write the same values as their enter presets, largely in reverse
// order. Without a window the size is 0 by 0.
void windowSize(i32* w, i32* h) {
    const DwinRec* win = QmDispPubVars::get()->win;
    *w = win ? win->width : 0;
    *h = win ? win->height : 0;
}

void rebindActiveProgram() {
    // Needs an active shader id, a display level of at least 20 and a program object; otherwise
    // the current program stays.
    if (LgDspShdrActiveId && LgDisplayLevel >= 20 && DspShdrActive) DspShdrActive->use();
}
}  // namespace

i32 diEnterEcho() {
    QmGLMutliSample(1);
    return 0;
}

i32 diLeaveEcho() {
    QmGLMutliSample(1);
    return 0;
}

i32 diEnterShade() {
    i32 w, h;
    windowSize(&w, &h);
    QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    QmGLBlendFuncTrans();
    diMultiSample(1);
    QmGLScissor(0, 0, w, h);
    QmGLDepthTest(1);
    return 0;
}

i32 diLeaveShade() {
    i32 w, h;
    windowSize(&w, &h);
    QmGLDepthTest(1);
    QmGLScissor(0, 0, w, h);
    diMultiSample(1);
    QmGLBlendFuncTrans();
    // Comes after the Trans call here, so the plain blend function is the last one set, the
    // reverse of entering.
    QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return 0;
}

i32 diEnterDraw() {
    // Draw passes run without depth test, culling or blending, so later drawing covers earlier.
    QmGLDepthTest(0);
    QmGLCullFace(0);
    QmGLBlend(0);
    QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    QmGLBlendFuncTrans();
    QmGLMutliSample(0);
    diMultiSample(1);
    QmGLLineSmooth(0);
    return 0;
}

i32 diLeaveDraw() {
    QmGLLineSmooth(0);
    diMultiSample(1);
    QmGLBlendFuncTrans();
    QmGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    QmGLBlend(0);
    QmGLCullFace(0);
    QmGLDepthTest(0);
    return 0;
}

i32 diEnterPaint(i32 x, i32 y, i32 w, i32 h) {
    QmGLViewport(x, y, w, h);
    QmGLCullFace(0);
    QmGLScissorTest(0);
    QmGLAttribVertex(0);
    QmGLAttribNormal(0);
    // Has no effect until the scissor test, switched off above, is turned on again.
    QmGLScissor(0, 0, w, h);
    // Drops the record of the bound texture, so it is not carried into the pass.
    QmDispPriVars::get()->gl.boundTex = -1;
    return 0;
}

i32 diLeavePaint(i32 x, i32 y, i32 w, i32 h) {
    QmDispPriVars::get()->gl.boundTex = -1;
    QmGLScissor(0, 0, w, h);
    QmGLAttribVertex(0);
    QmGLAttribNormal(0);
    QmGLScissorTest(0);
    QmGLCullFace(0);
    QmGLViewport(x, y, w, h);
    return 0;
}

i32 diEnterUpdate(i32 x, i32 y, i32 w, i32 h) {
    rebindActiveProgram();
    QmGLMutliSample(1);
    QmGLDepthFunc(GL_LEQUAL);
    QmGLCullFunc(GL_BACK);
    QmGLViewport(x, y, w, h);
    return 0;
}

i32 diLeaveUpdate(i32 x, i32 y, i32 w, i32 h) {
    QmGLViewport(x, y, w, h);
    QmGLCullFunc(GL_BACK);
    QmGLDepthFunc(GL_LEQUAL);
    QmGLMutliSample(1);
    // Last on leaving, as it is first on entering, so the active program is current at both ends
    // of the update.
    rebindActiveProgram();
    return 0;
}
