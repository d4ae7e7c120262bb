// Uniform setters of the current shader.
#include "disp/shaders.h"

u32 LgDspShdrActiveId = 0;
PkDi::GLSLProgram* DspShdrActive = nullptr;

// Not built yet: the face uniforms of the shader kinds; nothing is set.
i32 diShdrSetAt_Face() { return 0; }
