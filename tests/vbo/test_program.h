// GL programs of a test's own, for the vertex-buffer GL tests that check what reaches the
// attribute locations.
#pragma once
#include <epoxy/gl.h>

#include <initializer_list>
#include <utility>

namespace vbotest {

// Links the two stages with the given attribute locations; 0 when compiling or linking fails.
inline GLuint testProgram(const char* vertex, const char* fragment,
                          std::initializer_list<std::pair<GLuint, const char*>> attribs) {
    auto stage = [](GLenum kind, const char* text) {
        GLuint sh = glCreateShader(kind);
        glShaderSource(sh, 1, &text, nullptr);
        glCompileShader(sh);
        return sh;
    };
    const GLuint vs = stage(GL_VERTEX_SHADER, vertex);
    const GLuint fs = stage(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    for (const auto& [location, name] : attribs) glBindAttribLocation(p, location, name);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace vbotest
