// Depth passes for the CAM height grid and the hidden-line computation.
#include <epoxy/gl.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "LU/LuException.h"
#include "RT/osr_internal.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/camera.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/frame.h"
#include "disp/offscreen.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/stdviews.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pixel_save.h"
#include "gl/state/zbuffer_pixels.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {
struct TopDepthCache {
    // Kept between calls and rebuilt only when the tile size changes. w and h are the size of a
    // tile, not of the whole grid.
    QM::OSR::RTTopDepth* target = nullptr;
    i32 w = 0, h = 0;
};
TopDepthCache gTop;

// Hidden-line captures sharing one size: view faces, model faces and the test capture.
struct HlCache {
    // Each capture is made on first use and owned here. Since w and h serve all three, a new size
    // drops them together.
    QM::OSR::RTCapture* view = nullptr;
    QM::OSR::RTCapture* model = nullptr;
    QM::OSR::RTCapture* test = nullptr;
    i32 w = 0, h = 0;
};
HlCache gHl;

// Sets or clears the depth-pass state as a unit. Each pass that turns it on has to turn it off
// again on the way out.
void depthFlags(i32 on) {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    o.depthPassFlag = o.depthPassMode = on;
    LgPrintNoBackground = on;
}

void activeWholeWindow() {
    QmDispPubVars* pub = QmDispPubVars::get();
    const i32 act = pub->win->active;
    // The active view is hidden while its port changes to the full window, and is visible
    // afterwards whatever it was before.
    pub->win->views[act].visible = 0;
    diSetVuPort(act, 0, 0, 1, 1);
    pub->win->views[act].visible = 1;
}

// A capture made when missing; null when the frame buffer cannot be completed.
QM::OSR::RTCapture* capture(QM::OSR::RTCapture*& slot, i32 w, i32 h) {
    // The size counts only for an empty slot. An existing capture comes back at the size it has,
    // so stale ones must be dropped beforehand.
    if (!slot) {
        try {
            slot = new QM::OSR::RTCapture(w, h, 0);
        } catch (const LU::LuException&) {
            slot = nullptr;
        }
    }
    return slot;
}

void dropHlCaptures() {
    delete gHl.view;
    delete gHl.model;
    delete gHl.test;
    gHl.view = gHl.model = gHl.test = nullptr;
    // The published depth id belongs to a capture just deleted, so it must not stay behind.
    QmDispPubVars::get()->osr.hlViewDepth = 0;
}

// The screen quad of the hidden-line passes, drawn with the bound shader.
void hlQuad() {
    QmDispPubVars* pub = QmDispPubVars::get();
    DtexQuadRec q{};
    q.at.flags = 1 << 3;
    // The quad takes the current view's size, so the view has to be set up for the capture before
    // this is called.
    q.width = pub->curVu->width;
    q.height = pub->curVu->height;
    q.opacity = 1.0f;
    // The flag is up only around the device call, so other textured quads are not taken for
    // hidden-line ones.
    pub->osr.hlQuadPass = 1;
    if (pub->dev.ent.entTextureQuad2) pub->dev.ent.entTextureQuad2(&q);
    pub->osr.hlQuadPass = 0;
}

