// Shaders and the scene graph.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diShdrOff();
// Renders the scene graph from the node with that id (0: the root).
DISP_API i32 diRenderNode(i32 node);
