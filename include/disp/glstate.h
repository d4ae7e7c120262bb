// GL state presets.
#pragma once
#include "disp/api.h"

// Bracket every frame: the GL state a frame starts from and leaves.
DISP_API void diEnterDraw();
DISP_API void diLeaveDraw();
#include "disp/types.h"

DISP_API i32 glFontPushProjection(i32 world, double depth);
DISP_API i32 glFontPopProjection();

#include "disp/types.h"
DISP_API i32 diZbufferSet(i32 mode);
DISP_API i32 diPixelOpBegin(i32 noDither);
DISP_API i32 diPixelOpEnd();
DISP_API i32 ddSetPixelMapping(i32 push, i32 flip);
