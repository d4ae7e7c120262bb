// Texture sizes: the smallest power of two not below a length.
#pragma once
#include "disp/types.h"

// The smallest power of two not below v, held to cap: a cap that is not a power of two is
// itself the result once reached.
inline i32 dspPow2AtLeast(double v, i32 cap = 1 << 30) {
    i32 p = 1;
    while (p < v && p < cap) p <<= 1;
    return p < cap ? p : cap;
}
