// The render-texture echo state read by the drawing.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// 1 while the render-texture echo draws.
DISP_API i32 diRTEchoActive();
