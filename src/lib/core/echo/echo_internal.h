// Library-wide echo state that tests and the library's own callers read.
#pragma once
#include "disp/types.h"

// Nonzero while diEchoDisable is in force.
i32 diEchoDisabledFlag();
// x low, x high, y low, y high of the last rubber rectangle.
const i32* diEchoLastRect();
