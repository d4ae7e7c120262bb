// The three phases of a frame and the time-based level of detail.
#include <cstdint>
#include <limits>

#include "core/views/view_camera_bkgd.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/coords.h"
#include "disp/frame.h"
#include "disp/glscreen.h"
#include "disp/globals.h"
#include "disp/shaders.h"
#include "disp/views.h"
#include "norx_base.h"
#include "norx_core.h"
#include "norx_gl.h"

// Zero makes diFrameDraw clear the views instead of drawing the scene.
i32 LgCdDisplay = 1;

namespace {
constexpr int kFrameEndFunc = 230;     // application function run after every frame
constexpr int kLodCalls = 50;          // calls between two measurements of the frame time

double gFrameStartUs = 0.0;
// Calls of diDrawTimeFact since the last measurement, and the factor it hands out in between.
// diFrameBegin resets both, so a slow frame does not coarsen or refine the next one.
i32 gLodCount = 0;
double gLodFactor = 0.25;

double microseconds(const LuTimeval& t) { return t.tv_sec * 1e6 + t.tv_usec; }

double nowUs() {
    LuTimeval t{};
    gettimeofday(&t);
    return microseconds(t);
}

bool frameTiming() { return LgVisualDbgEnv.sw[7] != 0; }

void emptyBox(_Dlimit3& b) { b = {kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty, kLimEmpty, -kLimEmpty}; }

// What the frame drew becomes the extents that zoom-all and fitting read.
void storeLimits(DspLimitVars& l) {
    // While frozen, the stored extents and maxima keep their earlier values, whatever this frame
    // drew.
    if (l.frozen) return;
    // An xmin still at its start value means that nothing extended the box. The stored box is then
    // emptied too, while the stored maxima stay as they were.
    if (l.drawn.xmin == kLimEmpty) {
        emptyBox(l.stored);
        return;
    }
    l.stored = l.drawn;
    // A maximum is taken over only if this frame produced one; otherwise the previous value
    // remains.
    if (l.gaussMaxRun != kLimMaxEmpty) l.gaussMax = l.gaussMaxRun;
    if (l.meanMaxRun != kLimMaxEmpty) l.meanMax = l.meanMaxRun;
}

i32 drawScene(QmDispPubVars* pub) {
    QmGLResetStates();
    diShdrOff();
    QmGLRedundant(0);
    pub->mat.obj = LgIdentMat;
    DspSetMat();
    pub->drawMode = 1;
    pub->frame.framedContent = 0;
    // The running box and maxima must be emptied before the application draws, because storeLimits
    // reads them after diRenderNode as the result of this frame alone.
    emptyBox(pub->lim.drawn);
    pub->lim.gaussMaxRun = kLimMaxEmpty;
    pub->lim.meanMaxRun = kLimMaxEmpty;
    // Without a window the application is asked to draw view 0.
    i32 r = pub->app.appDrawWorld(pub->win ? pub->win->active : 0);
    diRenderNode(0);
    storeLimits(pub->lim);
    if (pub->gldev.imageFrame && !pub->frame.plotQuiet) diImageFrameDisp();
    diShdrOff();
    return r;
}

void clearOnly(QmDispPubVars* pub, bool noDisplay) {
    const DclearBkgd b = diClearBkgd();
    i32 allViews = pub->win && pub->win->visCount > 0;
    pub->dev.dev.devClearView(allViews, noDisplay ? 0 : 1, b.kind, b.color, b.data);
}
}  // namespace

void diFrameBegin(LuTimeval* t) {
    if (frameTiming()) {
        LuTimeTstBeg();
        LuTimeWallBeg();
    }
    DspFrameVars& fr = QmDispPubVars::get()->frame;
    fr.phase = 1;
    fr.drawing = 1;
    LuTimeval now{};
    gettimeofday(&now);
    if (t) *t = now;
    // Restarts the level-of-detail measurement together with the frame start time that it is
    // measured against.
    gLodCount = 0;
    gLodFactor = 0.25;
    gFrameStartUs = microseconds(now);
}

i32 diFrameDraw(i32) {
    QmDispPubVars* pub = QmDispPubVars::get();
    // Kept across the drawing and put back afterwards, so a change made to the flag while drawing
    // does not outlast the frame.
    u8 imageOn = LgBkgdImage.on;
    pub->frame.phase = 2;
    pub->trans.overrideTrans = 0;
    pub->trans.pending = 0;
    pub->trans.facetsPending = 0;
    bool noDisplay = *LgDspPtrs.dspNoDisplay != 0;
    i32 r = 0;
    if (LgCdDisplay && !noDisplay)
        r = drawScene(pub);
    else
        clearOnly(pub, noDisplay);
    LgBkgdImage.on = imageOn;
    return r;
}

void diFrameEnd(const LuTimeval* t) {
    QmDispPubVars* pub = QmDispPubVars::get();
    pub->frame.phase = 3;
    // Once the user has asked to stop, the frame leaves no overlay behind.
    DspAppBlock& app = pub->app;
    if (!LgEscapeFlag && app.appPostDraw6) app.appPostDraw6();
    if (!LgEscapeFlag && app.appPostDraw7) app.appPostDraw7();
    if (!LgEscapeFlag && app.appPostDraw5) app.appPostDraw5();
    pub->trans.overrideTrans = 0;
    pub->frame.phase = 0;
    pub->frame.drawing = 0;
    // Without a start time from the caller, the one noted by diFrameBegin counts. A clock set back
    // during the frame gives a negative span, taken as 0; the upper limit keeps the cast to i32
    // defined, at about 2147 seconds.
    double elapsed = nowUs() - (t ? microseconds(*t) : gFrameStartUs);
    if (elapsed < 0) elapsed = 0;
    if (elapsed > std::numeric_limits<i32>::max()) elapsed = std::numeric_limits<i32>::max();
    pub->lim.frameTime = static_cast<i32>(elapsed);
    if (frameTiming()) {
        double seconds = LuTimeTstEnd();
        // A measured time of zero shows as 0 FPS instead of dividing by it.
        diDrawFpsInfo(seconds > 0 ? 1.0 / seconds : 0.0);
        diDrawFrustumInfo();
    }
    // Runs after phase and drawing are back to 0, so the function sees the frame as finished.
    if (NxAppBase::Func f = NxAppBase::instance()->function(kFrameEndFunc)) f(0);
}

double diDrawTimeFact() {
    // The first 50 calls of a frame return 0.25 without reading the clock. Call 51 measures and
    // counts as the first of the next 50, so the following measurement comes at call 101.
    if (gLodCount < kLodCalls) {
        ++gLodCount;
        return gLodFactor;
    }
    gLodCount = 1;
    double seconds = (nowUs() - gFrameStartUs) / 1e6;
    // The time runs from the start of the frame, so the factor can rise while a long frame is
    // drawn: 0.03 s gives 0.25, 0.05 s gives 0.5 and 0.067 s or more gives 1.0.
    gLodFactor = seconds < 0.042 ? 0.25 : seconds < 0.067 ? 0.5 : 1.0;
    return gLodFactor;
}
