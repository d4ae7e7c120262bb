// Echo graphics.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The rubber rectangle between two device corners (float pairs), with its own attributes.
DISP_API i32 diRect(const float* c1, const float* c2);
DISP_API i32 diRectSetAttrib(const DwireAt* rec);
DISP_API i32 diRectGetAttrib(DwireAt* out);
// Copies rec into the echo attribute record; 0.
DISP_API i32 diEchoSetAttrib(const DwireAt* rec);
// Empties the three echo slots; 0.
DISP_API i32 diEchoInitList();
