// Least behaviour of functions other areas build, so that this area links and runs on its
// own. Every definition is weak: the owner's definition replaces it.
#include <cmath>

#include <epoxy/gl.h>
#include <magick/MagickCore.h>

#include "disp/QmDispVars.h"
#include "disp/attrib.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/do.h"
#include "disp/fonts.h"
#include "disp/geom.h"
#include "disp/gldev.h"
#include "disp/gllevel.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/passes.h"
#include "disp/shaders.h"
#include "disp/tess.h"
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

PENDING i32 ddPixelMappingDepth() { return 0; }

// ---- GL level
PENDING i32 LgDisplayLevel = 0;
PENDING i32 LgGeomShdrEnable = 0;

// ---- shaders
PENDING void diShdrOn(PkDi::LeShaderType) {}
PENDING void diShaderOn(PkDi::LeShaderType) {}
PENDING void diShaderOff() {}
PENDING void diShdrSetUniform(const char*, i32) {}
PENDING void diShdrSetColorCorners(const u8*, const u8*, const u8*, const u8*) {}

// ---- off-screen rendering and images
PENDING i32 diImageSize(const char* file, i32* width, i32* height) {
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
    ImageInfo* info = CloneImageInfo(nullptr);
    ExceptionInfo* ex = AcquireExceptionInfo();
    CopyMagickString(info->filename, file, MaxTextExtent);
    Image* img = PingImage(info, ex);
    const bool ok = img != nullptr;
    if (ok) {
        *width = static_cast<i32>(img->columns);
        *height = static_cast<i32>(img->rows);
        DestroyImage(img);
    }
    DestroyExceptionInfo(ex);
    DestroyImageInfo(info);
    return ok ? 0 : 1;
}
PENDING i32 diOSRSavedWidth() { return 0; }
PENDING i32 diOSRSavedHeight() { return 0; }

// ---- fonts and entity text
PENDING i32 LgDefaultFontSize = 14;
PENDING i32 glFontDispStr(const char*, i32, const char*, float, float, float) { return 0; }
PENDING i32 glFontBBox(const char*, i32, const char16_t*, float* box) {
    box[0] = box[1] = box[2] = 1000000.0f;
    box[3] = box[4] = box[5] = -1000000.0f;
    return 0;
}
PENDING i32 drStringToUTF16(const char*, i32* count, char16_t*** lines) {
    *count = 0;
    *lines = nullptr;
    return 1;
}

// ---- drawing-pass presets
PENDING void diDrawSetupFacetsOpaque() {}

// ---- textured quads
PENDING i32 doTextureQuad2(const DtexQuadRec*) { return 0; }

// ---- dynamic section
PENDING bool DynSection::isEnabled() const { return false; }

// ---- geometry utilities
PENDING void diSilVtxClass(i32, const float*, float*, u8*) {}
PENDING i32 diSilFindEdge(i32, i32, const u32*, i32, const float*, const float*, const u8*, i32*, i32*, float**) {
    return 0;
}

// ---- GL device set-up: the view and matrix entries keep GL's matrices on the view, the
// attribute entry sets the colour and width.
namespace {
u8 gPendWire[3] = {0, 0, 0};
}

PENDING i32 diGLDevLoadViewMatrix() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    if (!v) return 0;
    const double(*r)[4] = pub->proj.pipe.m;
    double m[16] = {r[0][0], r[1][0], r[2][0], 0, r[0][1], r[1][1], r[2][1], 0,
                    r[0][2], r[1][2], r[2][2], 0, r[0][3], r[1][3], r[2][3], 1};
    if (v->clipMode || v->perspective) m[14] = r[2][3] - v->eye;
    glLoadMatrixd(m);
    return 0;
}
PENDING i32 diDevNoop() { return 0; }
PENDING i32 diGLDevReloadViewMatrix() { return diGLDevLoadViewMatrix(); }
PENDING i32 diGLDevPopMatrices() { return 0; }

PENDING i32 diGLDevViewSetup() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    const DwinRec* w = pub->win;
    if (!v || !w || !v->visible) return 0;
    diGLDevLoadViewMatrix();
    const i32 y = w->y - 1 + w->height + w->rowOffset - static_cast<i32>(v->bottom);
    QmGLViewport(static_cast<i32>(v->left), y, static_cast<i32>(v->width), static_cast<i32>(v->height));
    const double a = v->height / (v->width * w->pixelAspect);
    const double e = v->extent;
    const double hw = a > 1 ? e / 2 : e / a / 2, hh = a > 1 ? e * a / 2 : e / 2;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-hw, hw, -hh, hh, -1e6, 1e6);
    glMatrixMode(GL_MODELVIEW);
    return 0;
}

PENDING i32 diGLDevSetAttrib(const DwireAt* at) {
    if (at->flags & kAtApplied) return 0;
    gPendWire[0] = at->red;
    gPendWire[1] = at->green;
    gPendWire[2] = at->blue;
    const float w = at->width ? at->width : 1;
    if (at->flags & kAtPointDrawn) glPointSize(w);
    else glLineWidth(w);
    QmGLColor(at->red, at->green, at->blue);
    return 0;
}
PENDING void diGLDevWireColor(u8* rgb) {
    rgb[0] = gPendWire[0];
    rgb[1] = gPendWire[1];
    rgb[2] = gPendWire[2];
}
PENDING i32 diGLDevSetLight(i32, const DlightRec*) { return 0; }

// ---- frame marker, circles and arcs of the screen
PENDING i32 diGLDevFrameMarker(const DframeRec*) { return 0; }
PENDING i32 diGLDevCircle2(i32, u8, double, double, double) { return 0; }
PENDING i32 diGLDevCircle3(i32, u8, const _Dmatrix3*, double) { return 0; }
PENDING i32 diGLDevArc2(i32, double, double, double, double, double) { return 0; }
PENDING i32 diGLDevArc3(i32, const _Dmatrix3*, double, double, double) { return 0; }
