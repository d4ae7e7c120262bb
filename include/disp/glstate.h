// GL state presets.
#pragma once
#include "disp/api.h"

// Bracket every frame: the GL state a frame starts from and leaves.
DISP_API void diEnterDraw();
DISP_API void diLeaveDraw();
