// The process-wide caches of the shader layer and its teardown.
#include <epoxy/gl.h>

#include "PkDi/Material.h"
#include "PkDi/Module.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "shaders/shader_layer.h"

namespace PkDi {

// The caches outlive every static destructor: what they hold is released by the teardown, on
// a current context, never at exit.
std::unordered_map<std::string, GLSLProgram*>& shdrProgramCache() {
    static auto* cache = new std::unordered_map<std::string, GLSLProgram*>(8);
    return *cache;
}

std::unordered_map<int, Shader*>& shdrEntityCache() {
    static auto* cache = new std::unordered_map<int, Shader*>(8);
    return *cache;
}

std::unordered_map<int, Shader*>& shdrAnalysisCache() {
    static auto* cache = new std::unordered_map<int, Shader*>(8);
    return *cache;
}

std::unordered_map<int, Material*>& shdrMaterialCache() {
    static auto* cache = new std::unordered_map<int, Material*>(8);
    return *cache;
}

}  // namespace PkDi

namespace {
template <class Map>
void deleteAll(Map& m) {
    for (auto& kv : m) delete kv.second;
    m.clear();
    m.rehash(8);
}
}  // namespace

void diShdrDelAll() {
    deleteAll(PkDi::shdrEntityCache());
    // The programs stay but forget what they were sent: the kinds made anew send every value.
    for (auto& kv : PkDi::shdrProgramCache()) kv.second->forgetValues();
}

void diShdrDelAllAnalysis() { deleteAll(PkDi::shdrAnalysisCache()); }

void diShdrDelAllMaterial() {
    if (PkDi::Module::started()) PkDi::Module::matMan().reset();
    deleteAll(PkDi::shdrMaterialCache());
}

void diShdrDelAllShaders() {
    if (LgDisplayLevel < 20) return;
    diShdrOff();
    diShdrDelAll();
    diShdrDelAllMaterial();
    diShdrDelAllAnalysis();
    diShdrDelAllUtil();
    diShdrDelAllLight();
    // Shader objects only point to programs, so the programs go last.
    deleteAll(PkDi::shdrProgramCache());
    DspShdrActive = nullptr;
}
