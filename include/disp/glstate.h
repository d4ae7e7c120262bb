// GL state presets of the passes.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 glFontPushProjection(i32 world, double depth);
DISP_API i32 glFontPopProjection();
