// Materials: shaders the host supplies, registered by name.
#pragma once
#include <string>
#include <unordered_map>

#include "PkDi/Shader.h"
#include "disp/api.h"

namespace PkDi {

class DISP_API Material : public Shader {
public:
    int Idx() const { return Idx_; }
    void SetIdx(int idx) { Idx_ = idx; }

protected:
    int Idx_;   // the material index of the face the copy serves
};

// Material prototypes by name; owns them.
class DISP_API MaterialManager {
public:
    MaterialManager();
    ~MaterialManager();
    // A null name is logged and stores nothing; a name already present keeps its first object.
    void insert(const char* name, Material* m);
    Material* find(const char* name);
    // Forgets every stored object's program (looked up again at the next use).
    void reset();
    // Deletes every stored object.
    void clear();
    size_t size() const { return map_.size(); }

private:
    std::unordered_map<std::string, Material*> map_;
};

// Registers a material prototype under a name in the module's registry.
DISP_API void diMaterialRegister(const char* name, Material* m);

}  // namespace PkDi
