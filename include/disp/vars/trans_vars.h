// Transparency-pass decision and segment clipping words.
#pragma once
#include "disp/types.h"

struct DspTransVars {
    i32 overrideOn = 0;     // written by the host: the override transparency decides
    u8 overrideTrans = 0;   // transparency used while overrideOn is set
    u8 pending = 0;         // a transparent face was deferred in a face pass
    u8 facetsPending = 0;   // the same for every other pass kind
    i32 fastEcho = 0;       // written by the host: while set the host's override face is not applied
    i32 segClip = 1;        // 0: diLineClip passes segments through unclipped
};
