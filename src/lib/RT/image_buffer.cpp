// The GPU image buffer: a frame buffer with a colour and a depth texture.
#include <epoxy/gl.h>

#include "disp/output.h"

namespace {
GLuint gImgBufFbo = 0;
GLuint gImgBufColor = 0;
GLuint gImgBufDepth = 0;
i32 gImgBufWidth = 0;
i32 gImgBufHeight = 0;
}  // namespace

i32 diImageBufferDel() {
    if (!gImgBufFbo) return 0;
    glDeleteTextures(1, &gImgBufColor);
    glDeleteTextures(1, &gImgBufDepth);
    if (epoxy_gl_version() >= 30) glDeleteFramebuffers(1, &gImgBufFbo);
    else glDeleteFramebuffersEXT(1, &gImgBufFbo);
    gImgBufFbo = gImgBufColor = gImgBufDepth = 0;
    gImgBufWidth = gImgBufHeight = 0;
    return 0;
}
