// The two texture calls of the shader layer: decals on the two-dimensional target, and the
// default environment texture.
#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/texture.h"
#include "shaders/shader_layer.h"

namespace {
// Puts LgGLTextureType back however the call ends.
struct TextureTypeAs2D {
    i32 saved = LgGLTextureType;
    TextureTypeAs2D() { LgGLTextureType = GL_TEXTURE_2D; }
    ~TextureTypeAs2D() { LgGLTextureType = saved; }
};
}  // namespace

i32 diShdrTxtrDecalEnable(i32 type, i32 mode, i32 linear, i32 target, float opacity, const u8* transparent,
                          const char* image, DimageRec** decal) {
    TextureTypeAs2D as2D;
    return diTxtrDecalEnable(type, mode, linear, target, opacity, transparent, image, decal);
}

void diShdrAddEnv() {
    static const std::string path = PkDi::shdrResolveFolder(512) + "/textures/default.jpg";
    TextureTypeAs2D as2D;
    DimageRec* decal = nullptr;
    diTxtrDecalEnable(2, 2, 1, 1, 1.0f, nullptr, path.c_str(), &decal);
    diTxtrDisable();
}
