// Materials: shaders the host supplies, registered by name.
#pragma once
#include <string>
#include <unordered_map>

#include "PkDi/Shader.h"
#include "disp/api.h"

namespace PkDi {

// The host derives its materials from this class; their sources sit in the "materials" group.
class DISP_API Material : public Shader {
public:
    Material() = default;
    Material(const Material&) = default;
    Material(Material&&) = default;
    Material& operator=(const Material&) = default;
    Material& operator=(Material&&) = default;

    // A new object of the subclass, a copy of this one, owned by the caller.
    virtual Material* Clone() const = 0;
    // Nonzero when the face's own colour is to be drawn over the material.
    virtual int OverrideColor() { return 1; }

    // Idx, then the sources "materials/<name>".
    void Init(int idx, const std::string& name);
    int Idx() const { return Idx_; }
    void SetIdx(int idx) { Idx_ = idx; }

protected:
    int Idx_ = 0;   // the material index of the face the copy serves
};

// Material prototypes by name; owns them.
class DISP_API MaterialManager {
public:
    MaterialManager();
    ~MaterialManager();
    // One owner per object: a copy would delete each material twice.
    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;
    // A null name is logged and stores nothing; a name already present keeps its first object.
    // One object may be stored under several names.
    void insert(const char* name, Material* m);
    Material* find(const char* name);
    // Forgets every stored object's program (looked up again at the next use).
    void reset();
    // Deletes every stored object, once however many names it stands under.
    void clear();
    size_t size() const { return map_.size(); }

private:
    std::unordered_map<std::string, Material*> map_;
};

// Registers a material prototype under a name in the module's registry, which then owns it:
// true when the registry keeps m. A null name or material, a name already registered with
// another object, or a module not started refuses m with false (one journal line when the
// module runs): a refused object stays the caller's, to delete. One object may be registered
// under several names; the registry deletes it once.
DISP_API bool diMaterialRegister(const char* name, Material* m);

}  // namespace PkDi

// Switches on the material of that name for a face id (GL level 20 and above): with the shared
// flag (dspSharedMaterial) the registered object itself, otherwise a copy kept per face id
// whose index the host's material callback may set. Unknown or empty names do nothing.
DISP_API void diShdrMaterialOn(int id, const char* name);
// The OverrideColor of the face id's copy; 1 when the id has none.
DISP_API int diShdrMaterialOverrideColor(int id);
