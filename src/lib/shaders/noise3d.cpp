// The shared 3D noise texture of the procedural shaders.
#include <epoxy/gl.h>

#include "disp/shaders.h"

u32 LgNoiseId = 0;

namespace {
constexpr int kNoiseSide = 64;
}  // namespace

void diShdrNoise3DCreate() {
    if (LgNoiseId) return;
    // 3D textures are core from 1.2.
    if (epoxy_gl_version() < 12 && !epoxy_has_gl_extension("GL_EXT_texture3D")) return;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_3D, id);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, kNoiseSide, kNoiseSide, kNoiseSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    LgNoiseId = id;
}

void diShdrNoise3DDel() {
    if (!LgNoiseId) return;
    GLuint id = LgNoiseId;
    glDeleteTextures(1, &id);
    LgNoiseId = 0;
}
