// A GLSL program: attached stages, fixed attribute locations, the active uniforms by name
// and setters that send values to them. A value for a name the linked program does not use
// is dropped, so one setter serves programs with different uniform sets.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class GLSLShader;

// One active uniform: GL type, location and array size. All zeros for a name the program
// does not have.
struct LsProgramUniform {
    u32 type;
    i32 location;
    i32 size;
};

class DISP_API GLSLProgram {
public:
    GLSLProgram();
    // Deletes the stages it holds (shared modules are deleted again by their tables; GL defers
    // the deletion of an attached shader) and the program.
    ~GLSLProgram();
    // A copy would delete the same GL program twice.
    GLSLProgram(const GLSLProgram&) = delete;
    GLSLProgram& operator=(const GLSLProgram&) = delete;

    // Records and attaches the stage's GL shader; a stage without one is left out.
    bool addShader(const GLSLShader& shader);
    // Binds the attribute locations (above GL level 20), links and collects the uniforms.
    void prepare();
    void link() const;
    // Collects the active uniforms of the linked program and parks each sampler on a unit
    // of its own, from the top of the fragment units down, so that samplers of different
    // targets never share one.
    void addUniforms();
    void addUniform(const std::string& name, u32 type, i32 size);
    // Makes the program current; LgDspShdrActiveId becomes its id.
    void use() const;
    LsProgramUniform uniform(const std::string& name) const;

    // Bind the texture on the unit and set the sampler to it. False, changing nothing, for a
    // unit outside the fragment units. The unit is left active.
    bool setTexture1D(const std::string& name, i32 texture, i32 unit);
    bool setTexture2D(const std::string& name, i32 texture, i32 unit);
    bool setTexture3D(const std::string& name, i32 texture, i32 unit);
    bool setTextureCube(const std::string& name, i32 texture, i32 unit);

    void setUniform(const std::string& name, int value);
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, double value);
    void setUniform(const std::string& name, const _Dpt3f& value);
    void setUniform(const std::string& name, const _Dcolorf& value);
    void setUniform(const std::string& name, const _Dpt3d& value);
    void setUniform(const std::string& name, const _Dcolor& value);   // each byte / 255
    void setUniform(const std::string& name, _Dplanef value);
    void setUniform(const std::string& name, const float* matrix16);  // a 4 x 4 matrix, columns first
    // By the uniform's type: ints for int and ivec uniforms, floats for float, vec and matrix
    // uniforms (one matrix). Any other type throws LU::LuException "Unknown uniform type"; an
    // array shorter than the type wants sends nothing.
    void setUniform(const std::string& name, const std::vector<int>& values);
    void setUniform(const std::string& name, const std::vector<float>& values);

    i32 id() const { return id_; }
    // The GL shaders attached, in attach order.
    const std::vector<u32>& shaders() const { return shaders_; }
    // Whether the last link succeeded (read back from GL).
    bool linked() const;

private:
    bool bindTexture(u32 target, const std::string& name, i32 texture, i32 unit);
    i32 id_ = -1;
    std::unordered_map<std::string, LsProgramUniform> uniforms_;
    std::vector<u32> shaders_;
};

}  // namespace PkDi
