// The line-stipple table behind the screen's wire-attribute entry.
#pragma once
#include <cstdint>

#include "disp/types.h"

// Repeat factor and pattern of line style i (0 to 15).
i32 dspStippleFactor(int i);
uint16_t dspStipplePattern(int i);
