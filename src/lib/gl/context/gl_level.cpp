// The GL level: one number decided at start-up from the driver, the capability flags and
// the entry tables that go with it.
#include "disp/gllevel.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "disp/globals.h"
#include "disp/glcontext.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "disp/vbo.h"
#include "gl/context/context_strings.h"
#include "norx_gl.h"

i32 LgDisplayLevel = 0;
i32 LgDisplayLevelConfig = 0;
i32 LgGraphicCardType = 3;
i32 LgOldIntelCard = 0;
i32 LgVBODisp = 1;
u8 LgInstArraysEnable = 0;
u8 LgFrameBufferEnable = 0;
u8 LgGeomShdrEnable = 0;
i32 LgAntiAliasSamples = 0;
i32 LgGLRectTexture = 0;
i32 LgGLTextureType = GL_TEXTURE_2D;

namespace {
i32 noFaceAttrib() { return 0; }

const DspSetupTable kSetupNull = {diVertexSetupFace_NULL, diVertexSetupFacets_NULL, diVertexSetupWire_NULL,
                                  diVertexAtVert_NULL,    diVertexAtNorm_NULL,      diVertexAtCurv_NULL,
                                  diVertexAtText_NULL,    diVertexAtOff_NULL};
const DspSetupTable kSetupGL30 = {diVertexSetupFace_GL_30, diVertexSetupFacets_GL_30, diVertexSetupWire_GL_30,
                                  diVertexAtVert_GL_30,    diVertexAtNorm_GL_30,      diVertexAtCurv_GL_30,
                                  diVertexAtText_GL_30,    diVertexAtOff_GL_30};
}  // namespace

DspSetupTable LgDspSetup = kSetupNull;
DspUtilTable LgDspUtil = {diLighting_NULL, noFaceAttrib};
DmultiDrawFn diMultiDrawArrays = nullptr;

i32 diLighting_GL_15(i32 on) {
    QmGLLighting(on ? 1 : 0);
    return 0;
}

i32 diLighting_NULL(i32) { return 0; }

void diDispCardGLLevel() {
    const double v = LgGLVerNum;
    if (diGLVendorIs("intel")) {
        LgOldIntelCard = 0;
        if (v >= 3.2) LgDisplayLevel = 32;
        else if (v >= 3.1) LgDisplayLevel = 21;
        else if (v >= 2.0) {
            LgDisplayLevel = 20;
            LgOldIntelCard = 1;
        } else LgDisplayLevel = 15;
        LgGraphicCardType = 0;
    } else {
        if (v >= 3.2) LgDisplayLevel = 32;
        else if (v >= 2.1) LgDisplayLevel = 21;
        else if (v >= 2.0) LgDisplayLevel = 20;
        else LgDisplayLevel = 15;
        LgGraphicCardType = diGLVendorIs("ati") ? 1 : diGLVendorIs("nvidia") ? 2 : 3;
    }
    if (LgDisplayLevelConfig > 0) LgDisplayLevel = std::min(LgDisplayLevel, LgDisplayLevelConfig);
}

namespace {
// The row of the capability table for a level. A bound off the list (11, 25 ...) takes the
// row of the highest listed level not above it, and level 15's below 15, so that the flags
// always match tables that were set up.
int capabilityRow(i32 level) {
    if (level >= 32) return 32;
    if (level >= 21) return 21;
    if (level >= 20) return 20;
    return 15;
}

// Flags and tables of a row; level 21's instancing and geometry shaders and level 32's
// frame buffers are asked of the driver.
struct CapRow {
    i32 vbo;
    u8 inst, fbo, geom;
    i32 samples;
    const DspSetupTable* setup;
    DspUtilTable util;
};
const CapRow kRow15 = {0, 0, 0, 0, 0, &kSetupNull, {diLighting_GL_15, ddSetAt_Face}};
const CapRow kRow20 = {0, 0, 0, 0, 2, &kSetupNull, {diLighting_NULL, diShdrSetAt_Face}};
const CapRow kRow21 = {1, 0, 0, 0, 2, &kSetupGL30, {diLighting_NULL, diShdrSetAt_Face}};
const CapRow kRow32 = {1, 1, 0, 1, 4, &kSetupGL30, {diLighting_NULL, diShdrSetAt_Face}};

void setPixelLighting(int row) {
    auto& b = reinterpret_cast<int8_t&>(LgVisualEnv.sw[kVisPixelLighting]);
    if (row == 15) b = 0;
    else if (b < 0) b = row == 32 ? 1 : 0;
}
}  // namespace

void diDispCardGLLevelInit() {
    diDispCardGLLevel();
    const i32 level = LgDisplayLevel;
    if (level == 11) {
        LgGLRectTexture = 0;
        LgGLTextureType = GL_TEXTURE_2D;
    } else if (level < 20) {
        const bool rect = diGLHasExtension("GL_ARB_texture_rectangle");
        LgGLTextureType = rect ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
        LgGLRectTexture = rect ? 1 : 0;
    } else {
        LgGLRectTexture = 1;
        LgGLTextureType = GL_TEXTURE_2D;
    }

    const int row = capabilityRow(level);
    const CapRow& r = row == 15 ? kRow15 : row == 20 ? kRow20 : row == 21 ? kRow21 : kRow32;
    LgVBODisp = r.vbo;
    LgInstArraysEnable = r.inst;
    LgFrameBufferEnable = r.fbo;
    LgGeomShdrEnable = r.geom;
    LgAntiAliasSamples = r.samples;
    LgDspSetup = *r.setup;
    LgDspUtil = r.util;
    if (row == 21) {
        LgInstArraysEnable = diGLHasExtension("GL_ARB_instanced_arrays") ? 1 : 0;
        LgGeomShdrEnable = diGLHasExtension("GL_EXT_geometry_shader4") ? 1 : 0;
    } else if (row == 32) {
        LgFrameBufferEnable = diFBOAvail() ? 1 : 0;
        // glVertexAttribDivisor is core only from 3.3: a 3.2 driver needs the extension,
        // else the instanced draw would call an entry point the driver does not have.
        if (LgGLVerNum < 3.3) LgInstArraysEnable = diGLHasExtension("GL_ARB_instanced_arrays") ? 1 : 0;
    }
    setPixelLighting(row);
    if (row >= 21) diMultiDrawArrays = diGLVendorIs("ati") ? diMultiDrawArrays_ATI : diMultiDrawArrays_GL;
}
