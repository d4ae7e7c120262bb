// Shader matrix uniforms kept in step with the display state.
#pragma once
#include "disp/api.h"

DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ProjModelView();
