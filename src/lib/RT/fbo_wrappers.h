// Internal seams of the frame-buffer layer.
#pragma once
#include "disp/types.h"

#include "gl/context/fbo_avail.h"
// Test hook: the next n completeness checks report an incomplete frame buffer.
void diFBOStatusFailNext(i32 n);
// The bound draw frame buffer (0: the window).
u32 diFBOBound();
// A depth texture as the depth targets hold it, attached to the bound frame buffer.
void diFBODepthTexMake(i32 w, i32 h, u32* out);
