// A linked GLSL program.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class DISP_API GLSLProgram {
public:
    explicit GLSLProgram(u32 id = 0) : id_(id) {}
    // Makes the program current and records it as the program in use.
    void use();
    u32 id() const { return id_; }

private:
    u32 id_;
};

}  // namespace PkDi
