// One compiled stage of a GLSL program.
#pragma once
#include <string>

#include "disp/api.h"
#include "disp/types.h"

namespace PkDi {

class DISP_API GLSLShader {
public:
    // The id of a stage without a GL shader object.
    static constexpr u32 kNone = 0xFFFFFFFFu;
    // Stage numbers: 0 vertex, 1 fragment, 2 geometry, 3 tessellation control, 4 tessellation
    // evaluation (LeGLGLShaderType).
    //
    // Reads the file and compiles it. A path holding ".glsl" names the file as it stands;
    // any other path gets the stage's suffix (".vert", ".frag", ".geom", ".tessc", ".tesse").
    // A missing file leaves the stage without a GL shader, and so does anything in its place
    // that is no regular file (a FIFO, a device) or a file above 4 MiB. A stage above 4 throws
    // LU::LuException "Unknown shader type" before any file is read.
    GLSLShader(const std::string& path, int stage);
    // Compiles source text held in memory (the generated light function).
    struct Text {
        const std::string& source;
    };
    GLSLShader(Text text, int stage);
    ~GLSLShader();
    GLSLShader(const GLSLShader&) = delete;
    GLSLShader& operator=(const GLSLShader&) = delete;

    u32 id() const { return id_; }

private:
    void compile(const std::string& source, int stage);
    u32 id_ = kNone;
};

}  // namespace PkDi
