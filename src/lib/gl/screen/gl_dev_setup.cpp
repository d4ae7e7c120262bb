// The screen device's matrix and view entries, the depth-range switch and the letterbox frame.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "gl/context/gl_dev_state.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/glcontext.h"
#include "disp/globals.h"
#include "disp/passes.h"
#include "disp/zoom.h"
#include "core/util/saturate.h"
#include "gl/screen/gl_dev_setup.h"
#include "norx_gl.h"

namespace {

double gModelView[16];   // column order, as GL takes it

struct Depth {
    double n, f;   // distances of the near and far planes from the eye
};

// Loads the projection's depth terms for an eye-space depth range.
void setDepthTerms(double* m, Depth d) {
    m[10] = -2.0 / (d.f - d.n);
    m[14] = -(d.f + d.n) / (d.f - d.n);
}

// The clipped depth range of a view: eye space has the eye at its origin (the view-matrix
// entry moves it there), so the planes lie at eye - front and eye - back in front of it.
Depth clippedRange(const DviewRec& v) { return {double(v.eye) - v.front, double(v.eye) - v.back}; }

// A pixel position or size as GL takes it: truncated, NaN as 0, clamped into an int.
int64_t pixelTrunc(double p) { return dspTruncI32(p); }
int pixelInt(int64_t p) { return static_cast<int>(p > INT_MAX ? INT_MAX : p < INT_MIN ? INT_MIN : p); }

}  // namespace

i32 diGLDevLoadViewMatrix() {
    QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    DglDevState& st = diGLDevState();
    if (pub->solidDrawing || !v) return 0;
    if (pub->mat.obj.ident && st.matFrozen) return 0;
    const double (*r)[4] = pub->proj.pipe.m;
    double* M = gModelView;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) M[col * 4 + row] = r[row][col];
    M[3] = M[7] = M[11] = 0.0;
    M[15] = 1.0;
    if (v->clipMode || v->perspective) M[14] = r[2][3] - v->eye;
    glLoadMatrixd(M);
    st.matFrozen = pub->mat.obj.ident;
    return 0;
}

i32 diDevNoop() { return 0; }

i32 diGLDevReloadViewMatrix() {
    diGLDevLoadViewMatrix();
    return 0;
}

i32 diGLDevPopMatrices() {
    diGLDevState().matFrozen = 0;
    return 0;
}

i32 diGLDevViewSetup() {
    QmDispPubVars* pub = QmDispPubVars::get();
    DviewRec* v = pub->curVu;
    const DwinRec* w = pub->win;
    if (!v || !v->visible || !w) return 0;

    diGLDevState().matFrozen = 0;
    diGLDevLoadViewMatrix();

    // Device rows count down from the window top, GL rows up. Summed in 64 bits: a host's
    // window of any size and position must not overflow; a view of no pixels has size 0.
    const int left = pixelInt(pixelTrunc(v->left));
    const int y = pixelInt(int64_t(w->y) - 1 + w->height + w->rowOffset - pixelTrunc(v->bottom));
    const int vw = pixelInt(std::max<int64_t>(0, pixelTrunc(v->width)));
    const int vh = pixelInt(std::max<int64_t>(0, pixelTrunc(v->height)));
    QmGLViewport(left, y, vw, vh);
    if (left > 0 || y > 0 || w->width > vw || w->height > vh) {
        QmGLScissor(left, y, vw, vh);
        QmGLScissorTest(1);
    } else {
        QmGLScissorTest(0);
    }

    // The extent spans the shorter side.
    const double a = v->height / (v->width * double(w->pixelAspect));
    const double e = v->extent;
    double hw, hh;
    if (a > 1.0) {
        hw = e / 2;
        hh = e * a / 2;
    } else {
        hw = e / a / 2;
        hh = e / 2;
    }

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (v->perspective) {
        diClipPlanesCheck(v);
        glFrustum(-hw, hw, -hh, hh, double(v->eye) - v->front, double(v->eye) - v->back);
        // Measure the extent in the plane z = 0 of the view frame, not at the near plane.
        double m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        m[0] = v->eye / hw;
        m[5] = v->eye / hh;
        glLoadMatrixd(m);
    } else if (v->clipMode) {
        diClipPlanesCheck(v);
        double m[16] = {};
        m[0] = 1.0 / hw;
        m[5] = 1.0 / hh;
        setDepthTerms(m, clippedRange(*v));
        m[15] = 1.0;
        glLoadMatrixd(m);
    } else {
        glOrtho(-hw, hw, -hh, hh, -1e6, 1e6);
    }
    glMatrixMode(GL_MODELVIEW);

    // World-fixed lights follow the new view.
    if (pub->faceDispMode == kFaceModeShaded || pub->faceDispMode == kFaceModeShadedLit) {
        for (i32 i = 0; i < kMaxLights; ++i) {
            const DlightRec& L = pub->lights[i];
            if (L.on && L.kind != 1 && L.kind != 5) diGLDevSetLight(i, &L);
        }
    }
    return 0;
}

void diClipPlaneMode(i32 flag) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    if (!v || v->perspective) return;
    glMatrixMode(GL_PROJECTION);
    double* m = gModelView;
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    if (flag) setDepthTerms(m, clippedRange(*v));
    else setDepthTerms(m, {double(v->eye) - 10.0 * v->extent, double(v->eye) + 10.0 * v->extent});
    glLoadMatrixd(m);
    glMatrixMode(GL_MODELVIEW);
}

void diImageFrameDisp() {
    QmDispPubVars* pub = QmDispPubVars::get();
    DwinRec* w = pub->win;
    DviewRec* v = pub->curVu;
    if (!w || !v) return;
    const int W = w->width, H = w->height;
    const int IW = pub->imageWidth, IH = pub->imageHeight;
    if (IW <= 0 || IH <= 0) return;   // no image shape to show

    int bw, bh, x2, y2;
    if (IH - H < IW - W) {
        const int b = static_cast<int>((H - double(IH) / IW * W) * 0.5 + 1);
        bw = W;
        bh = b;
        x2 = 0;
        y2 = H - b;
    } else {
        const int b = static_cast<int>((W - double(IW) / IH * H) * 0.5 + 1);
        bw = b;
        bh = H;
        x2 = W - b;
        y2 = 0;
    }
    if (bw <= 0 || bh <= 0) return;

    const DviewRec saved = *v;
    v->extent = static_cast<float>(H / (w->pixelAspect * double(W)) <= 1.0 ? H : W);
    v->sx = v->sy = 1.0f;
    v->height = static_cast<float>(H);
    v->width = static_cast<float>(W);
    v->left = 0.0f;
    v->right = static_cast<float>(W);
    v->top = 0.0f;
    v->bottom = static_cast<float>(H);
    v->orient = LgIdentMat;
    diViewSetPipe();
    pub->dev.dev.devSetView();

    diDrawSetupFacetsTransFront();
    const int origins[2][2] = {{0, 0}, {x2, y2}};
    for (const auto& o : origins) {
        DtexQuadRec q;
        std::memset(&q, 0, sizeof q);
        q.at = {0, 0, 0, 0, 0, 1};
        q.x = static_cast<float>(o[0]);
        q.y = static_cast<float>(o[1]);
        q.z = -1.0f;
        q.image = nullptr;
        q.opacity = 0.75f;
        q.width = bw;
        q.height = bh;
        pub->dev.ent.entTextureQuad2(&q);
    }

    *v = saved;
    diViewSetPipe();
    pub->dev.dev.devSetView();
}
