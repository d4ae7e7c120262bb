// Uniform setters of the current shader.
#include "disp/shaders.h"

u32 LgDspShdrActiveId = 0;
PkDi::GLSLProgram* DspShdrActive = nullptr;

// No shader kind sends face uniforms yet, so there is nothing to set.
i32 diShdrSetAt_Face() { return 0; }
