// The base of every shader kind: entity shaders, analysis shaders and materials.
//
// A kind names its sources by a group folder and a name (Init), lists its stages, utility
// modules and lighting model, and adds the uniform values it wants sent (AddUniValues). Use
// builds the program on first use (shared process-wide by name), then sends every value.
//
// The values sit in one small table, each with the slot its program keeps the uniform in,
// resolved once per program; Apply sends only what differs from what the program last
// received. The library's own kinds add their values by key; a host adds them by name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class GLSLProgram;
class UniformKey;

class DISP_API Shader {
public:
    Shader() = default;
    Shader(const Shader&) = default;
    Shader(Shader&&) = default;
    Shader& operator=(const Shader&) = default;
    Shader& operator=(Shader&&) = default;

    // The stages of the kind's own sources (0 vertex, 1 fragment, 2 geometry, 3 and 4
    // tessellation); the base gives vertex and fragment.
    virtual std::vector<int> GetTypes() const;
    // Adds the kind's uniform values through AddUniValue; run before each upload by Use.
    virtual void AddUniValues() = 0;
    // Utility modules (0 to 14) linked into the program, in order.
    virtual std::vector<int> GetUtilModules() const = 0;
    // The lighting model (0 to 5), or -1 for none.
    virtual int GetLightModel() const = 0;
    // Kinds are deleted through base pointers by the caches that own them.
    virtual ~Shader();

    void Init(const std::string& group, const std::string& name);
    // Forgets the program, so that the next Use looks it up again.
    void Reset() {
        program_ = nullptr;
        resolved_ = 0;
        changed_ = true;
    }
    bool IsValid() const { return program_ != nullptr; }
    std::string Name() const { return name_; }
    const std::string& Group() const { return group_; }
    GLSLProgram* Program() const { return program_; }

    // Makes sure the program exists: from the cache, or built from the sources.
    void Create();
    // Create, AddUniValues, Apply: how a kind is switched on.
    void Use();
    // Makes the program current and sends every stored value and sampler.
    void Apply();

    // An int lands by the program's uniform type: an int uniform stores it, a sampler stores
    // it as the texture to bind; anything else (or no program yet) stores nothing.
    void AddUniValue(const std::string& name, int value);
    void AddUniValue(const std::string& name, float value);
    void AddUniValue(const std::string& name, double value);
    void AddUniValue(const std::string& name, const _Dpt3f& value);
    void AddUniValue(const std::string& name, const _Dcolorf& value);
    void AddUniValue(const std::string& name, const _Dpt3d& value);
    void AddUniValue(const std::string& name, const _Dcolor& value);   // each byte / 255
    void AddUniValue(const std::string& name, _Dplanef value);
    void AddUniValue(const std::string& name, const double* matrix16);
    void AddUniValue(const std::string& name, const float* matrix16);
    // The same by key, as the library's own kinds add them.
    void AddUniValue(const UniformKey& key, int value);
    void AddUniValue(const UniformKey& key, float value);
    void AddUniValue(const UniformKey& key, double value);
    void AddUniValue(const UniformKey& key, const _Dpt3f& value);
    void AddUniValue(const UniformKey& key, const _Dcolorf& value);
    void AddUniValue(const UniformKey& key, const _Dpt3d& value);
    void AddUniValue(const UniformKey& key, const _Dcolor& value);
    void AddUniValue(const UniformKey& key, _Dplanef value);
    void AddUniValue(const UniformKey& key, const double* matrix16);
    void AddUniValue(const UniformKey& key, const float* matrix16);
    // The section clip planes of the display state.
    void AddClipPlaneUniValue();

protected:
    // What a stored value is sent as, in the order Apply sends them.
    enum class ValueKind : u8 { Float, FloatArray, Int, IntArray, Sampler };
    // A value's words sit in floats_ (the float kinds) or ints_ (the others) from `at` on:
    // small records and one block of words keep a kind's values in a few cache lines.
    struct Value {
        u32 key;          // the uniform's UniformKey id
        i32 slot;         // where the program keeps it; -1 when the program does not use it
        ValueKind kind;
        u8 count;         // words of data in use
        u8 room;          // words kept for it
        u32 samplerType;  // GL sampler type of a sampler value; its texture is its one int
        u32 at;
    };
    // The stored values of one kind.
    size_t valueCount(ValueKind kind) const;

    GLSLProgram* program_ = nullptr;   // owned by the program cache
    std::vector<Value> values_;
    std::vector<float> floats_;
    std::vector<i32> ints_;
    std::string group_;
    std::string name_;

private:
    // The value stored under the key, made when missing (its slot looked up in the program).
    Value& value(u32 key, ValueKind kind, size_t words);
    Value* find(u32 key, ValueKind kind);
    void setFloats(u32 key, ValueKind kind, const float* v, size_t n);
    void addInt(u32 key, int value);
    // The key of a name added by a host.
    UniformKey keyOf(const std::string& name) const;
    // Whether every value added since the last Apply is what the program still holds.
    bool unchangedSoFar();
    // Whether p is the program of the last Apply and was sent nothing since.
    bool heldBy(const GLSLProgram* p) const;
    // Looks every value's slot up again when the program or its uniform table changed.
    void resolve();
    size_t hint_ = 0;           // where the next value is looked for first
    uint64_t resolved_ = 0;     // the program layout the slots were looked up in
    // Whether a value changed since the last Apply, and the program's sends() after it.
    bool changed_ = true;
    const GLSLProgram* sentTo_ = nullptr;
    uint64_t sentAt_ = 0;
};

}  // namespace PkDi
