// View index check shared by the view operations.
#pragma once
#include "core/disp_err.h"
#include "disp/records.h"

// True (and error 102 logged) for an index outside 0 to 11, negative ones included.
inline bool diVuBadIndex(i32 i) {
    if (static_cast<u32>(i) < static_cast<u32>(kMaxViews)) return false;
    dspErr(102);
    return true;
}
