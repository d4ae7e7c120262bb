// Frame-buffer and renderbuffer entries: the core entry from GL 3.0, the EXT entry below it
// when the driver has the extension, else nothing.
#include <epoxy/gl.h>

#include "RT/fbo_wrappers.h"
#include "disp/glcontext.h"
#include "disp/offscreen.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pixel_save.h"
#include "gl/state/zbuffer_pixels.h"

namespace {
// Number of completeness checks still to be answered as incomplete. diFBOStatusFailNext sets it
// and diFBOCheckStatus counts it down.
i32 gStatusFails = 0;

bool core() { return LgGLVerNum >= 3.0; }
// False whenever the core entries are in use, so an EXT branch is taken only below GL 3.0 and only
// with the named extension.
bool ext(const char* name) { return !core() && diGLHasExtension(name); }
bool extFbo() { return ext("GL_EXT_framebuffer_object"); }

// The EXT target decides which extension is needed: the plain target comes with the frame-buffer
// extension, the draw and read targets with the blit extension. When neither branch applies, the
// earlier binding stays in force.
void bindTarget(GLenum coreTarget, GLenum extTarget, u32 name) {
    if (core()) glBindFramebuffer(coreTarget, name);
    else if (extTarget == GL_FRAMEBUFFER_EXT ? extFbo() : ext("GL_EXT_framebuffer_blit"))
        glBindFramebufferEXT(extTarget, name);
}

// Works on the frame buffer bound at the time, so diFBOBind has to come first. Mipmap level 0 is
// attached, and a texture name of 0 detaches what was there.
void attachTex(GLenum point, u32 tex) {
    if (core()) glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, tex, 0);
    else if (extFbo()) glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, point, GL_TEXTURE_2D, tex, 0);
}

void attachRb(GLenum point, u32 rb) {
    if (core()) glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, rb);
    else if (extFbo()) glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, point, GL_RENDERBUFFER_EXT, rb);
}
}  // namespace

void diFBOBind(u32 name) { bindTarget(GL_FRAMEBUFFER, GL_FRAMEBUFFER_EXT, name); }
// Separate draw and read bindings come with the blit extension below GL 3.0.
void diFBOBindDraw(u32 name) { bindTarget(GL_DRAW_FRAMEBUFFER, GL_DRAW_FRAMEBUFFER_EXT, name); }
void diFBOBindRead(u32 name) { bindTarget(GL_READ_FRAMEBUFFER, GL_READ_FRAMEBUFFER_EXT, name); }

// Copies from the read binding to the draw binding, so both must be set beforehand. Source and
// destination are the same rectangle, and GL accepts only GL_NEAREST when the mask includes depth.
void diFBOBlit(i32 w, i32 h) {
    const GLbitfield mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    if (core()) glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, mask, GL_NEAREST);
    else if (ext("GL_EXT_framebuffer_blit")) glBlitFramebufferEXT(0, 0, w, h, 0, 0, w, h, mask, GL_NEAREST);
}

// Without a context the names died with it: nothing to delete.
void diFBODelete(i32 n, const u32* names) {
    if (!diGLCurrent()) return;
    if (core()) glDeleteFramebuffers(n, names);
    else if (extFbo()) glDeleteFramebuffersEXT(n, names);
}

// With neither entry available the array is left as it was, so a caller that wants to notice this
// has to zero its names first.
void diFBOGen(i32 n, u32* names) {
    if (core()) glGenFramebuffers(n, names);
    else if (extFbo()) glGenFramebuffersEXT(n, names);
}

void diFBOAttachDepthRB(u32 rb) { attachRb(GL_DEPTH_ATTACHMENT, rb); }
void diFBOAttachStencilRB(u32 rb) { attachRb(GL_STENCIL_ATTACHMENT, rb); }
void diFBOAttachColorTex(u32 tex) { attachTex(GL_COLOR_ATTACHMENT0, tex); }
void diFBOAttachDepthTex(u32 tex) { attachTex(GL_DEPTH_ATTACHMENT, tex); }
void diFBOAttachStencilTex(u32 tex) { attachTex(GL_STENCIL_ATTACHMENT, tex); }

void diRBOBind(u32 rb) {
    if (core()) glBindRenderbuffer(GL_RENDERBUFFER, rb);
    else if (extFbo()) glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, rb);
}

void diRBODelete(i32 n, const u32* names) {
    if (!diGLCurrent()) return;
    if (core()) glDeleteRenderbuffers(n, names);
    else if (extFbo()) glDeleteRenderbuffersEXT(n, names);
}

void diRBOGen(i32 n, u32* names) {
    if (core()) glGenRenderbuffers(n, names);
    else if (extFbo()) glGenRenderbuffersEXT(n, names);
}

// Allocates storage for the renderbuffer last bound with diRBOBind; no name is passed here.
void diRBOStorage(u32 format, i32 w, i32 h) {
    if (core()) glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    else if (extFbo()) glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, format, w, h);
}

// Unlike diRBOStorage, the target comes from the caller and goes to either entry unchanged.
void diRBOStorageMS(u32 target, i32 samples, u32 format, i32 w, i32 h) {
    if (core()) glRenderbufferStorageMultisample(target, samples, format, w, h);
    else if (ext("GL_EXT_framebuffer_multisample")) glRenderbufferStorageMultisampleEXT(target, samples, format, w, h);
}

// Replaces any count still pending rather than adding to it; zero or a negative n cancels it.
void diFBOStatusFailNext(i32 n) { gStatusFails = n > 0 ? n : 0; }

// Returns 0 for a complete frame buffer and 1 otherwise. A forced failure uses up one count and
// makes no GL call.
i32 diFBOCheckStatus() {
    if (gStatusFails > 0) {
        --gStatusFails;
        return 1;
    }
    // Stays 0 when no entry exists. That is not the complete status, so the check then reports
    // failure.
    GLenum s = 0;
    if (core()) s = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    else if (extFbo()) s = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    return s == GL_FRAMEBUFFER_COMPLETE ? 0 : 1;
}

u32 diFBOBound() {
    if (!core() && !extFbo()) return 0;
    // Stays 0, the window's frame buffer, should the query write nothing. The binding constant has
    // the same value in core GL and in the extension, so one query serves both.
    GLint b = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &b);
    return static_cast<u32>(b);
}
