// GLSL programs: stages, attribute locations, the active uniforms by name and their setters.
#include "PkDi/GLSLProgram.h"

#include <epoxy/gl.h>

#include <cstring>
#include <deque>

#include "PkDi/GLSLShader.h"
#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace PkDi {

namespace {
// Wraps a GL program object and keeps a table of its uniforms, so that setters find a location by
// name or interned key without asking GL. Stages are attached first, then prepare() links and
// reads the active uniforms into slots; after use() the setters write to the program. The setters
// end in put methods, which drop a missing uniform and ask fresh() whether the value has to go
// out. Setters by name send each time, while those by key skip a value the slot is known to hold.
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
    // GL names a matrix by columns, then rows: GL_FLOAT_MAT2x3 has 2 columns of 3, so 6 floats.
    // Both orders of a pair take the same count and share a case here; sendMatrix() still has to
    // tell them apart.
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

// Ints one element of an int-typed uniform takes; 0 for any other type.
int intsOf(GLenum type) {
    switch (type) {
    case GL_INT: return 1;
    case GL_INT_VEC2: return 2;
    case GL_INT_VEC3: return 3;
    case GL_INT_VEC4: return 4;
    default: return 0;
    }
}

// The interned uniform names; references stay valid as names are added.
struct KeyNames {
    // A name's id is its index here, so ids run from 0 without gaps and can index a program's
    // keySlots_. The deque matters: push_back leaves references to its elements valid, and
    // nameOf() hands such references out.
    std::deque<std::string> names;
    std::unordered_map<std::string, u32> ids;
    u32 intern(const std::string& name) {
        auto it = ids.find(name);
        if (it != ids.end()) return it->second;
        const u32 id = static_cast<u32>(names.size());
        names.push_back(name);
        ids.emplace(name, id);
        return id;
    }
};
// Built on first use and never destroyed: keys live in static storage of many files.
KeyNames& keyNames() {
    static auto* k = new KeyNames();
    return *k;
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

UniformKey::UniformKey(const char* name) : id_(keyNames().intern(name ? name : "")) {}
UniformKey::UniformKey(const std::string& name) : id_(keyNames().intern(name)) {}
const std::string& UniformKey::name() const { return nameOf(id_); }
const std::string& UniformKey::nameOf(u32 id) { return keyNames().names[id]; }
UniformKey UniformKey::ofId(u32 id) {
    UniformKey k;
    k.id_ = id;
    return k;
}

// Every uniform table a program ever has gets a value of its own.
uint64_t GLSLProgram::nextLayout() {
    // Counting across all programs, not per program, means a remembered layout number cannot match
    // another program's table; 0 is not handed out.
    static uint64_t n = 0;
    return ++n;
}

GLSLProgram::GLSLProgram() : id_(static_cast<i32>(glCreateProgram())) {}

GLSLProgram::~GLSLProgram() {
    // Without a context the program and its stages died with theirs.
    if (!diGLCurrent()) return;
    // Deleting an attached shader only marks it; GL frees it once it is detached, so the detach
    // that follows completes the deletion.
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

// The order matters: attribute locations bound here take effect at the next link, and uniform
// locations exist only after it. GL ignores a bound name that the program does not use.
void GLSLProgram::prepare() {
    if (LgDisplayLevel > 20)
        for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(static_cast<GLuint>(id_), i, kAttributes[i]);
    link();
    addUniforms();
}

void GLSLProgram::link() const {
    glLinkProgram(static_cast<GLuint>(id_));
    // Linking resets every uniform of the program.
    forgetValues();
}

// The slots keep their locations and lose only the record of the value, so the next set by key
// goes out again. sends_ moves too, so a changed count also shows that values were reset.
void GLSLProgram::forgetValues() const {
    for (Slot& s : slots_) s.known = false;
    ++sends_;
}

void GLSLProgram::setSlot(const std::string& name, const LsProgramUniform& u) {
    auto it = names_.find(name);
    if (it != names_.end()) {
        // A known name keeps its slot index, so an index taken earlier still means the same
        // uniform after the table is read again. The value is marked unknown because the location
        // may have changed.
        Slot& s = slots_[static_cast<size_t>(it->second)];
        s.u = u;
        s.known = false;
        return;
    }
    names_.emplace(name, static_cast<i32>(slots_.size()));
    slots_.push_back(Slot{u, false, false, 0, {}});
}

// Cached slots include misses: a key looked up before addUniform() added its name holds -1 and
// would stay missing if the cache were not emptied.
void GLSLProgram::tableChanged() {
    keySlots_.clear();
    layout_ = nextLayout();
}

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
        // Members of uniform blocks and built-in uniforms are active but have no location, so
        // glUniform cannot set them.
        if (loc == -1) continue;
        // GL reports an array once, under the name of its first element such as lights[0], with
        // its length in size. A lookup by the bare name finds it only if addUniform() added that
        // name too.
        setSlot(name, LsProgramUniform{type, loc, size});
        if (isSampler(type)) samplers.emplace_back(loc, size);
    }
    LuMemFree(&name);
    tableChanged();
    if (samplers.empty()) return;
    // glUniform1i writes to the program in use, so this one is made current for the loop and the
    // former one put back. LgDspShdrActiveId is left alone because the program in use ends up the
    // same.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(p);
    // Units are handed out from the top down, one per array element: with 16 units, a plain
    // sampler gets 15 and a following array of two gets 14 and 13. GL rejects a draw in which
    // samplers of different types share a unit, which they would if left at the default 0. When
    // the units run out, the remaining samplers keep their value.
    GLint unit = QmGLMaxFragTextures() - 1;
    for (const auto& [loc, size] : samplers)
        for (GLint k = 0; k < size && unit >= 0; ++k) glUniform1i(loc + k, unit--);
    glUseProgram(static_cast<GLuint>(previous));
}

// Nothing changes when the linked program has no such uniform. The type and size are the caller's
// word and decide how many values putInts() and putFloats() read, so they have to match the
// shader.
void GLSLProgram::addUniform(const std::string& name, u32 type, i32 size) {
    const GLint loc = glGetUniformLocation(static_cast<GLuint>(id_), name.c_str());
    if (loc == -1) return;
    setSlot(name, LsProgramUniform{type, loc, size});
    tableChanged();
}

void GLSLProgram::use() const {
    glUseProgram(static_cast<GLuint>(id_));
    // fresh() records a value only for the program named here, so switching programs has to go
    // through this method or put the former program back, as addUniforms() does.
    LgDspShdrActiveId = static_cast<u32>(id_);
}

LsProgramUniform GLSLProgram::uniform(const std::string& name) const {
    const i32 at = slot(name);
    // Location 0 can be a real one, so an unknown name is told by its type 0.
    return at < 0 ? LsProgramUniform{0, 0, 0} : slots_[static_cast<size_t>(at)].u;
}

i32 GLSLProgram::slot(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? -1 : it->second;
}

// A cache entry is -2 until looked up, then the slot, or -1 for a name the program lacks, so a
// miss is searched only once too. For key 7 on an empty cache, eight entries are made and only the
// last is filled.
i32 GLSLProgram::slotOfKey(u32 keyId) {
    const size_t k = keyId;
    if (k >= keySlots_.size()) keySlots_.resize(k + 1, -2);
    i32& at = keySlots_[k];
    if (at == -2) at = slot(keyNames().names[k]);
    return at;
}

// Returns whether the caller must send, and records the value as already sent, so a true result
// has to be followed by the glUniform call.
bool GLSLProgram::fresh(Slot& s, bool floats, const void* v, size_t words, Send how) {
    // Word by word: the values are a few words long, too short for a library compare or copy.
    const auto* src = static_cast<const unsigned char*>(v);
    auto word = [src](size_t i) {
        u32 w;
        std::memcpy(&w, src + i * sizeof(u32), sizeof(u32));
        return w;
    };
    // Up to 16 words are kept, enough for one 4x4 matrix. Longer values give n = 0, which rules
    // out both the compare and the record, so they go out each time: an array of five vec4 is 20
    // words.
    const size_t n = words <= 16 ? words : 0;
    // The compare is on bits: 0.0 and -0.0 count as different, and NaNs with equal bits as the
    // same. The floats flag is needed because int 0 and float 0.0 have the same bits.
    if (how == Send::Changed && n && s.known && s.floats == floats && s.words == n) {
        size_t i = 0;
        while (i < n && s.bits[i] == word(i)) ++i;
        if (i == n) return false;
    }
    ++sends_;
    // glUniform* writes to the program in use: only a value that reached this one is kept.
    s.known = n && LgDspShdrActiveId == static_cast<u32>(id_);
    if (s.known) {
        s.floats = floats;
        s.words = static_cast<uint16_t>(n);
        for (size_t i = 0; i < n; ++i) s.bits[i] = word(i);
    }
    return true;
}

void GLSLProgram::putInt(i32 at, int v, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    if (fresh(s, false, &v, 1, how)) glUniform1i(s.u.location, v);
}

void GLSLProgram::putFloat(i32 at, float v, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    if (fresh(s, true, &v, 1, how)) glUniform1f(s.u.location, v);
}

void GLSLProgram::putVec(i32 at, const float* v, int n, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    // Any n but 3 is sent as a vec4, so v must then hold four floats.
    if (!fresh(s, true, v, static_cast<size_t>(n), how)) return;
    if (n == 3)
        glUniform3fv(s.u.location, 1, v);
    else
        glUniform4fv(s.u.location, 1, v);
}

void GLSLProgram::putMatrix4(i32 at, const float* m, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    if (fresh(s, true, m, 16, how)) glUniformMatrix4fv(s.u.location, 1, GL_FALSE, m);
}

void GLSLProgram::putInts(i32 at, const i32* v, size_t count, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    const LsProgramUniform& u = s.u;
    const int n = intsOf(u.type);
    if (n == 0) throw LU::LuException("Unknown uniform type", kSource, 335);
    const size_t words = static_cast<size_t>(n) * static_cast<size_t>(u.size);
    // Too few values send nothing and raise no error; surplus ones are ignored. An ivec2 array of
    // 3 takes 6 ints, so 5 are dropped and of 8 the first 6 are sent.
    if (count < words || !fresh(s, false, v, words, how)) return;
    switch (n) {
    case 1: glUniform1iv(u.location, u.size, v); break;
    case 2: glUniform2iv(u.location, u.size, v); break;
    case 3: glUniform3iv(u.location, u.size, v); break;
    default: glUniform4iv(u.location, u.size, v); break;
    }
}

void GLSLProgram::putFloats(i32 at, const float* v, size_t count, Send how) {
    if (at < 0) return;
    Slot& s = slots_[static_cast<size_t>(at)];
    const LsProgramUniform& u = s.u;
    bool matrix = false;
    const int n = floatsOf(u.type, &matrix);
    if (n == 0) throw LU::LuException("Unknown uniform type", kSource, 431);
    // A matrix uniform takes one matrix whatever its array size.
    const size_t words = matrix ? static_cast<size_t>(n) : static_cast<size_t>(n) * static_cast<size_t>(u.size);
    if (count < words || !fresh(s, true, v, words, how)) return;
    if (matrix) {
        sendMatrix(u.type, u.location, v);
        return;
    }
    switch (n) {
    case 1: glUniform1fv(u.location, u.size, v); break;
    case 2: glUniform2fv(u.location, u.size, v); break;
    case 3: glUniform3fv(u.location, u.size, v); break;
    default: glUniform4fv(u.location, u.size, v); break;
    }
}

// The texture is bound even when the program has no such sampler, and the unit stays active on
// return. False is given only for a unit out of range, before a texture is bound.
bool GLSLProgram::bindTexture(u32 target, i32 at, i32 texture, i32 unit, Send how) {
    if (unit < 0 || unit >= QmGLMaxFragTextures()) return false;
    QmGLActiveTexture(unit);
    glBindTexture(target, static_cast<GLuint>(texture));
    putInt(at, unit, how);
    return true;
}

bool GLSLProgram::setTexture1D(const std::string& n, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_1D, slot(n), t, u, Send::Always);
}
bool GLSLProgram::setTexture2D(const std::string& n, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_2D, slot(n), t, u, Send::Always);
}
bool GLSLProgram::setTexture3D(const std::string& n, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_3D, slot(n), t, u, Send::Always);
}
bool GLSLProgram::setTextureCube(const std::string& n, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_CUBE_MAP, slot(n), t, u, Send::Always);
}
bool GLSLProgram::setTexture2D(const UniformKey& k, i32 t, i32 u) {
    return bindTexture(GL_TEXTURE_2D, slot(k), t, u, Send::Changed);
}
bool GLSLProgram::bindTextureAt(u32 target, i32 at, i32 t, i32 u) { return bindTexture(target, at, t, u, Send::Changed); }

