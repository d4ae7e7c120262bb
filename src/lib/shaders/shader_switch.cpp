// Switching entity shaders and setting their uniforms.
#include "disp/shaders.h"

// Not built yet: GLSL entity shaders; drawing stays on the fixed-function pipeline.
void diShdrOn(PkDi::LeShaderType) {}
void diShaderOn(PkDi::LeShaderType) {}
void diShaderOff() {}
void diShdrOff() {}
void diShdrSetUniform(const char*, i32) {}
// Not built yet: the quad, arrow and section shaders these feed.
void diShdrOn(PkDi::LeShaderType, const _Dmatrix3&, i32) {}
// Not built yet: the matrix uniforms of the current shader.
void diShdrSetMat(const _Dmatrix3&, i32) {}
// Not built yet: "qmuTextureScale" of the textured quad shaders.
void diShdrSetTextureScale(float, float) {}
// Not built yet: named matrix uniforms ("qmuTextureMat").
void diShdrSetUniform(const char*, const _Dmatrix3&) {}
// Not built yet: the section clip-plane uniforms.
void diShdrSetClipPlanes() {}
void diShdrSetColor(_Dcolor) {}
void diShdrSetColorCorners(const u8*, const u8*, const u8*, const u8*) {}
void diShdrSetActMat() {}
void diShdrSetMat_ModelView() {}
void diShdrSetMat_ProjModelView() {}

// Not built yet: adding nodes to the scene graph; there is none to render.
i32 diRenderNode(i32) { return 0; }
