// Least behaviour of functions other areas build, so that this area links and runs on its
// own. Every definition is weak: the owner's definition replaces it.
#include <cmath>

#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/attrib.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/glstate.h"
#include "disp/vbo.h"
#include "norx_gl.h"
#include "disp/geom.h"
#include "disp/matrix.h"
#include "disp/pick.h"

#define PENDING __attribute__((weak))

// ---- picking
PENDING i32 diBoxCheck(const float*, const float*) { return 0; }

PENDING double diPntDist2Pnt(i32 dim, const double* a, const double* b) {
    double s = 0;
    for (i32 i = 0; i < dim; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

// ---- callback tables
namespace {
i32 pendOption(i32) { return 0; }
i32 pendTriangulate(const double*, i32, i32**, i32*) { return 0; }
_Dcolor pendColor(const void*) { return _Dcolor{0, 0, 0}; }
i32 pendZero[18] = {};
DfaceDspAt pendOverrideFace = {0, 0, 0, 0, 0, 1, 80, 0, 100, 0, 0, {0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
}  // namespace

PENDING void* LgDspPtrs[kDspPtrsCount] = {
    nullptr, nullptr, reinterpret_cast<void*>(pendOption), nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, reinterpret_cast<void*>(pendTriangulate), nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, reinterpret_cast<void*>(pendColor),
    &pendZero[0], &pendZero[1], &pendZero[2], &pendZero[3], &pendZero[4], &pendZero[5], &pendZero[6], &pendZero[7],
    &pendZero[8], &pendZero[9], &pendZero[10], &pendZero[11], &pendZero[12], &pendZero[13], &pendZero[14],
    &pendZero[15], &pendOverrideFace, nullptr};

// ---- attributes and colours
PENDING DcolorEnv LgColorEnv = {
    0,
    16,
    {{0, 0, 0},       {0, 255, 0},     {255, 0, 0},     {160, 96, 0},    {255, 188, 0},   {0, 255, 255},
     {255, 0, 255},   {96, 96, 96},    {0, 0, 255},     {140, 140, 235}, {160, 255, 160}, {160, 255, 255},
     {255, 160, 160}, {255, 160, 255}, {160, 160, 160}, {255, 255, 255}, {0, 0, 0},       {255, 255, 0},
     {135, 160, 130}, {102, 0, 153},   {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
     {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
     {0, 0, 0},       {0, 0, 0},       {55, 19, 119},   {55, 19, 119},   {255, 255, 255}, {255, 255, 0},
     {160, 160, 160}, {0, 0, 0},       {255, 0, 0},     {255, 160, 255}, {0, 255, 255},   {255, 255, 0},
     {4, 6, 3},       {55, 19, 119},   {55, 19, 119},   {0, 0, 0},       {0, 0, 0},       {0, 0, 0}}};

PENDING i32 diSetAt_Face(const DfaceDspAt* rec) {
    QmDispPubVars::get()->face.curTransparent = rec->transparency ? 1 : 0;
    QmGLColor(rec->front.r, rec->front.g, rec->front.b);
    return 0;
}

// ---- configuration
PENDING u8 LgShEdgColor = 0;
PENDING u8 LgEdgeThickness = 1;
PENDING DbkgdImage LgBkgdImage = {{0}, 0, 1, 0.0};
PENDING i32 LgPrintNoBackground = 0;

// ---- GL device state
PENDING i32 diZbufferSet(i32 mode) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (mode == 0) {
        QmGLDepthTest(0);
        pub->gldev.zbuffer = 0;
        return 0;
    }
    QmGLDepthTest(1);
    if (mode != 3) glClear(GL_DEPTH_BUFFER_BIT);
    pub->gldev.zbuffer = 7;
    return 0;
}

PENDING void diXorModeExit(i32) {}

// ---- vertex buffers
PENDING i32 LgVBODisp = 0;
PENDING i32 LgVBOID_Cube_Standard = 0;
PENDING i32 LgVBOID_Pyramid_Standard = 0;
PENDING i32 LgVBOID_Sphere_Standard = 0;
PENDING i32 diVBOPline_Create(i32, i32, const Dpline3Rec*) { return 0; }
PENDING i32 diVBOFace_Draw(i32) { return 0; }
PENDING i32 diVBOFace_Create(i32, const DtriSet*) { return 0; }
PENDING i32 diVBOFaceDB_Create(i32, i32, const DtriSet*) { return 0; }
PENDING i32 diVBOShEdge_Create(const char*, i32, const DtriEdgeRec*) { return 0; }
