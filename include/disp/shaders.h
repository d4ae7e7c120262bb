// Shaders and the scene graph: what the display core and the OpenGL layer switch and set.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diShdrSetActMat();
DISP_API void diShdrSetMat_ModelView();
DISP_API void diShdrSetMat_ProjModelView();
DISP_API void diShaderOff();
DISP_API void diShdrSetColor(_Dcolor color);
DISP_API void diShdrSetAt_Face();
DISP_API void diShdrOff();
// Renders the scene graph from the node with that id (0: the root).
DISP_API i32 diRenderNode(i32 node);
