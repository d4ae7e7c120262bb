// Least behaviour of functions owned by other areas, replaced by their definitions at link time.
#include <cstring>

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/pick.h"
#include "disp/util.h"
#include "pending/echo_pending.h"

#define WEAK __attribute__((weak))

WEAK EchoPendingGlDev gEchoPendingGlDev = {nullptr, 0, 0, 0, 1, 0, nullptr};

WEAK char* LgGLVendor = nullptr;
WEAK i32 LgFrameBufferEnable = 0;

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
WEAK i32 diGLDevClearScreen(i32, const u8*, const void*, i32) { return 0; }
WEAK int DynSection::isEnabled() const { return 0; }


WEAK _Dlimit3* diDispLimitsInit(_Dlimit3* lim) {
    *lim = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    return lim;
}
