// Least behaviour of functions other areas build, so that this area links and runs on its
// own. Every definition is weak: the owner's definition replaces it.
#include <cmath>

#include <epoxy/gl.h>
#include <magick/MagickCore.h>

#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/fonts.h"
#include "disp/geom.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/output.h"
#include "disp/pick.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "norx_gl.h"

#define PENDING __attribute__((weak))

// ---- picking
PENDING i32 diBoxCheck(const float*, const float*) { return 0; }

PENDING double diPntDist2Pnt(i32 dim, const double* a, const double* b) {
    double s = 0;
    for (i32 i = 0; i < dim; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

// ---- configuration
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

// ---- shaders
PENDING void diShdrOn(PkDi::LeShaderType) {}
PENDING void diShaderOn(PkDi::LeShaderType) {}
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

// ---- dynamic section
PENDING bool DynSection::isEnabled() const { return false; }

// ---- geometry utilities
PENDING void diSilVtxClass(i32, const float*, float*, u8*) {}
PENDING i32 diSilFindEdge(i32, i32, const u32*, i32, const float*, const float*, const u8*, i32*, i32*, float**) {
    return 0;
}

// ---- frame marker, circles and arcs of the screen
PENDING i32 diGLDevFrameMarker(const DframeRec*) { return 0; }
PENDING i32 diGLDevCircle2(i32, u8, double, double, double) { return 0; }
PENDING i32 diGLDevCircle3(i32, u8, const _Dmatrix3*, double) { return 0; }
PENDING i32 diGLDevArc2(i32, double, double, double, double, double) { return 0; }
PENDING i32 diGLDevArc3(i32, const _Dmatrix3*, double, double, double) { return 0; }
