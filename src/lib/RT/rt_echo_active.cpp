// The render-texture echo state read by the drawing.
#include "disp/rtecho.h"

i32 diRTEchoActive() {
    // Not built yet: the render-texture echo state
    return 0;
}
