// The depth view for the shaders: the active view along a given orientation, fitted to the
// last frame, recorded in the display state, and a target cleared to the box's nearest depth.
#include <epoxy/gl.h>

#include "RT/osr_internal.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/offscreen.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/gl_ready.h"
#include "norx_gl.h"

namespace {
constexpr i32 kSize = 1024;
QM::OSR::RTTopDepth* gTarget = nullptr;

// a x b for column-order 4 x 4 matrices.
void mul4(const float* a, const float* b, float* out) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = s;
        }
}
}  // namespace

i32 diOSRViewDepth(i32, _Dmatrix3 m) {
    if (!diGLReady("diOSRViewDepth") || !diFBOAvail()) return 0;
    QmDispPubVars* pub = QmDispPubVars::get();
    DspOsrVars& o = pub->osr;
    if (gTarget && (gTarget->width() != kSize || gTarget->height() != kSize)) {
        delete gTarget;
        gTarget = nullptr;
        o.depthTex = 0;
    }
    if (!gTarget) {
        gTarget = new QM::OSR::RTTopDepth(kSize, kSize);
        o.depthTex = gTarget->colorId();
    }
    diOSRInit();
    diOSRViewSetup(0, kSize, kSize);
    DviewRec* act = &pub->win->views[pub->win->active];
    act->orient = m;
    DspSetVu();
    const _Dlimit3 L = pub->lim.stored;
    diSetVuBndBox2(0, 0, 4.0, L.xmin, L.ymin, L.zmin, L.xmax, L.ymax, L.zmax);
    diSetVuExt(pub->curVu->extent / 3.9);
    const float e = pub->curVu->extent;
    o.depthBox[0] = -e / 2, o.depthBox[1] = e / 2;
    o.depthBox[2] = -e / 2, o.depthBox[3] = e / 2;
    o.depthBox[4] = pub->curVu->back, o.depthBox[5] = pub->curVu->front;
    o.depthBack = act->back;
    o.depthFront = act->front;
    // The model-view is the view pipe; the projection is the one the view set up.
    const double (*p)[4] = pub->proj.pipe.m;
    float* mv = o.mat[1];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) mv[c * 4 + r] = static_cast<float>(p[r][c]);
    mv[3] = mv[7] = mv[11] = 0.0f;
    mv[15] = 1.0f;
    float proj[16];
    glGetFloatv(GL_PROJECTION_MATRIX, proj);
    mul4(proj, mv, o.mat[0]);

    gTarget->startRender();
    diDrawSetupFaceAll();
    QmGLPolygonOffsetFill(0);
    diDrawSetupCullNone();
    const int depthTest = QmGLDepthTest(1);
    const int depthMask = QmGLDepthMask(1);
    const GLenum depthFunc = QmGLDepthFunc(GL_LEQUAL);
    double z[3] = {L.xmin, L.ymin, L.zmin};
    diWldToLocDP(&pub->curVu->orient, z);
    QmGLClearColor(static_cast<float>(z[2]), static_cast<float>(z[2]), static_cast<float>(z[2]), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Nothing is drawn between the clear and the end: the target keeps the clear value.
    diShaderOn(static_cast<i32>(PkDi::LeShaderType::ZHeight));
    gTarget->endRender();
    // The height shader must not stay on for the frames that follow, nor the depth switches.
    diShaderOff();
    QmGLDepthTest(depthTest);
    QmGLDepthMask(depthMask);
    QmGLDepthFunc(depthFunc);
    QmGLClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    diOSRReset();
    return 0;
}

void diOSRViewDepthDel() {
    delete gTarget;
    gTarget = nullptr;
    QmDispPubVars::get()->osr.depthTex = 0;
}
