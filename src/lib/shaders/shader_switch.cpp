// Switching entity shaders on and off by kind; the cache of kind objects.
#include <epoxy/gl.h>

#include <memory>

#include "LU/LuException.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "disp/texture.h"
#include "norx_gl.h"
#include "platform/platform.h"
#include "shaders/entity_kinds.h"
#include "shaders/shader_layer.h"

namespace PkDi {

void shdrUseCached(std::unordered_map<int, Shader*>& cache, int kind, Shader* (*make)(int), const char* what,
                   const char* where, int line) {
    auto it = cache.find(kind);
    if (it != cache.end()) {
        it->second->Use();
        return;
    }
    std::unique_ptr<Shader> s(make(kind));
    if (!s) throw LU::LuException(what, where, line);
    s->Use();
    cache.emplace(kind, s.release());
}

// Makes the kind's shader current; every failure is dropped, leaving the program in use as
// it was.
void diShdrSelect(int kind) {
    // Without a current context every GL entry point beyond 1.1 would abort the process.
    if (!PfCurrentContextSerial()) return;
    try {
        shdrUseCached(shdrEntityCache(), kind, shdrMakeEntityShader, "Unknown entity shader",
                      "src/lib/shaders/diShader", 103);
    } catch (...) {
    }
}

}  // namespace PkDi

void diShaderOn(i32 kind) {
    if (LgDisplayLevel < 20) return;
    PkDi::diShdrSelect(kind);
    diShdrSetMat_ModelView();
    diShdrSetMat_ProjModelView();
    diShdrSetRTEcho();
}

void diShdrOn(PkDi::LeShaderType kind) { diShaderOn(static_cast<i32>(kind)); }

void diShdrOn(PkDi::LeShaderType kind, const _Dmatrix3& m, i32 mode) {
    if (LgDisplayLevel < 20) return;
    PkDi::diShdrSelect(static_cast<int>(kind));
    diShdrSetMat(m, mode);
}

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

