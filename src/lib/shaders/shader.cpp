// The shader base class: program build or reuse, stored uniform values and their upload.
#include "PkDi/Shader.h"

#include <epoxy/gl.h>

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

// In place: a value sent at every switch-on reuses its storage.
void assign16(std::vector<float>& v, const double* m) {
    v.resize(16);
    for (int i = 0; i < 16; ++i) v[static_cast<size_t>(i)] = static_cast<float>(m[i]);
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
    program_->use();
    DspShdrActive = program_;
    for (const auto& [name, v] : floats_) program_->setUniform(name, v);
    for (const auto& [name, v] : floatArrays_) program_->setUniform(name, v);
    for (const auto& [name, v] : ints_) program_->setUniform(name, v);
    for (const auto& [name, v] : intArrays_) program_->setUniform(name, v);
    i32 unit = kFirstSamplerUnit;
    for (const auto& [name, s] : samplers_) {
        const i32 tex = static_cast<i32>(s.texture);
        switch (s.type) {
        case GL_SAMPLER_1D: case GL_SAMPLER_1D_SHADOW: program_->setTexture1D(name, tex, unit); break;
        case GL_SAMPLER_2D: case GL_SAMPLER_2D_SHADOW: program_->setTexture2D(name, tex, unit); break;
        case GL_SAMPLER_3D: program_->setTexture3D(name, tex, unit); break;
        case GL_SAMPLER_CUBE: program_->setTextureCube(name, tex, unit); break;
        default: break;
        }
        ++unit;
    }
    QmGLActiveTexture(0);
}

void Shader::AddUniValue(const std::string& name, int value) {
    if (!program_) return;
    const u32 type = program_->uniform(name).type;
    if (type == GL_INT)
        ints_[name] = value;
    else if (type >= GL_SAMPLER_1D && type <= GL_SAMPLER_2D_SHADOW)
        samplers_[name] = Sampler{type, static_cast<u32>(value)};
}

void Shader::AddUniValue(const std::string& name, float value) { floats_[name] = value; }
void Shader::AddUniValue(const std::string& name, double value) { floats_[name] = static_cast<float>(value); }

void Shader::AddUniValue(const std::string& name, const _Dpt3f& v) { floatArrays_[name] = {v.x, v.y, v.z}; }
void Shader::AddUniValue(const std::string& name, const _Dcolorf& v) { floatArrays_[name] = {v.r, v.g, v.b}; }

void Shader::AddUniValue(const std::string& name, const _Dpt3d& v) {
    floatArrays_[name] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

void Shader::AddUniValue(const std::string& name, const _Dcolor& v) {
    floatArrays_[name] = {v.r / 255.0f, v.g / 255.0f, v.b / 255.0f};
}

void Shader::AddUniValue(const std::string& name, _Dplanef v) { floatArrays_[name] = {v.a, v.b, v.c, v.d}; }
void Shader::AddUniValue(const std::string& name, const double* m) { assign16(floatArrays_[name], m); }
void Shader::AddUniValue(const std::string& name, const float* m) { floatArrays_[name].assign(m, m + 16); }

void Shader::AddClipPlaneUniValue() {
    if (LgDisplayLevel < 20) return;
    diShdrClipPlaneValues([this](const std::string& name, int v, const _Dplanef* plane) {
        if (plane)
            AddUniValue(name, *plane);
        else
            AddUniValue(name, v);
    });
}

}  // namespace PkDi