void hlQuadPass(const char* entry, QM::OSR::RTCapture* (HlCache::*which), PkDi::LeShaderType kind,
                bool viaShdrOn) {
    // The size comes from diOSRHLViewFaceDepth. Until that has run the width is 0 and the pass
    // does nothing.
    if (!diGLReady(entry) || !diFBOAvail() || gHl.w < 1) return;
    QM::OSR::RTCapture* t = capture(gHl.*which, gHl.w, gHl.h);
    if (!t) return;
    diOSRInit();
    depthFlags(1);
    diOSRViewSetup(QmDispPubVars::get()->win->active, gHl.w, gHl.h);
    activeWholeWindow();
    diSetStdVu(QmDispPubVars::get()->win->active, 2, 0);
    t->startRender();
    // The returned value is kept and handed back at the end, so the pass does not leave its own
    // depth setting in force.
    const int depth = QmGLDepthTest(0);
    QmGLClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (viaShdrOn) diShdrOn(kind);
    else diShaderOn(static_cast<i32>(kind));
    hlQuad();
    diShaderOff();
    t->endRender();
    depthFlags(0);
    QmGLDepthTest(depth);
    diOSRReset();
}
// Snaps one side of the limits to the grid step: the first cell and the count of cells. False
// when either does not fit an int (a step far too small for the limits).
bool snapSide(double lo, double hi, double step, i32* first, i32* cells) {
    // The casts cut toward zero, and the 1e-8 keeps a limit on a grid line from moving a cell
    // through rounding. With step 2 and limits 10 to 20, a is just above 4 and b just below 11,
    // giving first cell 4 and 6 cells: 8 to 20. With -10 to 10 the result is -5 and 10 cells,
    // exactly -10 to 10.
    const double a = lo / step + 1e-8 - 1.0, b = hi / step - 1e-8 + 1.0;
    // Written as a negated comparison so that a NaN is refused as well as an infinity.
    if (!(std::fabs(a) < INT_MAX) || !(std::fabs(b) < INT_MAX)) return false;
    // Subtracted in 64 bits, since the distance between two ints can exceed an int: -2000000000 to
    // 2000000000 is 4000000000.
    const int64_t n = int64_t(static_cast<i32>(b)) - static_cast<i32>(a);
    if (n > INT_MAX) return false;
    *first = static_cast<i32>(a);
    *cells = static_cast<i32>(n);
    return true;
}
}  // namespace

// On success the caller has to run diOSRTopGridCleanup, also when a later step fails.
i32 diOSRTopGridSetup(i32 w, i32 h, const _Dlimit3& box, i32& tileW, i32& tileH, i32& nx, i32& ny) {
    // Without a context or tiles nothing is set up, and nothing needs cleaning up.
    tileW = tileH = nx = ny = 0;
    if (!diGLReady("diOSRTopGridSetup") || diOSRTilingSize(w, h, tileW, tileH, nx, ny) < 0) return 1;
    diOSRInit2();
    diOSRInit();
    depthFlags(1);
    QmDispPubVars* pub = QmDispPubVars::get();
    const i32 act = pub->win->active;
    // The width follows the grid's proportions at tile height: a 1000 x 500 grid with tiles 512
    // high gives 1024 x 512.
    diOSRViewSetup(act, static_cast<i32>(double(w) / h * tileH), tileH);
    activeWholeWindow();
    diSetStdVu(act, 2, 0);
    diSetVuBndBox(0, 0, box.xmin, box.ymin, box.zmin, box.xmax, box.ymax, box.zmax);
    // The larger magnitude serves for both clip planes, so the whole box lies between them: z from
    // -5 to 20 gives 20 and -20.
    const float z = std::fabs(box.zmin) > std::fabs(box.zmax) ? std::fabs(box.zmin) : std::fabs(box.zmax);
    diClipPlanesSet(act, z, -z);
    diSetVuExt(pub->curVu->extent * 0.25);
    // Slot 1 now holds the top view, which every tile starts from.
    diOSRInit();
    return 0;
}

i32 diOSRTopGridCleanup() {
    diShaderOff();
    depthFlags(0);
    const _Dcolor& bg = LgColorEnv.colors[kClrBackground];
    // The tile loop changes the clear colour to a height value, so the background colour is put
    // back here.
    QmGLClearColor(bg.r, bg.g, bg.b, static_cast<uint8_t>(255));
    diOSRReset2();
    return 0;
}

