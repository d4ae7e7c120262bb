// Switching entity shaders and setting their uniforms. No GLSL program is built yet, so
// drawing stays on the fixed-function pipeline and these have nothing to do.
#include "disp/shaders.h"

void diShdrOn(PkDi::LeShaderType) {}
void diShaderOn(PkDi::LeShaderType) {}
void diShaderOff() {}
void diShdrOff() {}
void diShdrSetUniform(const char*, i32) {}
void diShdrSetColor(_Dcolor) {}
void diShdrSetColorCorners(const u8*, const u8*, const u8*, const u8*) {}
void diShdrSetActMat() {}
void diShdrSetMat_ModelView() {}
void diShdrSetMat_ProjModelView() {}

// The scene graph holds no nodes to render until nodes can be added.
i32 diRenderNode(i32) { return 0; }
