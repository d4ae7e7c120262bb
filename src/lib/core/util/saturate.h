// Float-to-integer conversion that truncates towards zero and saturates instead of
// overflowing (a NaN gives 0): for values from the host, from files and from projections.
#pragma once
#include <cstdint>

inline int32_t dspTruncI32(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}
