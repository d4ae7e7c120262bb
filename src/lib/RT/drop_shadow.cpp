// The drop shadow: the model rendered from the top into a small target, blurred on the CPU,
// uploaded back and drawn as a textured quad on the ground under the model.
#include <epoxy/gl.h>

#include "RT/render_targets.h"
#include "core/util/pow2.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/frame.h"
#include "disp/globals.h"
#include "disp/image.h"
#include "disp/offscreen.h"
#include "disp/shaders.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"
#include "gl/state/zbuffer_pixels.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {
// Saving and drawing are separate steps joined by the fields of the shared osr record.
// diDShadowSave() does work only while dshadowDirty is set; it leaves the texture id, centre,
// scales and ratio there and clears the flag. diDShadowDraw() refuses a dirty or half-saved shadow
// and turns those fields into the size and place of the quad. The target is made at the first save
// and lives until diDShadowBufferDel().
constexpr i32 kDrawModeNoShadow = 5;

bool shadowOn() { return LgVisualEnv.sw[14] != 0; }

// Creates the target once, its size from the window and the ratio.
QM::OSR::RTColor* shadowTarget() {
    // The caller must have checked pub->win. The size is fixed at creation, so a later window size
    // takes effect only after diDShadowBufferDel().
    QmDispPubVars* pub = QmDispPubVars::get();
    QmDispPriVars* pri = QmDispPriVars::get();
    DspOsrVars& o = pub->osr;
    if (!pri->dropShadow) {
        // A ratio of 0 would divide by zero: the first size follows the default ratio.
        if (!(o.dshadowRatio > 0.0f)) o.dshadowRatio = 4.0f;
        o.dshadowWidth = dspPow2AtLeast(pub->win->width / o.dshadowRatio);
        o.dshadowHeight = dspPow2AtLeast(pub->win->height / o.dshadowRatio);
        pri->dropShadow = new QM::OSR::RTColor(o.dshadowWidth, o.dshadowHeight);
    }
    return pri->dropShadow;
}
}  // namespace


i32 diDShadowSave() {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspOsrVars& o = pub->osr;
    if (pub->drawMode == kDrawModeNoShadow || !diFBOAvail() || !shadowOn() || !o.dshadowDirty || o.rtEchoBlock ||
        !pub->win || !pub->curVu || !diGLReady("diDShadowSave"))
        return 0;
    QM::OSR::RTColor* target = shadowTarget();
    const size_t bytes = static_cast<size_t>(o.dshadowWidth) * o.dshadowHeight * 4 + 1;
    unsigned char* a = nullptr;
    unsigned char* b = nullptr;
    if (LuMemAlloc(bytes, &a) != 0 || LuMemAlloc(bytes, &b) != 0) {
        // Nothing was saved yet: nothing is reset.
        LuMemFree(&a);
        // dshadowDirty stays set, so the next call tries again.
        return 0;
    }
    double box[6] = {0, 0, 0, 0, 0, 0};
    // The comma runs the callback to fill box and then takes box[2]; without a callback the ground
    // is 0.
    const double g = LgDspPtrs.dspModelBox ? (LgDspPtrs.dspModelBox(box), box[2]) : 0.0;
    o.dshadowGround = g;
    o.dshadowZ = static_cast<float>(g) - static_cast<float>(o.dshadowGap);
    const float scaleBefore = pub->curVu->sx;
    diOSRInit();
    // Bound before the view changes: whatever they draw must not reach the window.
    target->startRender();
    o.dshadowSaving = 1;
    o.depthPassFlag = o.depthPassMode = 1;
    const i32 printNoBg = LgPrintNoBackground;
    LgPrintNoBackground = 1;
    diOSRViewSetup(0, o.dshadowWidth, o.dshadowHeight);
    diSetStdVu(pub->win->active, 2, 0);
    diZoomAllUtil();
    diSetVuExt(pub->curVu->extent * 1.05);
    const DviewRec& v = *pub->curVu;
    // v refers to the current view itself, so these values are copied out while the top view is
    // still set; the quad is placed from them later.
    o.dshadowCentre[0] = v.orient.m[0][3];
    o.dshadowCentre[1] = v.orient.m[1][3];
    o.dshadowCentre[2] = v.orient.m[2][3];
    o.dshadowScaleX = v.sx;
    o.dshadowScaleY = v.sy;
    // From here the ratio is the saved width over the target's: 1000 over 256 gives 3.90625. It
    // replaces the divisor that shadowTarget() used.
    o.dshadowRatio = static_cast<float>(diOSRSavedWidth()) / static_cast<float>(o.dshadowWidth);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int depth = QmGLDepthTest(1);
    const u8 zbuf = diGLDevState().zbuffer;
    diGLDevState().zbuffer = 7;
    double& tol = *LgDspPtrs.dspLodTolerance;
    const double tolBefore = tol;
    // tol refers to the shared setting, so it is put back after the draw. It follows the change of
    // view scale: 0.4 becomes 0.1 when the scale falls from 8 to 2. With no positive earlier scale
    // to divide by, it stays as it is.
    if (scaleBefore > 0.0f) tol *= v.sx / scaleBefore;
    diDrawActVuNoDblBuff();
    target->pixels(&a);
    o.dshadowTex = target->colorId();
    target->endRender();
    tol = tolBefore;
    diGLDevState().zbuffer = zbuf;
    QmGLDepthTest(depth);
    o.depthPassFlag = o.depthPassMode = 0;
    LgPrintNoBackground = printNoBg;
    o.dshadowSaving = 0;
    o.dshadowDirty = 0;

    // Three passes alternate the buffers, a to b, b to a, a to b, so the result is in b, which is
    // uploaded. One more pass would leave it in a.
    diPixelEffect_BoxBlur(o.dshadowWidth, o.dshadowHeight, a, b);
    diPixelEffect_GaussianBlur(o.dshadowWidth, o.dshadowHeight, b, a);
    diPixelEffect_GaussianBlur(o.dshadowWidth, o.dshadowHeight, a, b);
    glBindTexture(GL_TEXTURE_2D, o.dshadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, o.dshadowWidth, o.dshadowHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, b);
    diOSRReset();
    LuMemFree(&a);
    LuMemFree(&b);
    return 0;
}

