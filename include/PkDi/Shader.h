// The base of every shader kind.
#pragma once
#include "disp/api.h"

namespace PkDi {

class DISP_API Shader {
public:
    Shader() = default;
    Shader(const Shader&) = default;
    Shader& operator=(const Shader&) = default;
    virtual ~Shader() = default;
};

}  // namespace PkDi
