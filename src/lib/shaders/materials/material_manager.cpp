// The registry of material prototypes.
#include "PkDi/Material.h"

#include <unordered_set>

#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"

namespace PkDi {

namespace {
void logEmptyName() {
    if (Module::started()) Module::log().error("%s", "the name can not be empty");
}
}  // namespace

void Material::Init(int idx, const std::string& name) {
    Idx_ = idx;
    Shader::Init("materials", name);
}

MaterialManager::MaterialManager() : map_(8) {}

MaterialManager::~MaterialManager() { clear(); }

void MaterialManager::insert(const char* name, Material* m) {
    if (!name) {
        logEmptyName();
        return;
    }
    map_.emplace(name, m);   // a name already present keeps its first object
}

Material* MaterialManager::find(const char* name) {
    if (!name) {
        logEmptyName();
        return nullptr;
    }
    auto it = map_.find(name);
    return it == map_.end() ? nullptr : it->second;
}

void MaterialManager::reset() {
    for (auto& kv : map_) kv.second->Reset();
}

void MaterialManager::clear() {
    // One object may stand under several names: each distinct object is deleted once.
    std::unordered_set<Material*> distinct;
    for (auto& kv : map_) distinct.insert(kv.second);
    map_.clear();
    for (Material* m : distinct) delete m;
    map_.rehash(8);
}

}  // namespace PkDi
