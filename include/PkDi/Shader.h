// The base of every shader kind: entity shaders, analysis shaders and materials.
//
// A kind names its sources by a group folder and a name (Init), lists its stages, utility
// modules and lighting model, and adds the uniform values it wants sent (AddUniValues). Use
// builds the program on first use (shared process-wide by name), then sends every value.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class GLSLProgram;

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
    void Reset() { program_ = nullptr; }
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
    // The section clip planes of the display state.
    void AddClipPlaneUniValue();

protected:
    struct Sampler {
        u32 type;
        u32 texture;
    };
    GLSLProgram* program_ = nullptr;   // owned by the program cache
    std::unordered_map<std::string, i32> ints_;
    std::unordered_map<std::string, std::vector<i32>> intArrays_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, std::vector<float>> floatArrays_;
    std::unordered_map<std::string, Sampler> samplers_;
    std::string group_;
    std::string name_;
};

}  // namespace PkDi
