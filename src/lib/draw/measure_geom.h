// Geometry of the measure labels and constraint symbols.
#pragma once
#include "disp/types.h"

// Where the segment from p to the centre of the box (corner x, y, size w x h) leaves the box:
// the crossing nearest p into out, side 2 x edge + 1 in the edge's second half (edges from
// the corner anticlockwise). The number of crossings, a corner counted once; 0 for a point
// inside the box.
i32 dspBoxCrossing(float x, float y, float w, float h, const float p[2], float out[2], i32* side);
// The palette entry (1 to 19) nearest a colour; white is 15 and black 16 whatever the palette.
i32 dspNearestPaletteColor(u8 r, u8 g, u8 b);
