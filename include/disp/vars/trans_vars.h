// Transparency-pass bytes and display-mode words.
#pragma once
#include "disp/types.h"

struct DspTransVars {
    u8 overrideTrans = 0;  // transparency used while the host overrides it
    u8 pending = 0;        // a transparent face was skipped in an opaque pass
    u8 facetsPending = 0;  // the same for the other pass kinds
};
