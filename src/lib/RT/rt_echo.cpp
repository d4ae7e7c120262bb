// The render-texture echo: two chains of six float targets the window's size, rendered pass
// after pass, each pass sampling the one before.
#include <epoxy/gl.h>

#include "PkDi/GLSLProgram.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/offscreen.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pixel_save.h"
#include "gl/state/zbuffer_pixels.h"
#include "shaders/shader_setters.h"
#include "norx_gl.h"

i32 LgRTEEnable = 1;

namespace {
constexpr int kBase = 0, kTool = 1, kTargets = 6;
// -1 until diRTEchoAvail is first asked, then the kept answer, 0 or 1.
i32 gAvail = -1;
// The window size the present targets were made for; start compares against it.
i32 gWidth = 0, gHeight = 0;
// GL state held from start to end. There is a single slot, so a second start before the end would
// overwrite the values to restore.
struct Saved {
    u8 zbuffer = 0;
    int depth = 0;
    int blend = 0;
} gSaved;

// Opens pass 0 of a chain: makes its targets where absent, publishes their texture names, saves
// the state that end puts back and binds target 0.
void start(int chain) {
    QmDispPubVars* pub = QmDispPubVars::get();
    QmDispPriVars* pri = QmDispPriVars::get();
    const DwinRec* w = pub->win;
    const i32 ww = w ? w->width : 0, wh = w ? w->height : 0;
    // The loop below makes a target only where none exists, so targets of the old size must be
    // released first.
    if (ww != gWidth || wh != gHeight) {
        diRTEchoDel();
        gWidth = ww;
        gHeight = wh;
    }
    for (int i = 0; i < kTargets; ++i) {
        DspOwnedPtr<QM::OSR::RTColorF>& t = pri->rtEcho[chain][i];
        if (!t) t = new QM::OSR::RTColorF(ww, wh);
        pub->osr.rtEchoTex[chain][i] = t->colorId();
    }
    pub->osr.rtEchoPass = 1;
    gSaved.zbuffer = diGLDevState().zbuffer;
    diGLDevState().zbuffer = 5;
    // Float targets can hold negative values. With the GL_MAX blending below, a cleared -1 loses
    // to any larger value drawn: max(-1, 0.3) gives 0.3.
    glClearColor(-1, -1, -1, -1);
    diDrawSetupFaceAll();
    gSaved.depth = QmGLDepthTest(0);
    gSaved.blend = QmGLBlend(1);
    glBlendEquation(GL_MAX);
    diShaderOn(static_cast<i32>(PkDi::LeShaderType::DepthPeelInit));
    pri->rtEcho[chain][0]->startRender();
    // The base chain gets no clear here, nor in next.
    if (chain == kTool) glClear(GL_COLOR_BUFFER_BIT);
}

// i names the target just filled, not the one to fill. With i = 0, target 0 becomes the sampled
// map and target 1 is drawn into; i = 4 fills the last target and i = 5 is refused.
void next(int chain, i32 i) {
    // Six targets: passes after the first go to targets 1 to 5.
    if (i < 0 || i > kTargets - 2) return;
    QmDispPriVars* pri = QmDispPriVars::get();
    const DspOwnedPtr<QM::OSR::RTColorF>* row = pri->rtEcho[chain];
    // Without a start there are no targets yet; returning here leaves the binding and shader as
    // they were.
    if (!row[i] || !row[i + 1]) return;
    // The filled target is unbound before it is sampled, since GL leaves reading a texture
    // undefined while it is being drawn into.
    row[i]->endRender();
    diShaderOn(static_cast<i32>(PkDi::LeShaderType::DepthPeel));
    if (PkDi::GLSLProgram* p = diShdrInUse()) p->setTexture2D("qmuMap", static_cast<i32>(row[i]->colorId()), 0);
    row[i + 1]->startRender();
    if (chain == kTool) glClear(GL_COLOR_BUFFER_BIT);
}

// The zbuffer field, depth test and blend switch return to what start saved. The blend equation,
// depth function, blend function and clear colour go to fixed values instead, whatever they were
// before start.
void end() {
    diFBOBind(0);
    glBlendEquation(GL_FUNC_ADD);
    QmGLDepthFunc(GL_LEQUAL);
    QmGLBlendFuncTrans();
    diShaderOff();
    diGLDevState().zbuffer = gSaved.zbuffer;
    QmGLDepthTest(gSaved.depth);
    QmGLBlend(gSaved.blend);
    glClearColor(1, 1, 1, 1);
    QmDispPubVars::get()->osr.rtEchoPass = 0;
}
}  // namespace

i32 diRTEchoAvail() {
    // The answer is worked out once, so changing LgRTEEnable after the first call has no effect on
    // it.
    if (gAvail < 0)
        gAvail = diFBOAvail() && LgDisplayLevel >= 22 && QmGLMaxFragTextures() > 12 && LgRTEEnable ? 1 : 0;
    return gAvail;
}

i32 diRTEchoActive() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DspOsrVars& o = pub->osr;
    return o.echoPassMode == 1 && o.rtEchoOn == 1 && o.rtEchoBlock == 0 && !pub->dyn.isEnabled() ? 1 : 0;
}

namespace {
// The entries of both chains: nothing reaches GL without the readiness; an end without it
// still closes the pass.
void readyStart(const char* entry, int chain) {
    if (diGLReady(entry)) start(chain);
}
void readyNext(const char* entry, int chain, i32 i) {
    if (diGLReady(entry)) next(chain, i);
}
void readyEnd(const char* entry) {
    if (diGLReady(entry)) end();
    else QmDispPubVars::get()->osr.rtEchoPass = 0;
}
}  // namespace

void diRTEBaseSaveStart() { readyStart("diRTEBaseSaveStart", kBase); }
void diRTEBaseSaveNext(i32 i) { readyNext("diRTEBaseSaveNext", kBase, i); }
// The index is ignored: end binds frame buffer 0 whichever target was last.
void diRTEBaseSaveEnd(i32) { readyEnd("diRTEBaseSaveEnd"); }
void diRTEToolSaveStart() { readyStart("diRTEToolSaveStart", kTool); }
void diRTEToolSaveNext(i32 i) { readyNext("diRTEToolSaveNext", kTool, i); }
void diRTEToolSaveEnd(i32) { readyEnd("diRTEToolSaveEnd"); }

void diRTEchoDel() { QmDispPriVars::releaseEchoTargets(nullptr); }

