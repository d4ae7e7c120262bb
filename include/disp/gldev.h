// OpenGL device set-up entries of the screen.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diGLDevLoadViewMatrix();
DISP_API i32 diDevNoop();
DISP_API i32 diGLDevReloadViewMatrix();
DISP_API i32 diGLDevPopMatrices();
DISP_API i32 diGLDevViewSetup();
