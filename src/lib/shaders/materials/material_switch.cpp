// Switching a host material on for a face id: the shared object, or the id's own copy.
#include <memory>

#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

namespace {

PkDi::Material* registered(const char* name) {
    if (LgDisplayLevel < 20 || !name || !*name || !PkDi::Module::started()) return nullptr;
    return PkDi::Module::matMan().find(name);
}

// The id's copy, made on its first switch-on. A copy that fails to build is deleted and the
// failure passes on.
PkDi::Material* copyFor(int id, const char* name) {
    auto& cache = PkDi::shdrMaterialCache();
    auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    PkDi::Material* m = registered(name);
    if (!m) return nullptr;
    int index = id;
    if (LgDspPtrs.dspMaterialName(id, &index) != 0) index = id;
    std::unique_ptr<PkDi::Material> c(m->Clone());
    if (!c) return nullptr;
    c->SetIdx(index);
    c->Create();
    c->AddUniValues();
    PkDi::Material* kept = c.release();
    cache.emplace(id, kept);
    return kept;
}

}  // namespace

void diShdrMaterialOn(int id, const char* name) {
    if (QmDispPubVars::get()->shdr.sharedMaterial) {
        PkDi::Material* m = registered(name);
        if (!m) return;
        m->SetIdx(id);
        m->Use();
        diShdrSetMat_ProjModelView();
        diShdrSetActMat();
        diShdrSetMat_ModelView();
        diShdrSetRTEcho();
        return;
    }
    if (LgDisplayLevel < 20 || !name || !*name) return;
    PkDi::Material* c = copyFor(id, name);
    if (!c || !c->IsValid()) return;
    c->Apply();
    diShdrSetMat_ProjModelView();
    diShdrSetActMat();
    diShdrSetMat_ModelView();
    diShdrSetClipPlanes();
    diShdrSetRTEcho();
}

int diShdrMaterialOverrideColor(int id) {
    auto& cache = PkDi::shdrMaterialCache();
    auto it = cache.find(id);
    return it == cache.end() ? 1 : it->second->OverrideColor();
}
