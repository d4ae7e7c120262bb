// Least behaviour of functions owned by other areas, replaced by their definitions at link time.
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/frame.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/lights.h"
#include "disp/output.h"
#include "disp/pick.h"
#include "disp/views.h"
#include "pending/echo_pending.h"

#define WEAK __attribute__((weak))

WEAK EchoPendingGlDev gEchoPendingGlDev = {nullptr, 0, 0, 0, 1, 0, nullptr};

WEAK char* LgGLVendor = nullptr;
WEAK i32 LgFrameBufferEnable = 0;
WEAK i32 LgAntiAliasLevel = 0;
WEAK i32 LgWindowRepair = 3;
WEAK DcolorEnv LgColorEnv = {};

WEAK i32 diFlushLog() { return 0; }
WEAK i32 diZbufferSet(i32 mode) {
    QmDispPubVars::get()->gldev.zbuffer = mode ? 7 : 0;
    return 0;
}
WEAK i32 diPixelOpBegin(i32) { return 0; }
WEAK i32 diPixelOpEnd() { return 0; }
WEAK i32 ddSetPixelMapping(i32, i32) { return 0; }
WEAK i32 diFBOAvail() { return 0; }
WEAK i32 diDShadowSave() { return 0; }
WEAK i32 diResetLites() { return 0; }
WEAK i32 diGLDevClearScreen(i32, const u8*, const void*, i32) { return 0; }
WEAK int DynSection::isEnabled() const { return 0; }

WEAK i32 diSetPickCenter(const float* c) {
    float* r = QmDispPubVars::get()->pick.rect;
    r[0] = c[0] - 5, r[1] = c[0] + 5, r[2] = c[1] - 5, r[3] = c[1] + 5;
    return 0;
}

WEAK i32 diDrawEachVu() {
    QmDispPubVars* pv = QmDispPubVars::get();
    return pv->app.appDrawWorld ? pv->app.appDrawWorld(pv->win->active) : 0;
}
WEAK i32 diDrawActVuNoDblBuff() { return diDrawEachVu(); }

WEAK i32 diSetDspDev(i32 code) {
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->dev.devCode = code;
    pv->dev.dev.kind = code;
    return 0;
}

namespace {
bool inEdges(const DviewRec& v, const float* p) {
    return v.left <= p[0] && p[0] <= v.right && v.top <= p[1] && p[1] <= v.bottom;
}
}  // namespace

WEAK i32 diPntInVu(const float* p) { return inEdges(*QmDispPubVars::get()->curVu, p) ? 1 : 0; }
WEAK i32 diPntInVu2(i32 i, const float* p) { return inEdges(QmDispPubVars::get()->win->views[i], p) ? 1 : 0; }

namespace {
i32 noViewModified() { return 0; }
i32 noModelLimits(float*) { return 0; }
i32 noZoomMode() { return 0; }
i32 noStdView(_Dmatrix3*) { return 0; }
_Dmatrix3 gPendingStdBase = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
}  // namespace

WEAK EchoPendingDspPtrs gEchoPendingDspPtrs = {noViewModified, noModelLimits, noZoomMode, noStdView,
                                               &gPendingStdBase};
