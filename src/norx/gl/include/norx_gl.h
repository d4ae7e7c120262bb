// Norx_Gl: cached OpenGL state setters.
//
// Each setter makes its GL call only when the state changes and returns the state in force
// before the call, so that a caller can put it back. Enumerations are OpenGL's own values.
// The cache belongs to the GL context that is current (as the platform layer names it): when another context becomes
// current, or after QmGLResetStates, the cache is read back from GL before the next change.
// Read-backs never happen between glBegin and glEnd as long as a frame starts with
// QmGLResetStates (the library's frame does).
//
// Colours and materials (QmGLColor, QmGLFront..., QmGLBack..., QmGLShiny) are always sent,
// since drawing with colour arrays or colour material changes them behind the cache; they
// still return the value last set through them.
//
// Calls that GL offers only from a later version (generic attribute arrays from 2.0, texture
// units and multisampling from 1.3, normal rescaling from 1.2) only update the cache on an
// older GL, so that nothing calls an entry point the driver lacks.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

// The switch values the setters take and return.
enum : int { QmGLOff = 0, QmGLOn = 1 };

// Shader stages, numbered as the shader layer names them.
enum LeGLGLShaderType : int {
    LeGLVertexShader = 0,
    LeGLFragmentShader = 1,
    LeGLGeometryShader = 2,
    LeGLTessControlShader = 3,
    LeGLTessEvaluationShader = 4,
};

struct QmGLRGBA {
    float r, g, b, a;
};
struct QmGLRect {
    int x, y, width, height;
};
struct QmGLBlendPair {
    GLenum src, dst;
};
struct QmGLStencilFuncState {
    GLenum func;
    int ref;
    GLuint mask;
};
struct QmGLStencilOpState {
    GLenum sfail, dpfail, dppass;
};
struct QmGLOffset {
    float factor, units;
};

// Capabilities (glEnable / glDisable): on is 0 or 1, the result the previous state.
int QmGLDepthTest(int on);
int QmGLBlend(int on);
int QmGLCullFace(int on);
int QmGLPolygonOffsetFill(int on);
int QmGLPolygonOffsetLine(int on);
int QmGLPolygonOffsetPoint(int on);
int QmGLStencilTest(int on);
int QmGLScissorTest(int on);
int QmGLTexture2D(int on);
int QmGLTextureGenS(int on);
int QmGLTextureGenT(int on);
int QmGLLighting(int on);
int QmGLLineSmooth(int on);
int QmGLLineStipple(int on);
int QmGLDither(int on);
int QmGLNormalize(int on);
int QmGLRescaleNormal(int on);
int QmGLMutliSample(int on);
int QmGLColorLogicOp(int on);
int QmGLLight(int index, int on);       // GL_LIGHT0 + index, index 0 to 7
int QmGLClipPlane(int index, int on);   // GL_CLIP_PLANE0 + index, index 0 to 5

// Depth writes, two-sided lighting.
int QmGLDepthMask(int on);
int QmGLLightModel2Side(int on);

// Vertex arrays: the fixed-function client arrays, and the generic attribute arrays at
// locations 0 (position) to 4 (thickness).
int QmGLClientStateVertex(int on);
int QmGLClientStateNormal(int on);
int QmGLAttribVertex(int on);
int QmGLAttribNormal(int on);
int QmGLAttribTexture(int on);
int QmGLAttribCurvature(int on);
int QmGLAttribThickness(int on);

// Values; each returns the previous value.
GLenum QmGLDepthFunc(GLenum func);
GLenum QmGLCullFunc(GLenum mode);           // glCullFace: GL_BACK, GL_FRONT ...
GLenum QmGLPolygonMode(GLenum mode);        // both faces: GL_FILL, GL_LINE, GL_POINT
GLenum QmGLLogicOp(GLenum op);
int QmGLActiveTexture(int unit);            // 0-based unit; a unit GL lacks is refused
QmGLBlendPair QmGLBlendFunc(GLenum src, GLenum dst);
QmGLBlendPair QmGLBlendFuncTrans();         // the blend function for transparency
QmGLOffset QmGLPolygonOffset(float factor, float units);
QmGLRect QmGLViewport(int x, int y, int width, int height);
QmGLRect QmGLScissor(int x, int y, int width, int height);
int QmGLColorMask(int r, int g, int b, int a);   // previous mask: bit 0 red ... bit 3 alpha
QmGLStencilFuncState QmGLStencilFunc(GLenum func, int ref, GLuint mask);
QmGLStencilOpState QmGLStencilOp(GLenum sfail, GLenum dpfail, GLenum dppass);
GLuint QmGLStencilMask(GLuint mask);
double QmGLClearDepth(double depth);
QmGLRGBA QmGLClearColor(float r, float g, float b, float a);
QmGLRGBA QmGLClearColor(double r, double g, double b, double a);
QmGLRGBA QmGLClearColor(uint8_t r, uint8_t g, uint8_t b);
QmGLRGBA QmGLClearColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
int QmGLPixelStoreUnpack(int alignment);

// The current colour: bytes (alpha 255) or floats.
QmGLRGBA QmGLColor(uint8_t r, uint8_t g, uint8_t b);
QmGLRGBA QmGLColor(float r, float g, float b);
QmGLRGBA QmGLColor(double r, double g, double b);
QmGLRGBA QmGLColor(float r, float g, float b, float a);
QmGLRGBA QmGLColor(double r, double g, double b, double a);

// Fixed-function material (four floats each) and shininess.
QmGLRGBA QmGLFrontColorDiffuse(const float* rgba);
QmGLRGBA QmGLFrontColorSpecular(const float* rgba);
QmGLRGBA QmGLFrontColorEmission(const float* rgba);
QmGLRGBA QmGLBackColorDiffuse(const float* rgba);
QmGLRGBA QmGLBackColorSpecular(const float* rgba);
float QmGLShiny(float shininess);

// Limits of the current context.
int QmGLMaxTextureSize();     // the largest texture side
int QmGLMaxFragTextures();    // the texture units a fragment shader can sample

// Makes the cache agree with GL again (reads GL back now when a context is current).
void QmGLResetStates();

// While on, every setter makes its GL call even when the cache says nothing changes.
int QmGLRedundant(int on);

// For tests: the number of state-changing GL calls the setters have made.
long QmGLCallCount();
