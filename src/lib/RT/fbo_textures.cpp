// Texture and renderbuffer makers for render targets.
#include <epoxy/gl.h>

#include "RT/fbo_wrappers.h"
#include "disp/offscreen.h"
#include "gl/context/gl_ready.h"

namespace {
// Gives textures and renderbuffers their storage and sampling state without filling in any pixels.
// The diFBO makers clear *out, check the size, create the object and attach it through the
// diFBOAttach calls, so *out stays 0 for a refused size. The diTexSetup functions work on a
// texture that already exists and do not attach it. Functions that make or set up a texture leave
// it bound to GL_TEXTURE_2D.
void nearestClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void floatTex(const char* maker, i32 w, i32 h, GLenum internal, GLenum format, u32* out) {
    *out = 0;
    if (!diGLTexSizeOk(w, h, maker)) return;
    glGenTextures(1, out);
    glBindTexture(GL_TEXTURE_2D, *out);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_FLOAT, nullptr);
    // Only level 0 exists and GL's default minifying filter wants mipmaps, so without the nearest
    // filter the texture would be incomplete and could not be sampled.
    nearestClamped();
    diFBOAttachColorTex(*out);
}

void depthParams(GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // With comparison off, a lookup returns the stored depth; luminance mode repeats it in red,
    // green and blue.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE, GL_LUMINANCE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}
}  // namespace

void diFBOTexR32F(i32 w, i32 h, u32* out) { floatTex("diFBOTexR32F", w, h, GL_R32F, GL_RED, out); }
void diFBOTexRGBA32F(i32 w, i32 h, u32* out) { floatTex("diFBOTexRGBA32F", w, h, GL_RGBA32F, GL_RGBA, out); }

void diTexSetupRGBA8(i32 w, i32 h, i32 mipmap, u32 tex) {
    if (!diGLTexSizeOk(w, h, "diTexSetupRGBA8")) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    if (mipmap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        // Set before glTexImage2D, as GL builds the smaller levels when level 0 is specified.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void diFBOTexRGBA8(i32 w, i32 h, i32 mipmap, u32* out) {
    *out = 0;
    // The size is checked before glGenTextures, though diTexSetupRGBA8() checks it again, so that
    // a refused size leaves no unused texture name.
    if (!diGLTexSizeOk(w, h, "diFBOTexRGBA8")) return;
    glGenTextures(1, out);
    diTexSetupRGBA8(w, h, mipmap, *out);
    diFBOAttachColorTex(*out);
}

void diTexSetupDepth(i32 w, i32 h, u32 tex) {
    if (!diGLTexSizeOk(w, h, "diTexSetupDepth")) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, nullptr);
    // Lookups outside the texture give the border colour here, while diFBODepthTexMake() repeats
    // the edge texel.
    depthParams(GL_CLAMP_TO_BORDER);
}

void diTexSetupDepthStencil(i32 w, i32 h, u32 tex) {
    if (!diGLTexSizeOk(w, h, "diTexSetupDepthStencil")) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    // The packed format needs a packed type such as GL_UNSIGNED_INT_24_8 even with no pixels
    // passed; GL rejects a plain byte type here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, w, h, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    depthParams(GL_CLAMP_TO_BORDER);
}

void diFBODepthRB(i32 w, i32 h, i32 stencil, u32* out) {
    *out = 0;
    if (!diGLTexSizeOk(w, h, "diFBODepthRB")) return;
    diRBOGen(1, out);
    diRBOBind(*out);
    if (!stencil) {
        diRBOStorage(GL_DEPTH_COMPONENT24, w, h);
        diFBOAttachDepthRB(*out);
    } else {
        diRBOStorage(GL_DEPTH24_STENCIL8, w, h);
        // One packed buffer serves both attachment points.
        diFBOAttachDepthRB(*out);
        diFBOAttachStencilRB(*out);
    }
}

void diFBODepthTexMake(i32 w, i32 h, u32* out) {
    *out = 0;
    if (!diGLTexSizeOk(w, h, "diFBODepthTexMake")) return;
    glGenTextures(1, out);
    glBindTexture(GL_TEXTURE_2D, *out);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, nullptr);
    depthParams(GL_CLAMP_TO_EDGE);
    diFBOAttachDepthTex(*out);
}
