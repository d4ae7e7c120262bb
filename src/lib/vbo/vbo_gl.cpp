// Making and filling GL buffers, checked once at creation.
#include "vbo/vbo_gl.h"

#include <epoxy/gl.h>

#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"

namespace {
int gFailNext = 0;
}  // namespace

void diVBOUploadFailNext(int n) { gFailNext = n; }

bool diVBOUpload(unsigned target, size_t bytes, const void* data, unsigned* name) {
    *name = 0;
    GLuint b = 0;
    glGenBuffers(1, &b);
    bool ok = b != 0;
    if (ok) {
        glBindBuffer(target, b);
        const bool refused = gFailNext > 0 && gFailNext-- > 0;
        glBufferData(target, static_cast<GLsizeiptr>(refused ? 0 : bytes), refused ? nullptr : data, GL_STATIC_DRAW);
        // A driver out of memory leaves the store short; pending errors of others stay.
        GLint size = -1;
        glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
        glBindBuffer(target, 0);
        ok = glIsBuffer(b) && size >= 0 && static_cast<size_t>(size) == bytes;
    }
    if (!ok) {
        if (b) glDeleteBuffers(1, &b);
        if (PkDi::Module::started()) PkDi::Module::log().error("%s", "vbo upload : the buffer could not be made");
        return false;
    }
    *name = b;
    return true;
}

void diVBODeleteBuffer(unsigned* name) {
    if (*name) glDeleteBuffers(1, name);
    *name = 0;
}
