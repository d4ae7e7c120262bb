// Library-wide echo state that tests and the library's own callers read.
#pragma once
#include "disp/types.h"

// x low, x high, y low, y high of the last rubber rectangle.
const i32* diEchoLastRect();
