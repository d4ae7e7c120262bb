// Making and filling GL buffers, checked once at creation.
#include "vbo/vbo_gl.h"

#include <epoxy/gl.h>

#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "gl/context/gl_ready.h"

namespace {
int gFailNext = 0;

void journalFailure() {
    if (PkDi::Module::started()) PkDi::Module::log().error("%s", "vbo upload : the buffer could not be made");
}

// Stores the data in the bound buffer b; true when its store holds all of it.
bool store(unsigned target, size_t bytes, const void* data, GLuint b) {
    glBindBuffer(target, b);
    const bool refused = gFailNext > 0 && gFailNext-- > 0;
    glBufferData(target, static_cast<GLsizeiptr>(refused ? 0 : bytes), refused ? nullptr : data, GL_STATIC_DRAW);
    // A driver out of memory leaves the store short; pending errors of others stay.
    GLint size = -1;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
    glBindBuffer(target, 0);
    return glIsBuffer(b) && size >= 0 && static_cast<size_t>(size) == bytes;
}
}  // namespace

void diVBOUploadFailNext(int n) { gFailNext = n; }

bool diVBOUpload(unsigned target, size_t bytes, const void* data, unsigned* name) {
    *name = 0;
    GLuint b = 0;
    glGenBuffers(1, &b);
    if (!b || !store(target, bytes, data, b)) {
        if (b) glDeleteBuffers(1, &b);
        journalFailure();
        return false;
    }
    *name = b;
    return true;
}

bool diVBOGenNames(int n, unsigned* names) {
    if (n <= 0) return true;
    for (int i = 0; i < n; ++i) names[i] = 0;
    glGenBuffers(n, names);
    for (int i = 0; i < n; ++i)
        if (!names[i]) {
            glDeleteBuffers(n, names);
            for (int k = 0; k < n; ++k) names[k] = 0;
            journalFailure();
            return false;
        }
    return true;
}

bool diVBOFill(unsigned target, size_t bytes, const void* data, unsigned name) {
    if (name && store(target, bytes, data, name)) return true;
    journalFailure();
    return false;
}

void diVBODeleteBuffer(unsigned* name) {
    if (*name) diVBODeleteNames(1, name);
    *name = 0;
}

void diVBODeleteNames(int n, const unsigned* names) {
    if (n > 0 && diGLCurrent()) glDeleteBuffers(n, names);
}
