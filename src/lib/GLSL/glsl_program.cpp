// GLSL programs: stages, attribute locations, the active uniforms by name and their setters.
#include "PkDi/GLSLProgram.h"

#include <epoxy/gl.h>

#include "PkDi/GLSLShader.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace PkDi {

namespace {
constexpr const char* kSource = "src/lib/GLSL/glslProgram";
const char* const kAttributes[5] = {"qmaPosition", "qmaNormal", "qmaTexCoord", "qmaCurvature", "qmaThickness"};

bool isSampler(GLenum type) {
    switch (type) {
    case GL_SAMPLER_1D: case GL_SAMPLER_2D: case GL_SAMPLER_3D: case GL_SAMPLER_CUBE:
    case GL_SAMPLER_1D_SHADOW: case GL_SAMPLER_2D_SHADOW: case GL_SAMPLER_2D_RECT: case GL_SAMPLER_2D_RECT_SHADOW:
    case GL_SAMPLER_1D_ARRAY: case GL_SAMPLER_2D_ARRAY: case GL_SAMPLER_BUFFER: case GL_SAMPLER_CUBE_SHADOW:
    case GL_INT_SAMPLER_2D: case GL_UNSIGNED_INT_SAMPLER_2D: case GL_SAMPLER_2D_MULTISAMPLE:
        return true;
    default:
        return false;
    }
}

// Floats one element of a float-typed uniform takes, and whether it is a matrix.
int floatsOf(GLenum type, bool* matrix) {
    *matrix = true;
    switch (type) {
    case GL_FLOAT_MAT2: return 4;
    case GL_FLOAT_MAT3: return 9;
    case GL_FLOAT_MAT4: return 16;
    case GL_FLOAT_MAT2x3: case GL_FLOAT_MAT3x2: return 6;
    case GL_FLOAT_MAT2x4: case GL_FLOAT_MAT4x2: return 8;
    case GL_FLOAT_MAT3x4: case GL_FLOAT_MAT4x3: return 12;
    default: break;
    }
    *matrix = false;
    switch (type) {
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 0;
    }
}

void sendMatrix(GLenum type, GLint loc, const float* v) {
    switch (type) {
    case GL_FLOAT_MAT2: glUniformMatrix2fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT2x3: glUniformMatrix2x3fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT2x4: glUniformMatrix2x4fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT3x2: glUniformMatrix3x2fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT3x4: glUniformMatrix3x4fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT4x2: glUniformMatrix4x2fv(loc, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT4x3: glUniformMatrix4x3fv(loc, 1, GL_FALSE, v); break;
    default: break;
    }
}
}  // namespace

GLSLProgram::GLSLProgram() : id_(static_cast<i32>(glCreateProgram())) {}

GLSLProgram::~GLSLProgram() {
    // Without a context the program and its stages died with theirs.
    if (!diGLCurrent()) return;
    for (u32 s : shaders_) {
        glDeleteShader(s);
        glDetachShader(static_cast<GLuint>(id_), s);
    }
    if (id_ > 0) glDeleteProgram(static_cast<GLuint>(id_));
}

bool GLSLProgram::addShader(const GLSLShader& shader) {
    if (shader.id() == GLSLShader::kNone) return true;  // nothing to attach (missing file)
    shaders_.push_back(shader.id());
    glAttachShader(static_cast<GLuint>(id_), shader.id());
    return true;
}

void GLSLProgram::prepare() {
    if (LgDisplayLevel > 20)
        for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(static_cast<GLuint>(id_), i, kAttributes[i]);
    link();
    addUniforms();
}

void GLSLProgram::link() const { glLinkProgram(static_cast<GLuint>(id_)); }

bool GLSLProgram::linked() const {
    GLint ok = 0;
    if (id_ > 0) glGetProgramiv(static_cast<GLuint>(id_), GL_LINK_STATUS, &ok);
    return ok != 0;
}

void GLSLProgram::addUniforms() {
    const GLuint p = static_cast<GLuint>(id_);
    GLint count = 0;
    glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
    if (count <= 0) return;
    GLint maxLen = 0;
    glGetProgramiv(p, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLen);
    char* name = nullptr;
    if (LuMemAlloc(static_cast<size_t>(maxLen > 0 ? maxLen : 1), &name) != 0)
        throw LU::LuException("", kSource, 101);
    std::vector<std::pair<GLint, GLint>> samplers;  // location, size
    for (GLint i = 0; i < count; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p, static_cast<GLuint>(i), maxLen, &len, &size, &type, name);
        const GLint loc = glGetUniformLocation(p, name);
        if (loc == -1) continue;
        uniforms_[name] = LsProgramUniform{type, loc, size};
        if (isSampler(type)) samplers.emplace_back(loc, size);
    }
    LuMemFree(&name);
    if (samplers.empty()) return;
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(p);
    GLint unit = QmGLMaxFragTextures() - 1;
    for (const auto& [loc, size] : samplers)
        for (GLint k = 0; k < size && unit >= 0; ++k) glUniform1i(loc + k, unit--);
    glUseProgram(static_cast<GLuint>(previous));
}

