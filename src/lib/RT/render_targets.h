// The library's own render-target kinds (the host sees only RenderTexture, RTDepth and
// RTCmVerify).
#pragma once
#include <vector>

#include "QM/OSR/RenderTexture.h"

namespace QM {
namespace OSR {

// A frame buffer with one colour texture, made by the kind and deleted (when nonzero) here,
// after the kind's own destructor.
class RTColorTex : public RenderTexture {
public:
    u32 colorId() const { return colorTex; }

protected:
    RTColorTex(i32 width, i32 height) : RenderTexture(width, height) {}
    ~RTColorTex();
    u32 colorTex = 0;
};

// A float red colour texture and a depth renderbuffer.
class RTTopDepth : public RTColorTex {
public:
    RTTopDepth(i32 width, i32 height);
    ~RTTopDepth();
    void pixels(float** out) const;

private:
    u32 depthRb = 0;
};

// A float RGBA colour texture.
class RTColorF : public RTColorTex {
public:
    RTColorF(i32 width, i32 height);
    void pixels(float** out) const;
};

// A mipmapped RGBA8 colour texture.
class RTColor : public RTColorTex {
public:
    RTColor(i32 width, i32 height);
    void pixels(unsigned char** out) const;
};

// An RGBA8 colour texture and a depth (and stencil) renderbuffer; throws LU::LuException
// when the frame buffer is incomplete, having released what it made.
class RTCapture : public RTColorTex {
public:
    RTCapture(i32 width, i32 height, i32 stencil);
    ~RTCapture();
    u32 depthId() const { return depthRb; }
    // The colour texture in the given format (GL_RGBA: 4 bytes a pixel).
    void pixels(unsigned char** out, u32 format) const;

private:
    u32 depthRb = 0;
};

// count RGBA8 layers sharing one frame buffer and one depth renderbuffer.
class RTLayers : public RenderTexture {
public:
    RTLayers(i32 width, i32 height, i32 count);
    ~RTLayers();
    // Binds the frame buffer and layer i; 1, or 0 (nothing changed) for an index outside.
    i32 attach(i32 i);
    // Layer i as RGBA bytes into *out (width x height x 4 bytes).
    void pixels(i32 i, unsigned char** out) const;
    i32 count() const { return static_cast<i32>(layers.size()); }
    i32 layerWidth() const { return lw; }
    i32 layerHeight() const { return lh; }

private:
    std::vector<u32> layers;
    u32 depthRb = 0;
    i32 lw;
    i32 lh;
};

}  // namespace OSR
}  // namespace QM
