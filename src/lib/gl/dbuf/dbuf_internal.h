// Double-buffering state that tests read.
#pragma once
#include "disp/types.h"

i32 diDblBufferNestLevel();
// The hint kind recorded for a nesting level, -1 when none is recorded.
i32 diDblBufferNestHint(i32 level);
// Forgets the cached answer of diFBOEchoStatus.
void diFBOEchoStatusReset();