void GLSLProgram::addUniform(const std::string& name, u32 type, i32 size) {
    const GLint loc = glGetUniformLocation(static_cast<GLuint>(id_), name.c_str());
    if (loc != -1) uniforms_[name] = LsProgramUniform{type, loc, size};
}

void GLSLProgram::use() const {
    glUseProgram(static_cast<GLuint>(id_));
    LgDspShdrActiveId = static_cast<u32>(id_);
}

LsProgramUniform GLSLProgram::uniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? LsProgramUniform{0, 0, 0} : it->second;
}

bool GLSLProgram::bindTexture(u32 target, const std::string& name, i32 texture, i32 unit) {
    if (unit < 0 || unit >= QmGLMaxFragTextures()) return false;
    QmGLActiveTexture(unit);
    glBindTexture(target, static_cast<GLuint>(texture));
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) glUniform1i(it->second.location, unit);
    return true;
}

bool GLSLProgram::setTexture1D(const std::string& n, i32 t, i32 u) { return bindTexture(GL_TEXTURE_1D, n, t, u); }
bool GLSLProgram::setTexture2D(const std::string& n, i32 t, i32 u) { return bindTexture(GL_TEXTURE_2D, n, t, u); }
bool GLSLProgram::setTexture3D(const std::string& n, i32 t, i32 u) { return bindTexture(GL_TEXTURE_3D, n, t, u); }
bool GLSLProgram::setTextureCube(const std::string& n, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_CUBE_MAP, n, t, u);
}

#define DISP_WITH_UNIFORM(name)          \
    auto it_ = uniforms_.find(name);     \
    if (it_ == uniforms_.end()) return;  \
    const GLint loc = it_->second.location

void GLSLProgram::setUniform(const std::string& name, int value) {
    DISP_WITH_UNIFORM(name);
    glUniform1i(loc, value);
}

void GLSLProgram::setUniform(const std::string& name, float value) {
    DISP_WITH_UNIFORM(name);
    glUniform1f(loc, value);
}

void GLSLProgram::setUniform(const std::string& name, double value) { setUniform(name, static_cast<float>(value)); }

void GLSLProgram::setUniform(const std::string& name, const _Dpt3f& v) {
    DISP_WITH_UNIFORM(name);
    const float f[3] = {v.x, v.y, v.z};
    glUniform3fv(loc, 1, f);
}

void GLSLProgram::setUniform(const std::string& name, const _Dcolorf& v) {
    DISP_WITH_UNIFORM(name);
    const float f[3] = {v.r, v.g, v.b};
    glUniform3fv(loc, 1, f);
}

void GLSLProgram::setUniform(const std::string& name, const _Dpt3d& v) {
    setUniform(name, _Dpt3f{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});
}

void GLSLProgram::setUniform(const std::string& name, const _Dcolor& v) {
    setUniform(name, _Dcolorf{v.r / 255.0f, v.g / 255.0f, v.b / 255.0f});
}

void GLSLProgram::setUniform(const std::string& name, _Dplanef v) {
    DISP_WITH_UNIFORM(name);
    const float f[4] = {v.a, v.b, v.c, v.d};
    glUniform4fv(loc, 1, f);
}

void GLSLProgram::setUniform(const std::string& name, const float* m) {
    DISP_WITH_UNIFORM(name);
    glUniformMatrix4fv(loc, 1, GL_FALSE, m);
}

void GLSLProgram::setUniform(const std::string& name, const std::vector<int>& v) {
    DISP_WITH_UNIFORM(name);
    const LsProgramUniform& u = it_->second;
    int n = 0;
    switch (u.type) {
    case GL_INT: n = 1; break;
    case GL_INT_VEC2: n = 2; break;
    case GL_INT_VEC3: n = 3; break;
    case GL_INT_VEC4: n = 4; break;
    default: throw LU::LuException("Unknown uniform type", kSource, 335);
    }
    if (v.size() < static_cast<size_t>(n) * static_cast<size_t>(u.size)) return;
    switch (n) {
    case 1: glUniform1iv(loc, u.size, v.data()); break;
    case 2: glUniform2iv(loc, u.size, v.data()); break;
    case 3: glUniform3iv(loc, u.size, v.data()); break;
    default: glUniform4iv(loc, u.size, v.data()); break;
    }
}

void GLSLProgram::setUniform(const std::string& name, const std::vector<float>& v) {
    DISP_WITH_UNIFORM(name);
    const LsProgramUniform& u = it_->second;
    bool matrix = false;
    const int n = floatsOf(u.type, &matrix);
    if (n == 0) throw LU::LuException("Unknown uniform type", kSource, 431);
    // A matrix uniform takes one matrix whatever its array size.
    const size_t want = matrix ? static_cast<size_t>(n) : static_cast<size_t>(n) * static_cast<size_t>(u.size);
    if (v.size() < want) return;
    if (matrix) {
        sendMatrix(u.type, loc, v.data());
        return;
    }
    switch (n) {
    case 1: glUniform1fv(loc, u.size, v.data()); break;
    case 2: glUniform2fv(loc, u.size, v.data()); break;
    case 3: glUniform3fv(loc, u.size, v.data()); break;
    default: glUniform4fv(loc, u.size, v.data()); break;
    }
}

#undef DISP_WITH_UNIFORM

}  // namespace PkDi
