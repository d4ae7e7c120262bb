// The render-target kinds: their attachments, read-back and release.
#include "RT/render_targets.h"

#include <epoxy/gl.h>

#include "LU/LuException.h"
#include "RT/fbo_wrappers.h"
#include "disp/offscreen.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pack_alignment.h"

namespace QM {
namespace OSR {

namespace {
void deleteTex(u32& t) {
    if (t && diGLCurrent()) glDeleteTextures(1, &t);
    t = 0;
}

void deleteRb(u32& rb) {
    if (rb) diRBODelete(1, &rb);
    rb = 0;
}

// Frame buffers can't exist without the entries: then nothing is made at all, and nothing
// is read back. A size no texture can have is refused once for the whole target.
bool usable() { return diFBOAvail() != 0; }
bool usable(i32 w, i32 h) { return usable() && diGLTexSizeOk(w, h, "render target"); }

// The colour texture from makeColor and a depth texture (RTDepth, RTCmVerify), then frame
// buffer 0; their release.
void makeColorDepthTex(i32 w, i32 h, void (*makeColor)(i32, i32, u32*), u32& color, u32& depth) {
    if (usable(w, h)) {
        makeColor(w, h, &color);
        diFBODepthTexMake(w, h, &depth);
    }
    diFBOBind(0);
}

void deleteColorDepthTex(u32& color, u32& depth) {
    deleteTex(color);
    deleteTex(depth);
}

// One-byte and three-byte rows are not 4-aligned: reads go out tightly packed.
void readTex(u32 tex, GLenum format, GLenum type, void* out) {
    if (!tex || !out) return;
    const PackAlignment packed(1);
    glBindTexture(GL_TEXTURE_2D, tex);
    glGetTexImage(GL_TEXTURE_2D, 0, format, type, out);
    glFlush();
}

}  // namespace

RenderTexture::RenderTexture(i32 width, i32 height) : fbo(0), width_(width), height_(height) {
    diFBOGen(1, &fbo);
    diFBOBind(fbo);
}

RenderTexture::~RenderTexture() {
    if (fbo) diFBODelete(1, &fbo);
    fbo = 0;
}

void RenderTexture::startRender() const { diFBOBind(fbo); }
void RenderTexture::endRender() const { diFBOBind(0); }

RTDepth::RTDepth(i32 width, i32 height) : RenderTexture(width, height) {
    makeColorDepthTex(width, height, diFBOTexR32F, colorTex, depthTex);
}

// The host may read the depth texture's name, but the target made it: it goes with the target.
RTDepth::~RTDepth() { deleteColorDepthTex(colorTex, depthTex); }

void RTDepth::pixels(unsigned char** out) const { readTex(colorTex, GL_RED, GL_FLOAT, out ? *out : nullptr); }

RTCmVerify::RTCmVerify(i32 width, i32 height) : RenderTexture(width, height) {
    makeColorDepthTex(width, height, diFBOTexRGBA32F, colorTex, depthTex);
}

RTCmVerify::~RTCmVerify() { deleteColorDepthTex(colorTex, depthTex); }

void RTCmVerify::pixels(float** out) const { readTex(colorTex, GL_RED, GL_FLOAT, out ? *out : nullptr); }
void RTCmVerify::pixelsDepth(unsigned char** out) const {
    readTex(depthTex, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, out ? *out : nullptr);
}

RTColorTex::~RTColorTex() { deleteTex(colorTex); }

RTTopDepth::RTTopDepth(i32 width, i32 height) : RTColorTex(width, height) {
    if (usable(width, height)) {
        diFBOTexR32F(width, height, &colorTex);
        diFBODepthRB(width, height, 0, &depthRb);
    }
    diFBOBind(0);
}

RTTopDepth::~RTTopDepth() { deleteRb(depthRb); }

void RTTopDepth::pixels(float** out) const { readTex(colorTex, GL_RED, GL_FLOAT, out ? *out : nullptr); }

RTColorF::RTColorF(i32 width, i32 height) : RTColorTex(width, height) {
    if (usable(width, height)) diFBOTexRGBA32F(width, height, &colorTex);
    diFBOBind(0);
}

void RTColorF::pixels(float** out) const { readTex(colorTex, GL_RGBA, GL_FLOAT, out ? *out : nullptr); }

RTColor::RTColor(i32 width, i32 height) : RTColorTex(width, height) {
    if (usable(width, height)) diFBOTexRGBA8(width, height, 1, &colorTex);
    diFBOBind(0);
}

void RTColor::pixels(unsigned char** out) const {
    readTex(colorTex, GL_RGBA, GL_UNSIGNED_BYTE, out ? *out : nullptr);
}

RTCapture::RTCapture(i32 width, i32 height, i32 stencil) : RTColorTex(width, height) {
    if (!usable()) return;
    const bool sized = diGLTexSizeOk(width, height, "render target");
    if (sized) {
        diFBOTexRGBA8(width, height, 0, &colorTex);
        diFBODepthRB(width, height, stencil, &depthRb);
    }
    if (!sized || diFBOCheckStatus() != 0) {
        deleteTex(colorTex);
        deleteRb(depthRb);
        diFBOBind(0);
        // The base parts' destructors run as the exception leaves and delete the frame buffer.
        throw LU::LuException("", "src\\lib\\RT\\glCapture", 36);
    }
    diFBOBind(0);
}

RTCapture::~RTCapture() { deleteRb(depthRb); }

void RTCapture::pixels(unsigned char** out, u32 format) const {
    readTex(colorTex, format, GL_UNSIGNED_BYTE, out ? *out : nullptr);
}

RTLayers::RTLayers(i32 width, i32 height, i32 count) : RenderTexture(width, height), lw(width), lh(height) {
    if (usable(width, height)) {
        for (i32 i = 0; i < count; ++i) {
            u32 t = 0;
            diFBOTexRGBA8(width, height, 0, &t);
            layers.push_back(t);
        }
        diFBODepthRB(width, height, 0, &depthRb);
    }
    diFBOBind(0);
}

RTLayers::~RTLayers() {
    for (u32& t : layers) deleteTex(t);
    layers.clear();
    deleteRb(depthRb);
    lw = lh = 0;
}

i32 RTLayers::attach(i32 i) {
    if (i < 0 || i >= count()) return 0;
    startRender();
    glBindTexture(GL_TEXTURE_2D, layers[static_cast<size_t>(i)]);
    // Binding alone would leave the last layer made attached: drawing would go there.
    diFBOAttachColorTex(layers[static_cast<size_t>(i)]);
    return 1;
}

void RTLayers::pixels(i32 i, unsigned char** out) const {
    if (i < 0 || i >= count()) return;
    readTex(layers[static_cast<size_t>(i)], GL_RGBA, GL_UNSIGNED_BYTE, out ? *out : nullptr);
}

}  // namespace OSR
}  // namespace QM
