// The z-buffer around XOR drawing, pixel operations and single draw calls.
#pragma once
#include "disp/types.h"

// XOR drawing and pixel operations suspend an active z-buffer (7 -> 5, 3 -> 1) and give it
// back (5 -> 7, 1 -> 3).
void diZbufferSuspendForPixels();
void diZbufferResumeFromPixels();
// Switches the depth test on for one draw call without clearing what is drawn; answers the
// z-buffer state to give diZbufferPutBack afterwards.
u8 diZbufferOnForCall();
// The z-buffer as it was before diZbufferOnForCall.
void diZbufferPutBack(u8 before);
// Enters XOR drawing without touching the z-buffer; 1 when entered, 0 when XOR is already on
// or colour logic operations are missing.
i32 diXorLogicOn();

