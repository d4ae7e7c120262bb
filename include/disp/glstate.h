// GL state presets.
#pragma once
#include "disp/api.h"

// Bracket every frame: the GL state a frame starts from and leaves.
DISP_API void diEnterDraw();
DISP_API void diLeaveDraw();
#include "disp/types.h"

DISP_API i32 glFontPushProjection(i32 world, double depth);
DISP_API i32 glFontPopProjection();
