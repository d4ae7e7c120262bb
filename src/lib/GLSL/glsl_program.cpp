#include "PkDi/GLSLProgram.h"

#include <epoxy/gl.h>

#include "disp/shaders.h"

namespace PkDi {

void GLSLProgram::use() {
    glUseProgram(id_);
    LgDspShdrActiveId = id_;
    DspShdrActive = this;
}

}  // namespace PkDi
