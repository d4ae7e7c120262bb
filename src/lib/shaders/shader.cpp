// The shader base class: program build or reuse, stored uniform values and their upload.
#include "PkDi/Shader.h"

#include <epoxy/gl.h>

#include <cstring>

#include "PkDi/GLSLProgram.h"
#include "PkDi/GLSLShader.h"
#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "norx_gl.h"
#include "shaders/shader_layer.h"
#include "shaders/shader_setters.h"

namespace PkDi {

namespace {
// The render-texture echo takes units 0 to 11; a kind's own samplers start above them.
constexpr i32 kFirstSamplerUnit = 12;

// The texture target of a sampler type Apply binds; 0 for the others.
u32 samplerTarget(u32 type) {
    switch (type) {
    case GL_SAMPLER_1D: case GL_SAMPLER_1D_SHADOW: return GL_TEXTURE_1D;
    case GL_SAMPLER_2D: case GL_SAMPLER_2D_SHADOW: return GL_TEXTURE_2D;
    case GL_SAMPLER_3D: return GL_TEXTURE_3D;
    case GL_SAMPLER_CUBE: return GL_TEXTURE_CUBE_MAP;
    default: return 0;
    }
}
}  // namespace

std::vector<int> Shader::GetTypes() const { return {0, 1}; }

std::vector<StageSource> shdrProgramStages(const Shader& shader, int level) {
    std::vector<StageSource> s;
    const std::string path = shdrSourcePathAt(level, shader.Group(), shader.Name());
    for (int stage : shader.GetTypes()) s.push_back(StageSource{stage, path, {}});
    for (int id : shader.GetUtilModules())
        if (id >= 0 && id < 15) s.push_back(shdrUtilSource(id, level));
    for (StageSource& l : shdrLightStages(shader.GetLightModel(), level)) s.push_back(std::move(l));
    return s;
}

Shader::~Shader() = default;

void Shader::Init(const std::string& group, const std::string& name) {
    group_ = group;
    name_ = name;
}

void Shader::Create() {
    if (program_) return;
    auto& cache = shdrProgramCache();
    auto it = cache.find(name_);
    if (it != cache.end()) {
        program_ = it->second;
        return;
    }
    auto* p = new GLSLProgram();
    try {
        const std::string path = diShdrSourcePath(group_, name_);
        for (int stage : GetTypes()) {
            GLSLShader s(path, stage);
            p->addShader(s);
        }
        for (int id : GetUtilModules()) diShdrUtilAttach(*p, id);
        diShdrAddLightModel(*p, GetLightModel());
        if (LgNoiseId == 0) diShdrNoise3DCreate();
        p->prepare();
    } catch (...) {
        delete p;
        throw;
    }
    cache.emplace(name_, p);
    program_ = p;
}

void Shader::Use() {
    Create();
    AddUniValues();
    Apply();
}

void Shader::Apply() {
    if (!program_) return;
    GLSLProgram& p = *program_;
    p.use();
    DspShdrActive = program_;
    if (resolved_ != p.layout()) resolve();
    // Each value by its slot; the program sends only what differs from what it last received.
    // When no value changed since the last Apply and the program was sent nothing since, it
    // holds them all: only the samplers' textures are bound again. Samplers take units in the
    // order they were added.
    const bool holds = !changed_ && heldBy(&p);
    i32 unit = kFirstSamplerUnit;
    for (const Value& v : values_) {
        if (holds && v.kind != ValueKind::Sampler) continue;
        switch (v.kind) {
        case ValueKind::Float: p.sendFloat(v.slot, floats_[v.at]); break;
        case ValueKind::FloatArray: p.sendFloats(v.slot, floats_.data() + v.at, v.count); break;
        case ValueKind::Int: p.sendInt(v.slot, ints_[v.at]); break;
        case ValueKind::IntArray: p.sendInts(v.slot, ints_.data() + v.at, v.count); break;
        case ValueKind::Sampler:
            if (const u32 target = samplerTarget(v.samplerType)) p.bindTextureAt(target, v.slot, ints_[v.at], unit);
            ++unit;
            break;
        }
    }
    QmGLActiveTexture(0);
    changed_ = false;
    sentTo_ = &p;
    sentAt_ = p.sends();
}

void Shader::resolve() {
    for (Value& v : values_) v.slot = program_->slotOfKey(v.key);
    resolved_ = program_->layout();
    changed_ = true;
}

size_t Shader::valueCount(ValueKind kind) const {
    size_t n = 0;
    for (const Value& v : values_) n += v.kind == kind;
    return n;
}

Shader::Value* Shader::find(u32 key, ValueKind kind) {
    // A kind adds its values in the same order at every switch-on: the next one is
    // usually the one after the last found.
    const size_t n = values_.size();
    size_t j = hint_ < n ? hint_ : 0;
    for (size_t i = 0; i < n; ++i) {
        Value& v = values_[j];
        if (++j == n) j = 0;
        if (v.key == key && v.kind == kind) {
            hint_ = j;
            return &v;
        }
    }
    return nullptr;
}

Shader::Value& Shader::value(u32 key, ValueKind kind, size_t words) {
    Value* kept = find(key, kind);
    if (kept && kept->room >= words) return *kept;
    const bool floats = kind == ValueKind::Float || kind == ValueKind::FloatArray;
    const size_t at = floats ? floats_.size() : ints_.size();
    if (floats)
        floats_.resize(at + words);
    else
        ints_.resize(at + words);
    changed_ = true;
    if (kept) {
        // Grown: the words move to the end.
        kept->at = static_cast<u32>(at);
        kept->room = static_cast<u8>(words);
        return *kept;
    }
    Value v{};
    v.key = key;
    v.kind = kind;
    v.room = static_cast<u8>(words);
    v.at = static_cast<u32>(at);
    v.slot = -1;
    if (program_ && resolved_ == program_->layout())
        v.slot = program_->slotOfKey(key);
    else
        resolved_ = 0;   // looked up with the rest at the next Apply
    values_.push_back(v);
    hint_ = 0;
    return values_.back();
}

bool Shader::heldBy(const GLSLProgram* p) const { return p && sentTo_ == p && sentAt_ == p->sends(); }

bool Shader::unchangedSoFar() {
    // Once the program was sent anything since the last Apply, every value goes to it again.
    if (!changed_ && !heldBy(program_)) changed_ = true;
    return !changed_;
}

void Shader::setFloats(u32 key, ValueKind kind, const float* f, size_t n) {
    Value& v = value(key, kind, n);
    float* kept = floats_.data() + v.at;
    if (unchangedSoFar()) {
        // By their bits, as the program compares what it was sent.
        size_t i = 0;
        if (v.count == n)
            while (i < n && std::memcmp(&kept[i], &f[i], sizeof(float)) == 0) ++i;
        changed_ = i != n || v.count != n;
    }
    v.count = static_cast<u8>(n);
    std::memcpy(kept, f, n * sizeof(float));
}

void Shader::addInt(u32 key, int value) {
    if (!program_) return;
    // Stored before: the uniform's type was looked at then.
    Value* kept = find(key, ValueKind::Int);
    if (!kept) kept = find(key, ValueKind::Sampler);
    if (kept && kept->slot >= 0 && resolved_ == program_->layout()) {
        i32& word = ints_[kept->at];
        if (unchangedSoFar()) changed_ = word != value;
        word = value;
        return;
    }
    const i32 at = program_->slotOfKey(key);
    if (at < 0) return;
    changed_ = true;
    const u32 type = program_->uniformAt(at).type;
    if (type == GL_INT) {
        Value& v = this->value(key, ValueKind::Int, 1);
        v.count = 1;
        ints_[v.at] = value;
    } else if (type >= GL_SAMPLER_1D && type <= GL_SAMPLER_2D_SHADOW) {
        Value& v = this->value(key, ValueKind::Sampler, 1);
        v.count = 1;
        v.samplerType = type;
        ints_[v.at] = value;
    }
}

void Shader::AddUniValue(const UniformKey& k, int value) { addInt(k.id(), value); }
void Shader::AddUniValue(const UniformKey& k, float value) { setFloats(k.id(), ValueKind::Float, &value, 1); }
void Shader::AddUniValue(const UniformKey& k, double value) { AddUniValue(k, static_cast<float>(value)); }

void Shader::AddUniValue(const UniformKey& k, const _Dpt3f& v) {
    const float f[3] = {v.x, v.y, v.z};
    setFloats(k.id(), ValueKind::FloatArray, f, 3);
}

void Shader::AddUniValue(const UniformKey& k, const _Dcolorf& v) {
    const float f[3] = {v.r, v.g, v.b};
    setFloats(k.id(), ValueKind::FloatArray, f, 3);
}

void Shader::AddUniValue(const UniformKey& k, const _Dpt3d& v) {
    const float f[3] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    setFloats(k.id(), ValueKind::FloatArray, f, 3);
}

void Shader::AddUniValue(const UniformKey& k, const _Dcolor& v) {
    const float f[3] = {v.r / 255.0f, v.g / 255.0f, v.b / 255.0f};
    setFloats(k.id(), ValueKind::FloatArray, f, 3);
}

void Shader::AddUniValue(const UniformKey& k, _Dplanef v) {
    const float f[4] = {v.a, v.b, v.c, v.d};
    setFloats(k.id(), ValueKind::FloatArray, f, 4);
}

void Shader::AddUniValue(const UniformKey& k, const double* m) {
    float f[16];
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
    setFloats(k.id(), ValueKind::FloatArray, f, 16);
}

void Shader::AddUniValue(const UniformKey& k, const float* m) { setFloats(k.id(), ValueKind::FloatArray, m, 16); }

// By name: the name is interned once and stands for its key from then on. A kind adds its
// values in the same order at every switch-on, so the name is first compared with the one
// of the value looked for next, before any look-up by hash.
UniformKey Shader::keyOf(const std::string& name) const {
    if (hint_ < values_.size()) {
        const u32 next = values_[hint_].key;
        if (UniformKey::nameOf(next) == name) return UniformKey::ofId(next);
    }
    return UniformKey(name);
}

void Shader::AddUniValue(const std::string& n, int v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, float v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, double v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, const _Dpt3f& v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, const _Dcolorf& v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, const _Dpt3d& v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, const _Dcolor& v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, _Dplanef v) { AddUniValue(keyOf(n), v); }
void Shader::AddUniValue(const std::string& n, const double* m) { AddUniValue(keyOf(n), m); }
void Shader::AddUniValue(const std::string& n, const float* m) { AddUniValue(keyOf(n), m); }

void Shader::AddClipPlaneUniValue() {
    if (LgDisplayLevel < 20) return;
    diShdrClipPlaneValues([this](const UniformKey& key, int v, const _Dplanef* plane) {
        if (plane)
            AddUniValue(key, *plane);
        else
            AddUniValue(key, v);
    });
}

}  // namespace PkDi
