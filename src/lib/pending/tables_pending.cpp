// Weak stand-ins for what other parts of the library provide; each real definition
// replaces its stand-in at link time.
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/dblbuffer.h"
#include "disp/devices.h"
#include "disp/do.h"
#include "disp/dr.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "disp/gldev.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "disp/views.h"

#define WEAK __attribute__((weak))

// Globals.
WEAK i32 LgPrintActive = 0;


// The view pipeline: the device takes over the object matrix.

WEAK void diShdrOff() {}
WEAK i32 diRenderNode(i32) { return 0; }
WEAK i32 diDrawSysText(const _Dpt3f*, i32, const char*) { return 0; }
WEAK i32 diDblBufferSwitch(i32, i32, i32, i32, i32, i32) { return 0; }

// The rubber rectangle: its attributes, then its closed outline in whole pixels.
namespace {
DwireAt gRectAt = {};
}
WEAK i32 diRectSetAttrib(const DwireAt* rec) {
    if (rec) gRectAt = *rec;
    return 0;
}
WEAK i32 diRectGetAttrib(DwireAt* out) {
    if (out) *out = gRectAt;
    return 0;
}
WEAK i32 diRect(const float* c1, const float* c2) {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.devSetAttrib(&gRectAt);
    i32 xl = i32(c1[0] < c2[0] ? c1[0] : c2[0]), xh = i32(c1[0] < c2[0] ? c2[0] : c1[0]);
    i32 yl = i32(c1[1] < c2[1] ? c1[1] : c2[1]), yh = i32(c1[1] < c2[1] ? c2[1] : c1[1]);
    i32 pts[10] = {xl, yl, xh, yl, xh, yh, xl, yh, xl, yl};
    t.devPolylineDev(5, pts);
    return 0;
}

// Entity functions of the device-independent and direct sets.
WEAK i32 drAnno(const DannoRec*) { return 0; }
WEAK i32 drCopious2(const DcopiousRec*) { return 0; }
WEAK i32 drBalloon(const DballoonRec*) { return 0; }
WEAK i32 drMeasure(const DmeasureRec*) { return 0; }
WEAK i32 drMkpBln(const DmkpBlnRec*) { return 0; }
WEAK i32 drCns2(const DcnsRec*) { return 0; }
WEAK i32 doArrow3(i32, const Darrow3Rec*) { return 0; }
WEAK i32 doCube(i32, const DsolidRec*) { return 0; }
WEAK i32 doPyramid(i32, const DsolidRec*) { return 0; }
WEAK i32 doSphere(i32, const DsphereRec*) { return 0; }
WEAK i32 doArcArrow3(i32, const DarcArrowRec*) { return 0; }
WEAK i32 doLine3(i32, const Dline3Rec*) { return 0; }
WEAK i32 doTextureQuad2(const DtexQuadRec*) { return 0; }
WEAK i32 doTextureQuad3(const DtexQuad3Rec*) { return 0; }
