// Echo graphics.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Copies rec into the echo attribute record; 0.
DISP_API i32 diEchoSetAttrib(const DwireAt* rec);
// Empties the three echo slots; 0.
DISP_API i32 diEchoInitList();
