#include "PkDi/GLSLProgram.h"

#include <epoxy/gl.h>

#include "disp/shaders.h"

namespace PkDi {

// Not built yet: compiling and linking programs; use() switches to one that exists.
void GLSLProgram::use() {
    glUseProgram(id_);
    LgDspShdrActiveId = id_;
    DspShdrActive = this;
}

}  // namespace PkDi