void GLSLProgram::sendInt(i32 at, int v) { putInt(at, v, Send::Changed); }
void GLSLProgram::sendFloat(i32 at, float v) { putFloat(at, v, Send::Changed); }
void GLSLProgram::sendInts(i32 at, const i32* v, size_t n) { putInts(at, v, n, Send::Changed); }
void GLSLProgram::sendFloats(i32 at, const float* v, size_t n) { putFloats(at, v, n, Send::Changed); }

namespace {
_Dpt3f toFloats(const _Dpt3d& v) { return _Dpt3f{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }
// Maps 0 to 255 onto 0 to 1: 51 gives 0.2.
_Dcolorf toFloats(const _Dcolor& v) { return _Dcolorf{v.r / 255.0f, v.g / 255.0f, v.b / 255.0f}; }
}  // namespace

// By name the value always goes out (and is kept); by key only where it changed.
#define DISP_SETTERS(Where, at, how)                                                                        \
    void GLSLProgram::setUniform(Where, int v) { putInt(at, v, how); }                                       \
    void GLSLProgram::setUniform(Where, float v) { putFloat(at, v, how); }                                   \
    void GLSLProgram::setUniform(Where, double v) { putFloat(at, static_cast<float>(v), how); }              \
    void GLSLProgram::setUniform(Where, const _Dpt3f& v) {                                                   \
        const float f[3] = {v.x, v.y, v.z};                                                                  \
        putVec(at, f, 3, how);                                                                               \
    }                                                                                                        \
    void GLSLProgram::setUniform(Where, const _Dcolorf& v) {                                                 \
        const float f[3] = {v.r, v.g, v.b};                                                                  \
        putVec(at, f, 3, how);                                                                               \
    }                                                                                                        \
    void GLSLProgram::setUniform(Where, const _Dpt3d& v) { setUniform(name, toFloats(v)); }                  \
    void GLSLProgram::setUniform(Where, const _Dcolor& v) { setUniform(name, toFloats(v)); }                 \
    void GLSLProgram::setUniform(Where, _Dplanef v) {                                                        \
        const float f[4] = {v.a, v.b, v.c, v.d};                                                             \
        putVec(at, f, 4, how);                                                                               \
    }                                                                                                        \
    void GLSLProgram::setUniform(Where, const float* m) { putMatrix4(at, m, how); }

// Each expansion has to call its parameter "name", because the _Dpt3d and _Dcolor bodies convert
// the value and call the float overload with that identifier, which also keeps the same Send mode.
DISP_SETTERS(const std::string& name, slot(name), Send::Always)
DISP_SETTERS(const UniformKey& name, slot(name), Send::Changed)

#undef DISP_SETTERS

void GLSLProgram::setUniform(const std::string& name, const std::vector<int>& v) {
    putInts(slot(name), v.data(), v.size(), Send::Always);
}

void GLSLProgram::setUniform(const std::string& name, const std::vector<float>& v) {
    putFloats(slot(name), v.data(), v.size(), Send::Always);
}

}  // namespace PkDi
