// Least behaviour of functions other areas build, so that this area links and runs on its
// own. Every definition is weak: the owner's definition replaces it.
#include <magick/MagickCore.h>

#include "disp/DynSection.h"
#include "disp/config.h"
#include "disp/fonts.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "disp/vbo.h"

#define PENDING __attribute__((weak))

// ---- configuration
PENDING i32 LgPrintNoBackground = 0;

// ---- vertex buffers
PENDING i32 diVBOPline_Create(i32, i32, const Dpline3Rec*) { return 0; }
PENDING i32 diVBOFace_Draw(i32) { return 0; }
PENDING i32 diVBOFace_Create(i32, const DtriSet*) { return 0; }
PENDING i32 diVBOFaceDB_Create(i32, i32, const DtriSet*) { return 0; }
PENDING i32 diVBOShEdge_Create(const char*, i32, const DtriEdgeRec*) { return 0; }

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

// ---- fonts
PENDING i32 LgDefaultFontSize = 14;

// ---- dynamic section
PENDING bool DynSection::isEnabled() const { return false; }
