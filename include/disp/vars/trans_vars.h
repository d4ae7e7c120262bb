// Transparency-pass bytes and display-mode words.
#pragma once
#include "disp/types.h"

struct DspTransVars {
    u8 pending = 0;        // a transparent face was skipped in an opaque pass
};
