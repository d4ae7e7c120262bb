// The display state's image buffer (a frame buffer with a colour and a depth texture) and the
// two read-backs of frame-buffer pixels.
#include <epoxy/gl.h>

#include <cstdio>

#include "core/util/pow2.h"
#include "disp/QmDispVars.h"
#include "disp/image.h"
#include "disp/offscreen.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pack_alignment.h"
#include "norx_core.h"
#include "norx_gl.h"

// Returns 0 also when nothing was made: no context, no frame-buffer support, or a buffer already
// present. A non-zero result means an incomplete frame buffer whose names are still held, so
// diImageBufferDel has to release them before another try.
i32 diImageBufferInit(i32 width, i32 height) {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    if (!diGLReady("diImageBufferInit") || !diFBOAvail() || o.imgBufFbo) return 0;
    const i32 maxTex = QmGLMaxTextureSize();
    o.imgBufWidth = dspPow2AtLeast(width, maxTex);
    o.imgBufHeight = dspPow2AtLeast(height, maxTex);
    GLint drawBuf = GL_BACK;
    // The draw buffer is state of the bound frame buffer, so it is read before the new one is
    // bound.
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuf);
    diFBOGen(1, &o.imgBufFbo);
    diFBOBind(o.imgBufFbo);
    glGenTextures(1, &o.imgBufColorTex);
    diTexSetupRGBA8(o.imgBufWidth, o.imgBufHeight, 0, o.imgBufColorTex);
    glGenTextures(1, &o.imgBufDepthTex);
    diTexSetupDepth(o.imgBufWidth, o.imgBufHeight, o.imgBufDepthTex);
    diFBOAttachColorTex(o.imgBufColorTex);
    diFBOAttachDepthTex(o.imgBufDepthTex);
    const i32 status = diFBOCheckStatus();
    // The window's frame buffer has to be bound again before glDrawBuffer, or the saved value
    // would be applied to the new frame buffer instead.
    diFBOBind(0);
    glDrawBuffer(static_cast<GLenum>(drawBuf));
    return status;
}

i32 diImageBufferDel() {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    if (!o.imgBufFbo) return 0;
    if (diGLCurrent()) {
        glDeleteTextures(1, &o.imgBufColorTex);
        glDeleteTextures(1, &o.imgBufDepthTex);
        diFBODelete(1, &o.imgBufFbo);
    }
    // The fields are zeroed with or without a context, since a non-zero imgBufFbo would keep
    // diImageBufferInit from making a new buffer.
    o.imgBufFbo = o.imgBufColorTex = o.imgBufDepthTex = 0;
    o.imgBufWidth = o.imgBufHeight = 0;
    return 0;
}

// glGetTexImage writes the whole of level 0 whatever is passed here, so width and height must be
// the texture's real size. The texture stays bound to GL_TEXTURE_2D afterwards.
i32 diFBOSaveImage(u32 texture, i32 width, i32 height) {
    if (!diGLReady("diFBOSaveImage") || width < 1 || height < 1) return 1;
    unsigned char* px = nullptr;
    // Widened before multiplying so that the product is not formed in 32 bits. A 100 x 50 texture
    // takes 20001 bytes: 4 per pixel and one spare.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 1;
    if (const i32 r = LuMemAlloc(bytes, &px)) return r;
    {
        const PackAlignment packed(4);
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    const char* path = "./FBOimage.bmp";
    // The old picture goes first, so a failed write cannot leave it there to be mistaken for the
    // new one.
    std::remove(path);
    const i32 r = diOSRPixels2Bmp(width, height, px, path);
    LuMemFree(&px);
    return r;
}

// The buffer must hold w * h * 4 bytes. The window's frame buffer must be bound, because GL_BACK
// is no read buffer of a frame-buffer object. The read buffer is left at GL_BACK.
i32 diInqPixelData(i32 x, i32 y, i32 w, i32 h, void* buffer) {
    if (!diGLReady("diInqPixelData")) return 1;
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, w, h, GL_BGRA, GL_UNSIGNED_BYTE, buffer);
    return 0;
}