i32 diDShadowDraw() {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspOsrVars& o = pub->osr;
    if (!diFBOAvail() || !shadowOn() || o.dshadowDirty || o.dshadowSaving || o.rtEchoBlock || !o.dshadowTex ||
        o.shadowBlockA || o.shadowBlockB || !pub->curVu || !diGLReady("diDShadowDraw"))
        return 0;
    // The view must look down on the model: its towards-the-eye axis points up.
    if (pub->curVu->orient.m[2][2] < 0.005) return 0;
    const int blend = QmGLBlend(1);
    // The quad writes no depth, so it cannot hide what is drawn after it.
    const int mask = QmGLDepthMask(0);
    // The quad's size in model units: 256 pixels times 3.90625 is 1000, and a scale of 10 makes
    // that 100 units.
    const double fw = o.dshadowWidth * o.dshadowRatio / o.dshadowScaleX;
    const double fh = o.dshadowHeight * o.dshadowRatio / o.dshadowScaleY;
    diShaderOn(static_cast<i32>(PkDi::LeShaderType::ShadowDrop));
    DtexQuad3Rec q{};
    q.at.flags = 1 << 3;
    q.place = LgIdentMat;
    q.place.ident = 0;
    q.place.m[0][3] = o.dshadowCentre[0] - fw / 2;
    q.place.m[1][3] = o.dshadowCentre[1] - fh / 2;
    q.place.m[2][3] = o.dshadowZ;
    q.width = fw;
    q.height = fh;
    q.opacity = 1.0f;
    o.hlQuadPass = 1;
    if (pub->dev.ent.entTextureQuad3) pub->dev.ent.entTextureQuad3(&q);
    o.hlQuadPass = 0;
    diShaderOff();
    QmGLDepthMask(mask);
    QmGLBlend(blend);
    return 0;
}

i32 diDShadowBufferDel() {
    QmDispPriVars* pri = QmDispPriVars::get();
    delete pri->dropShadow;
    pri->dropShadow = nullptr;
    // dshadowTex is the deleted target's own colour texture; with 0 here diDShadowDraw() returns
    // early instead of using it.
    QmDispPubVars::get()->osr.dshadowTex = 0;
    return 0;
}
