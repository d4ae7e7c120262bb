// Shaders: what the OpenGL layer switches and sets.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diShaderOff();
DISP_API void diShdrSetColor(_Dcolor color);
DISP_API void diShdrSetAt_Face();
