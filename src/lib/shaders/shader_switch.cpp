// Switching entity shaders and setting their uniforms. No GLSL program is built yet, so
// drawing stays on the fixed-function pipeline and these have nothing to do.
#include "disp/shaders.h"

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

// The scene graph holds no nodes to render until nodes can be added.
i32 diRenderNode(i32) { return 0; }
