// Switching entity shaders on and off.
#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/texture.h"
#include "norx_gl.h"

// Not built yet: the entity shader kinds; until they are, switching a kind on does nothing.
void diShdrOn(PkDi::LeShaderType) {}
void diShaderOn(PkDi::LeShaderType) {}

void diShaderOff() {
    if (LgDisplayLevel < 20 || !LgDspShdrActiveId) return;
    glUseProgram(0);
    LgDspShdrActiveId = 0;
    QmGLActiveTexture(0);
    diTxtrDisable();
}

void diShdrOff() {
    if (LgDisplayLevel >= 20 && LgDspShdrActiveId) glUseProgram(0);
    LgDspShdrActiveId = 0;
}

// Not built yet: uniform setters of the entity shaders.
void diShdrSetUniform(const char*, i32) {}
void diShdrSetColor(_Dcolor) {}
void diShdrSetColorCorners(const u8*, const u8*, const u8*, const u8*) {}
void diShdrSetActMat() {}
void diShdrSetMat_ModelView() {}
void diShdrSetMat_ProjModelView() {}

// The scene graph holds no nodes to render until nodes can be added.
i32 diRenderNode(i32) { return 0; }
