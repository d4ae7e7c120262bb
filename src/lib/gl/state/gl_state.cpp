// The z-buffer state machine, XOR drawing and the pixel-operation bracket.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/glstate.h"
#include "disp/passes.h"
#include "gl/context/gl_dev_state.h"
#include "gl/state/zbuffer_pixels.h"
#include "norx_gl.h"

namespace {
// Runs the depth-test state machine and the XOR mode and pixel bracket built on it. The test can
// be suspended for pixel work and, independently, by the temporary off; while both hold, the state
// is kZbufBoth and the test returns only when both are lifted. The state is shared through gGLDev.
u8& zstate() { return gGLDev.zbuffer; }

// A change of the z-buffer state: `from` becomes `to` with the depth test set to `depth`;
// the state with the other suspension (`fromBoth`) becomes `toBoth` without a GL change.
void move(u8 from, u8 to, int depth, u8 fromBoth, u8 toBoth) {
    // A state that matches neither is left alone: kZbufOff stays off, and a second suspension of
    // the same kind does not nest.
    if (zstate() == from) {
        QmGLDepthTest(depth);
        zstate() = to;
    } else if (zstate() == fromBoth) {
        zstate() = toBoth;
    }
}

u8& xorActive() { return QmDispPriVars::get()->gl.xorActive; }

// Back to plain copying; multisampling and the z-buffer are the caller's.
void logicOpOff() {
    xorActive() = 0;
    QmGLLogicOp(GL_COPY);
    QmGLColorLogicOp(0);
    QmGLDither(1);
}
}  // namespace

void diZbufferSuspendForPixels() { move(kZbufOn, kZbufPixelOff, 0, kZbufTmpOff, kZbufBoth); }
void diZbufferResumeFromPixels() { move(kZbufPixelOff, kZbufOn, 1, kZbufBoth, kZbufTmpOff); }

u8 diZbufferOnForCall() {
    const u8 before = zstate();
    // Mode 3 turns the test on without clearing the depths.
    diZbufferSet(3);
    return before;
}

void diZbufferPutBack(u8 before) {
    if (before == kZbufOn) return;
    diZbufferSet(0);
    // Must follow diZbufferSet, which has just written kZbufOff over the state.
    zstate() = before;
}

i32 diXorLogicOn() {
    // The 0 tells diXorModeEnter not to suspend the z-buffer a second time.
    if (xorActive() != 0 || gGLDev.logicOp != 2) return 0;
    QmGLLogicOp(GL_XOR);
    xorActive() = 2;
    QmGLColorLogicOp(1);
    QmGLDither(0);
    diMultiSample(0);
    return 1;
}

i32 diZbufferSet(i32 mode) {
    if (mode == 0) {
        QmGLDepthTest(0);
        zstate() = kZbufOff;
        return 0;
    }
    QmGLDepthTest(1);
    if (mode != 3) glClear(GL_DEPTH_BUFFER_BIT);
    zstate() = kZbufOn;
    return 0;
}

i32 diZbufferClr() {
    if (zstate() != kZbufOff) glClear(GL_DEPTH_BUFFER_BIT);
    return 0;
}

void diTmpZbufferOn() { move(kZbufTmpOff, kZbufOn, 1, kZbufBoth, kZbufPixelOff); }

void diTmpZbufferOff() { move(kZbufOn, kZbufTmpOff, 0, kZbufPixelOff, kZbufBoth); }

i32 diDepthMaskIsOn() {
    GLboolean on = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &on);
    return on ? 1 : 0;
}

void diDepthMask(i32 on) { QmGLDepthMask(on ? 1 : 0); }

i32 diXorModeEnter() {
    if (!diXorLogicOn()) return 0;
    diZbufferSuspendForPixels();
    return 1;
}

i32 diXorModeLeave() {
    if (!xorActive()) return 0;
    logicOpOff();
    diMultiSample(1);
    diZbufferResumeFromPixels();
    return 1;
}

// Unlike diXorModeLeave, this leaves multisampling as it is, and the z-buffer stays suspended
// unless resume is set.
void diXorModeExit(i32 resume) {
    if (!xorActive()) return;
    logicOpOff();
    if (resume) diZbufferResumeFromPixels();
}

void diPixelOpBegin(i32 noDither) {
    diZbufferSuspendForPixels();
    // XOR is ended here, not paused: diPixelOpEnd does not bring it back.
    if (xorActive()) logicOpOff();
    if (gGLDev.transMode) QmGLBlend(0);
    if (noDither) QmGLDither(0);
    diAltClipPlaneTmp(0);
}

void diPixelOpEnd() {
    diZbufferResumeFromPixels();
    if (gGLDev.transMode) QmGLBlend(1);
    QmGLDither(1);
    diAltClipPlaneTmp(1);
}
