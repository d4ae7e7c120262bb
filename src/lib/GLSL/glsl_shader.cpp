// One GLSL stage read from its file (or given as text) and compiled.
#include "PkDi/GLSLShader.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstring>

#include "PkDi/ModuleLog.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"

namespace PkDi {

namespace {
constexpr const char* kSource = "src/lib/GLSL/glSlShader";
const char* const kSuffix[5] = {".vert", ".frag", ".geom", ".tessc", ".tesse"};
const GLenum kGLType[5] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_GEOMETRY_SHADER, GL_TESS_CONTROL_SHADER,
                           GL_TESS_EVALUATION_SHADER};
// Far more than any stage's source.
constexpr uint64_t kMaxSource = uint64_t(4) << 20;
}  // namespace

GLSLShader::GLSLShader(const std::string& path, int stage) {
    const bool named = path.find(".glsl") != std::string::npos;
    if (!named && (stage < 0 || stage > 4)) throw LU::LuException("Unknown shader type", kSource, 43);
    const std::string file = named ? path : path + kSuffix[stage];
    std::string text;
    if (LuFileReadAll(file.c_str(), kMaxSource, &text) != 0) {
        // A missing stage file is normal; a FIFO, a device or a huge file in its place is not.
        if (errno != ENOENT && errno != ENOTDIR) {
            char buf[ModuleLog::kBufSize];
            debugPrint(buf, "shader source %.1024s not read: %s", file.c_str(), std::strerror(errno));
        }
        return;
    }
    compile(text, stage);
}

GLSLShader::GLSLShader(Text text, int stage) { compile(text.source, stage); }

GLSLShader::~GLSLShader() {
    if (id_ != kNone && diGLCurrent()) glDeleteShader(id_);
}

void GLSLShader::compile(const std::string& source, int stage) {
    if (stage < 0 || stage > 4) throw LU::LuException("Unknown shader type", kSource, 96);
    const GLuint id = glCreateShader(kGLType[stage]);
    if (id == 0) return;  // a stage this GL lacks
    id_ = id;
    const char* s = source.c_str();
    glShaderSource(id_, 1, &s, nullptr);
    glCompileShader(id_);
}

}  // namespace PkDi