// Merges the limits of the given objects, snaps them to the step, and draws the scene from above
// tile by tile into one height grid. Returns 1 on failure, but 0 also when there is nothing to
// draw; *heights is then untouched, so the caller should start it at null. A grid that is returned
// belongs to the caller.
i32 diOSRVBO2TopDepth(double step, i32 n, const i32* handles, i32* gridW, i32* gridH, double* origin,
                      _Dlimit3* limits, float** heights) {
    if (!diGLReady("diOSRVBO2TopDepth")) return 1;
    if (!diFBOAvail() || n <= 0 || !handles || !gridW || !gridH || !origin || !limits || !heights || !(step > 0))
        return 0;
    _Dlimit3 lim;
    diDispLimitsInit(&lim);
    bool found = false;
    for (i32 i = 0; i < n; ++i) {
        _Dlimit3 one;
        // Objects that yield no limits are skipped here. If none yields any, the call ends before
        // touching the outputs.
        if (diVBOSTLCAM_Limits(handles[i], &one) != 1) continue;
        found = true;
        lim.xmin = std::fmin(lim.xmin, one.xmin), lim.xmax = std::fmax(lim.xmax, one.xmax);
        lim.ymin = std::fmin(lim.ymin, one.ymin), lim.ymax = std::fmax(lim.ymax, one.ymax);
        lim.zmin = std::fmin(lim.zmin, one.zmin), lim.zmax = std::fmax(lim.zmax, one.zmax);
    }
    if (!found) return 0;
    i32 i0 = 0, j0 = 0;
    if (!snapSide(lim.xmin, lim.xmax, step, &i0, gridW) || !snapSide(lim.ymin, lim.ymax, step, &j0, gridH)) return 1;
    // From here x and y limits are grid lines, while z keeps its measured range. For first cell 4,
    // step 2 and 6 cells, x runs from 8 to 20.
    lim.xmin = static_cast<float>(i0 * step);
    lim.xmax = static_cast<float>(*gridW * step + lim.xmin);
    lim.ymin = static_cast<float>(j0 * step);
    lim.ymax = static_cast<float>(*gridH * step + lim.ymin);
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->osr.topDepthLimits = lim;
    *limits = lim;
    origin[0] = lim.xmin, origin[1] = lim.ymin, origin[2] = lim.zmin;
    if (*gridW < 1 || *gridH < 1) return 0;

    i32 tileW, tileH, nx, ny;
    if (diOSRTopGridSetup(*gridW, *gridH, lim, tileW, tileH, nx, ny) != 0) return 1;
    float* tile = nullptr;
    // Four bytes per float and four spare. If the first allocation fails the second is not tried;
    // either failure gives back the grid and undoes the setup.
    if (LuMemAlloc(static_cast<size_t>(*gridW) * *gridH * 4 + 4, heights) != 0 ||
        LuMemAlloc(static_cast<size_t>(tileW) * tileH * 4 + 4, &tile) != 0) {
        LuMemFree(heights);
        diOSRTopGridCleanup();
        return 1;
    }
    if (gTop.target && (gTop.w != tileW || gTop.h != tileH)) {
        delete gTop.target;
        gTop.target = nullptr;
        // The published ids go with the deleted target; they are set again once the new one
        // exists.
        pub->osr.topDepthTex = pub->osr.topDepthFbo = 0;
    }
    if (!gTop.target) {
        gTop.target = new QM::OSR::RTTopDepth(tileW, tileH);
        gTop.w = tileW, gTop.h = tileH;
        pub->osr.topDepthTex = gTop.target->colorId();
        pub->osr.topDepthFbo = gTop.target->fboId();
    }
    // diOSRViewSetup is run anew for each tile, so the top view and window size are kept here and
    // put back before each one. Otherwise a tile would build on the one before it.
    const DviewRec kept = *pub->curVu;
    const i32 keptW = pub->win->width, keptH = pub->win->height;
    gTop.target->startRender();
    diDrawSetupFaceAll();
    QmGLPolygonOffsetFill(0);
    diDrawSetupCullNone();
    diShaderOn(static_cast<i32>(PkDi::LeShaderType::ZHeight));
    for (i32 row = 0; row < ny; ++row)
        for (i32 col = 0; col < nx; ++col) {
            pub->win->width = keptW, pub->win->height = keptH;
            *pub->curVu = kept;
            pub->osr.tileCol = col, pub->osr.tileRow = row;
            diOSRViewSetup(pub->win->active, tileW, tileH, col, row, *gridW, *gridH);
            // Pixels no geometry covers keep this colour, a height far below any real part, so
            // empty cells can be told from surfaces.
            QmGLClearColor(-1e10f, -1e10f, -1e10f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            for (i32 i = 0; i < n; ++i) diVBOSTLCAM_Draw(handles[i]);
            // One target serves all tiles, so its pixels must be fetched and placed in the grid
            // before the next tile clears them.
            gTop.target->pixels(&tile);
            diOSRTilingBuffer2View(*gridW, *gridH, tileW, tileH, col, row, tile, *heights);
        }
    gTop.target->endRender();
    pub->osr.tileCol = pub->osr.tileRow = 0;
    diOSRTopGridCleanup();
    LuMemFree(&tile);
    return 0;
}

// Draws the view's faces in the given orientation into the view capture. It runs before the other
// two hidden-line passes, because it fixes the size they use.
i32 diOSRHLViewFaceDepth(i32 w, i32 h, const _Dmatrix3* orientation) {
    if (!diGLReady("diOSRHLViewFaceDepth") || !diFBOAvail() || w < 1 || h < 1 || !orientation) return 1;
    QmDispPubVars* pub = QmDispPubVars::get();
    // A new size drops the model and test captures too, so the three never differ in size.
    if (gHl.view && (gHl.w != w || gHl.h != h)) dropHlCaptures();
    if (!gHl.view && capture(gHl.view, w, h)) pub->osr.hlViewDepth = gHl.view->depthId();
    gHl.w = w, gHl.h = h;
    if (!gHl.view) return 1;
    diOSRInit();
    depthFlags(1);
    diOSRViewSetup(0, w, h);
    pub->win->views[pub->win->active].orient = *orientation;
    DspSetVu();
    gHl.view->startRender();
    const int depth = QmGLDepthTest(1);
    // This device state is changed for the one draw only and must be restored before returning.
    const u8 zbuf = diGLDevState().zbuffer;
    diGLDevState().zbuffer = 7;
    diDrawActVuNoDblBuff();
    gHl.view->endRender();
    diGLDevState().zbuffer = zbuf;
    depthFlags(0);
    QmGLDepthTest(depth);
    diOSRReset();
    return 0;
}

void diOSRHLModFaceDepth() {
    hlQuadPass("diOSRHLModFaceDepth", &HlCache::model, PkDi::LeShaderType::Quad2HLMod, true);
}

void diOSRHLTestObj() {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    // The test pass sees the model capture's depth, or 0 when the model pass has not made one; the
    // earlier value returns afterwards.
    const u32 keep = o.hlModelDepth;
    o.hlModelDepth = gHl.model ? gHl.model->depthId() : 0;
    hlQuadPass("diOSRHLTestObj", &HlCache::test, PkDi::LeShaderType::Depth, false);
    o.hlModelDepth = keep;
}

// The pointer is only lent. It dies when the view pass gets a new size or diOSRCachesDel runs, and
// is null for a capture not yet made.
QM::OSR::RTCapture* diOSRHLCapture(i32 which) {
    switch (which) {
    case 0: return gHl.view;
    case 1: return gHl.model;
    case 2: return gHl.test;
    default: return nullptr;
    }
}

void diOSRCachesDel() {
    dropHlCaptures();
    // A zero size makes the quad passes do nothing until the view pass has run again.
    gHl.w = gHl.h = 0;
    delete gTop.target;
    gTop.target = nullptr;
    gTop.w = gTop.h = 0;
    DspOsrVars& o = QmDispPubVars::get()->osr;
    o.topDepthTex = o.topDepthFbo = 0;
}
