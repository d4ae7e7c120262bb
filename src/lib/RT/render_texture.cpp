/*
 * Holds a render target's size and frame-buffer name, and binds, unbinds and deletes that frame
 * buffer through whichever entry points the context offers. Constructing one makes no GL call, so
 * a derived kind has to create the frame buffer.
 */
#include "QM/OSR/RenderTexture.h"

#include <epoxy/gl.h>

namespace QM {
namespace OSR {

namespace {
// Frame-buffer objects are core from GL 3.0 and an extension before.
bool haveCoreFbo() { return epoxy_gl_version() >= 30; }
}  // namespace

RenderTexture::RenderTexture(i32 width, i32 height) : width_(width), height_(height) {}

RenderTexture::~RenderTexture() {
    if (fbo_ && haveCoreFbo()) glDeleteFramebuffers(1, &fbo_);
    else if (fbo_) glDeleteFramebuffersEXT(1, &fbo_);
}

void RenderTexture::startRender() {
    if (haveCoreFbo()) glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    else if (epoxy_has_gl_extension("GL_EXT_framebuffer_object")) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo_);
}

// Binds frame buffer 0, not the one that was bound before startRender.
void RenderTexture::endRender() {
    if (haveCoreFbo()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else if (epoxy_has_gl_extension("GL_EXT_framebuffer_object")) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

}  // namespace OSR
}  // namespace QM
