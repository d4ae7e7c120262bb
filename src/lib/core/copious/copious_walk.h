// The layout of copious-data streams: how many values follow each type code. The size
// inquiry, the pattern-marker loader and scaler and the decoder all walk streams with it.
#pragma once
#include <cstdint>

#include "disp/types.h"

// A stream's length in values; kCopUnbounded when the caller cannot say (the host's
// stream is trusted to be well formed then).
constexpr int64_t kCopUnbounded = -1;

// A count held in a float: truncated; false when negative, not finite, or larger than any
// stream could hold.
bool copCount(float v, int64_t* out);
// A float as an integer, truncated and saturated (type codes, colour bytes, modes).
i32 copInt(float v);

struct CopPrim {
    i32 type;       // the truncated type code
    int64_t vals;   // index of the first value after the code
    int64_t count;  // number of values after the code
};

// The primitive whose type code stands at s[pos]. False when the code or its values run
// past len (when len is known) or a count inside it is unusable.
bool copPrim(const float* s, int64_t len, int64_t pos, CopPrim* out);

enum : i32 { kCopWalkOk = 0, kCopWalkTooMany = 1, kCopWalkBad = 2 };
// Walks the whole stream: its length in values, the count included. kCopWalkTooMany when
// the primitive count is above kCopMaxPrims or not finite, kCopWalkBad when a primitive
// runs past len or holds an unusable count.
i32 copWalk(const float* s, int64_t len, int64_t* total);
