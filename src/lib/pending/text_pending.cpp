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
#include "draw/strip_scratch.h"
#include "gl/face_scratch.h"
#include "norx_core.h"
#include "platform/platform.h"

#include <epoxy/gl.h>

#define WEAK __attribute__((weak))

// ---- globals ----------------------------------------------------------------------------------
WEAK float LgPickAperature = 0.075f;
WEAK i32 LgDisplayLevelConfig = 0;
WEAK i32 LgPrintActive = 0;
WEAK u8 LgDspAnimateView = 0;
WEAK DvisualEnv LgVisualEnv = {{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 2, 1, 1, 1, 1, 0, 0}, 1};
WEAK DrStripScratch gDrStripScratch = {nullptr, nullptr, 0};
WEAK GlFaceScratch gGlFaceScratch = {nullptr, nullptr, 0, nullptr, 0};

// ---- picking ----------------------------------------------------------------------------------
namespace {
float gPickRect[4] = {0, 0, 0, 0};   // xmin, xmax, ymin, ymax
}

WEAK i32 diSetPickAper(double a) {
    if (!(a >= 0.001 && a <= 1000.0)) {
        dspErr(134);
        return 1;
    }
    LgPickAperature = static_cast<float>(a);
    return 0;
}

WEAK i32 diSetPickArea(const float c1[2], const float c2[2]) {
    for (int k = 0; k < 2; ++k) {
        gPickRect[2 * k] = c2[k] > c1[k] ? c1[k] : c2[k];
        gPickRect[2 * k + 1] = c2[k] > c1[k] ? c2[k] : c1[k];
    }
    return 0;
}

WEAK i32 diTestPoint(const float p[2]) {
    return p[0] >= gPickRect[0] && p[0] <= gPickRect[1] && p[1] >= gPickRect[2] && p[1] <= gPickRect[3];
}

// ---- tables and host callbacks ------------------------------------------------------------------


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

// ---- coordinate mappings and the object matrix stack ------------------------------------------
namespace {
}  // namespace






// ---- arc and circle subdivision -----------------------------------------------------------------
namespace {
struct StepRow {
    double step, below;
};
const StepRow kChordSteps[] = {{120, 2.0},     {90, 3.414},    {72, 5.236},    {60, 7.46},      {45, 13.137},
                               {40, 16.58},    {36, 20.43},    {30, 29.35},    {24, 45.76},     {20, 65.82},
                               {18, 81.22},    {15, 116.88},   {12, 182.54},   {10, 262.8},     {9, 324.4},
                               {8, 410.51},    {6, 729.68},    {5, 1050.66},   {4, 1641.57},    {3, 2918.22},
                               {2, 6565.78},   {1, 26262.6}};
const StepRow kHalvingSteps[] = {{90, 3.414},     {45, 13.137},     {22.5, 52.04},     {11.25, 207.67},
                                 {5.625, 830.19}, {2.8125, 3320.26}, {1.40625, 13280.5}, {0.703125, 53121.8}};

template <size_t N>
i32 pickStep(const StepRow (&rows)[N], double tol, double radius, double* step) {
    double q = radius / tol;
    double s = -1.0;
    for (const StepRow& r : rows)
        if (q < r.below) {
            s = r.step;
            break;
        }
    if (s < 0.0) {
        s = 2.0 * std::acos((q - 1.0) / q) * 57.29577951308232;
        if (!(s >= 1e-12)) return 1;
    }
    if (static_cast<long long>(180.0 / s) == 180) s = 1.0;
    *step = s;
    return 0;
}

bool wholeStep(double s) { return std::fabs(s - std::trunc(s)) <= 1e-12; }

void put(float* out, i32& n, const double c[2], double r, double cs, double sn) {
    out[2 * n] = static_cast<float>(c[0] + r * cs);
    out[2 * n + 1] = static_cast<float>(c[1] + r * sn);
    ++n;
}

void putDeg(float* out, i32& n, const double c[2], double r, double deg) {
    put(out, n, c, r, std::cos(deg * 0.017453292519943295), std::sin(deg * 0.017453292519943295));
}
}  // namespace

WEAK i32 diArc2Div(double tol, double radius, double* step) { return pickStep(kChordSteps, tol, radius, step); }

WEAK i32 diArc2BinDiv(double tol, double radius, double* step) { return pickStep(kHalvingSteps, tol, radius, step); }

WEAK i32 diCir2DivPnts(const double c[2], double radius, double step, i32* count, float* out) {
    i32 n = 0;
    if (wholeStep(step)) {
        int s = static_cast<int>(std::trunc(step));
        for (int a = 0; a < 360; a += s) put(out, n, c, radius, Cos[a], Sin[a]);
    } else {
        for (int k = 0; k * step < 360.0; ++k) putDeg(out, n, c, radius, k * step);
    }
    out[2 * n] = out[0];
    out[2 * n + 1] = out[1];
    *count = n + 1;
    return 0;
}

WEAK i32 diArc2DivPnts(const double c[2], double radius, double start, double end, double step, i32* count,
                       float* out) {
    const double kTwoPi = 6.283185307179586;
    i32 n = 0;
    put(out, n, c, radius, std::cos(start), std::sin(start));
    double d0 = std::fmod(start, kTwoPi) * 57.29577951308232, d1 = std::fmod(end, kTwoPi) * 57.29577951308232;
    if (d0 < 0) d0 += 360.0;
    if (d1 < 0) d1 += 360.0;
    if (wholeStep(step)) {
        int s = static_cast<int>(std::trunc(step));
        int k = static_cast<int>(d0 + 1.0), last = static_cast<int>(d1);
        if (d0 > d1) {
            for (; k <= 360; k += s) put(out, n, c, radius, Cos[k], Sin[k]);
            k -= 360;
        }
        for (; k <= last; k += s) put(out, n, c, radius, Cos[k], Sin[k]);
    } else {
        double a = d0 + step;
        if (d0 > d1) {
            for (; a <= 360.0; a += step) putDeg(out, n, c, radius, a);
            a -= 360.0;
        }
        for (; a <= d1; a += step) putDeg(out, n, c, radius, a);
    }
    put(out, n, c, radius, std::cos(end), std::sin(end));
    *count = n;
    return 0;
}
