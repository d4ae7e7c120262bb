// Off-screen render targets.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

namespace QM {
namespace OSR {

// A frame buffer of a given size with start and end of rendering.
class DISP_API RenderTexture {
public:
    RenderTexture(i32 width, i32 height);
    virtual ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Binds the target's frame buffer.
    virtual void startRender();
    // Binds frame buffer 0.
    virtual void endRender();

    i32 width() const { return width_; }
    i32 height() const { return height_; }
    u32 frameBuffer() const { return fbo_; }

protected:
    i32 width_;
    i32 height_;
    u32 fbo_ = 0;
};

class DISP_API RTDepth : public RenderTexture {
public:
    using RenderTexture::RenderTexture;
};
class DISP_API RTColor : public RenderTexture {
public:
    using RenderTexture::RenderTexture;
};
class DISP_API RTColorF : public RenderTexture {
public:
    using RenderTexture::RenderTexture;
};

}  // namespace OSR
}  // namespace QM
