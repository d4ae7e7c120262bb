// Switching entity shaders and setting their uniforms.
#include "disp/shaders.h"

// Not built yet: GLSL entity shaders; drawing stays on the fixed-function pipeline.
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

// Not built yet: adding nodes to the scene graph; there is none to render.
i32 diRenderNode(i32) { return 0; }
