// Least behaviour of the functions and data of other areas that configuration, inquiries,
// tessellation and text call. Each is weak: the owner's definition replaces it at link time.
#include <cmath>
#include <cstring>

#include "core/disp_config.h"
#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/geom.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/glstate.h"
#include "disp/matstack.h"
#include "disp/output.h"
#include "disp/pick.h"
#include "disp/sheets.h"
#include "disp/views.h"
#include "gl/face_scratch.h"
#include "norx_core.h"
#include "platform/platform.h"

#include <epoxy/gl.h>

#define WEAK __attribute__((weak))

// ---- globals ----------------------------------------------------------------------------------
WEAK i32 LgDisplayLevelConfig = 0;
WEAK i32 LgPrintActive = 0;
WEAK u8 LgDspAnimateView = 0;
WEAK DvisualEnv LgVisualEnv = {{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0}, 1};
WEAK GlFaceScratch gGlFaceScratch = {nullptr, nullptr, 0, nullptr, 0};

// ---- sheets -----------------------------------------------------------------------------------
// The configuration hands over a path it has found already, or a name to look for in supp.
WEAK i32 diLoadSheetSize(const char* fileName) {
    if (fileName && fileName[0] == '/' && LuFileExists(fileName)) return 0;
    char name[256];
    if (!fileName || LuStrCpy(name, fileName, sizeof name) || !LuPathFindIn(name, sizeof name, "supp", 1)) {
        dspErr(178);
        return 1;
    }
    return 0;
}

// ---- colours and GL context ---------------------------------------------------------------------
WEAK i32 diColorInit(const DcolorEnv* table) {
    if (table) LgColorEnv = *table;
    return 0;
}

WEAK i32 diLocalDisplayCheck() {
    static int answer = -1;
    if (answer < 0) {
        answer = 1;
        DISPLAY_DEVICEA dd;
        for (DWORD i = 0;; ++i) {
            std::memset(&dd, 0, sizeof dd);
            dd.size = sizeof dd;
            if (!EnumDisplayDevicesA(nullptr, i, &dd, 0)) break;
            if (!(dd.stateFlags & DISPLAY_DEVICE_REMOTE)) {
                answer = 0;
                break;
            }
        }
    }
    return answer;
}

namespace {
DviewRec gSavedView;
DspProjVars gSavedProj;
}  // namespace

WEAK i32 glFontPushProjection(i32 world, double depth) {
    QmDispPubVars* pv = QmDispPubVars::get();
    DviewRec* v = pv->curVu;
    if (!v) return 1;
    gSavedView = *v;
    gSavedProj = pv->proj;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-v->width / 2.0, v->width / 2.0, -v->height / 2.0, v->height / 2.0, 1.0, -1.0);
    double d = depth;
    if (world)
        d = (2.0 * (v->eye - depth) - (v->front + v->back + 2.0 * v->eye)) / (static_cast<double>(v->front) - v->back);
    if (d < -1.0) d = -0.99999;
    if (d > 1.0) d = 0.99999;
    glTranslated(0, 0, d);
    v->sx = v->sy = 1.0f;
    return 0;
}

WEAK i32 glFontPopProjection() {
    QmDispPubVars* pv = QmDispPubVars::get();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (pv->curVu) *pv->curVu = gSavedView;
    pv->proj = gSavedProj;
    return 0;
}
