// A GLSL program: attached stages, fixed attribute locations, the active uniforms by name
// and setters that send values to them. A value for a name the linked program does not use
// is dropped, so one setter serves programs with different uniform sets.
//
// Each active uniform has a slot in a table that also keeps the last value the program was
// sent through this class. Setters by name always send; setters by key and by slot (the
// library's own shader switching) send only what differs from that last value. A re-link
// forgets every last value; so does forgetValues, for a host that wrote uniforms of the
// program with glUniform* directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class GLSLShader;

// A uniform name interned once, process-wide: programs find its slot by the key's small
// number, with no text hashed or compared after the first look-up.
class DISP_API UniformKey {
public:
    explicit UniformKey(const char* name);
    explicit UniformKey(const std::string& name);
    u32 id() const { return id_; }
    const std::string& name() const;
    // The name of the key with that id, and the key itself.
    static const std::string& nameOf(u32 id);
    static UniformKey ofId(u32 id);

private:
    UniformKey() = default;
    u32 id_ = 0;
};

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
    // Links again; the uniforms keep their slots, their last values are forgotten.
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

    // The same setters by key: sent only where the value differs from the last one sent.
    void setUniform(const UniformKey& key, int value);
    void setUniform(const UniformKey& key, float value);
    void setUniform(const UniformKey& key, double value);
    void setUniform(const UniformKey& key, const _Dpt3f& value);
    void setUniform(const UniformKey& key, const _Dcolorf& value);
    void setUniform(const UniformKey& key, const _Dpt3d& value);
    void setUniform(const UniformKey& key, const _Dcolor& value);
    void setUniform(const UniformKey& key, _Dplanef value);
    void setUniform(const UniformKey& key, const float* matrix16);
    bool setTexture2D(const UniformKey& key, i32 texture, i32 unit);

    // The slot of a uniform (-1 when the program has no such active uniform). A key's slot
    // is looked up by name once per uniform table; slots stay put when the table changes.
    i32 slot(const UniformKey& key) { return slotOfKey(key.id()); }
    i32 slotOfKey(u32 keyId);
    i32 slot(const std::string& name) const;
    const LsProgramUniform& uniformAt(i32 slot) const { return slots_[static_cast<size_t>(slot)].u; }
    // Changes whenever a uniform table changes, and differs between programs: what was
    // resolved against one value of it holds while it stays the same.
    uint64_t layout() const { return layout_; }
    // Changes whenever what the program was last sent may have changed (a value sent, the
    // values forgotten): a caller that sent its values while it read one value of it need
    // not send the same values again while it stays the same.
    uint64_t sends() const { return sends_; }
    // By slot, sent only where they differ from the last value: glUniform1i, glUniform1f, the
    // array setters by the uniform's type, and a sampler's texture bound on the unit (always)
    // with the sampler set to the unit.
    void sendInt(i32 slot, int value);
    void sendFloat(i32 slot, float value);
    void sendInts(i32 slot, const i32* values, size_t n);
    void sendFloats(i32 slot, const float* values, size_t n);
    bool bindTextureAt(u32 target, i32 slot, i32 texture, i32 unit);
    // Forgets what the program was last sent, so that every value is sent again.
    void forgetValues() const;

    i32 id() const { return id_; }
    // The GL shaders attached, in attach order.
    const std::vector<u32>& shaders() const { return shaders_; }
    // Whether the last link succeeded (read back from GL).
    bool linked() const;

private:
    // One active uniform and the value it was last sent, as raw words of ints or floats.
    struct Slot {
        LsProgramUniform u;
        bool known;
        bool floats;
        uint16_t words;
        u32 bits[16];
    };
    enum class Send { Always, Changed };
    // Whether a value of n words must go out; records it when it does.
    bool fresh(Slot& s, bool floats, const void* v, size_t words, Send how);
    void putInt(i32 slot, int v, Send how);
    void putFloat(i32 slot, float v, Send how);
    void putVec(i32 slot, const float* v, int n, Send how);
    void putMatrix4(i32 slot, const float* m, Send how);
    void putInts(i32 slot, const i32* v, size_t n, Send how);
    void putFloats(i32 slot, const float* v, size_t n, Send how);
    bool bindTexture(u32 target, i32 slot, i32 texture, i32 unit, Send how);
    void setSlot(const std::string& name, const LsProgramUniform& u);
    void tableChanged();
    static uint64_t nextLayout();

    i32 id_ = -1;
    std::unordered_map<std::string, i32> names_;   // name to slot
    mutable std::vector<Slot> slots_;
    std::vector<i32> keySlots_;                    // by key id: slot, -1 none, -2 not looked up
    uint64_t layout_ = nextLayout();
    mutable uint64_t sends_ = 0;
    std::vector<u32> shaders_;
};

}  // namespace PkDi
