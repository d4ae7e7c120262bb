// Off-screen render targets: a frame buffer of a given size and the kinds that add colour and
// depth attachments. No class here has virtual operations: an owner deletes a target through
// a pointer of its own kind.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

namespace QM {
namespace OSR {

// A frame buffer of width x height. The constructor generates and binds it; each kind's
// constructor adds its attachments and binds frame buffer 0 at its end.
class DISP_API RenderTexture {
public:
    RenderTexture(i32 width, i32 height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Binds the target's frame buffer (the window's when it has none).
    void startRender() const;
    // Binds frame buffer 0; the viewport and the draw buffer stay as they are.
    void endRender() const;

    u32 fboId() const { return fbo; }
    i32 width() const { return width_; }
    i32 height() const { return height_; }

protected:
    u32 fbo;
    i32 width_;
    i32 height_;
};

// A float red colour texture and a depth texture.
class DISP_API RTDepth : public RenderTexture {
public:
    RTDepth(i32 width, i32 height);
    // Deletes the colour and the depth texture and the frame buffer.
    ~RTDepth();
    u32 colorId() const { return colorTex; }
    u32 depthId() const { return depthTex; }
    // The red channel as floats (4 bytes a pixel) into *out.
    void pixels(unsigned char** out) const;

private:
    u32 colorTex = 0;
    u32 depthTex = 0;
};

// A float RGBA colour texture and a depth texture.
class DISP_API RTCmVerify : public RenderTexture {
public:
    RTCmVerify(i32 width, i32 height);
    ~RTCmVerify();
    u32 colorId() const { return colorTex; }
    u32 depthId() const { return depthTex; }
    // The red channel of the colour texture, one float a pixel.
    void pixels(float** out) const;
    // The depth texture, one byte a pixel.
    void pixelsDepth(unsigned char** out) const;

private:
    u32 colorTex = 0;
    u32 depthTex = 0;
};

}  // namespace OSR
}  // namespace QM
