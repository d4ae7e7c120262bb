/*
 * Measures copious-data streams, which are a primitive count followed by type codes with their
 * values. copPrim works out the extent of one primitive from its code and embedded counts, and
 * copWalk chains these extents, each end being the next start. diInqCopSize runs that walk without
 * a length limit and reports failures as display errors.
 */
#include "core/copious/copious_walk.h"

#include <cmath>
#include <limits>

#include "core/disp_err.h"
#include "core/util/saturate.h"
#include "disp/lstyle.h"

namespace {
// No stream holds more values than this; larger counts are read as damaged data.
constexpr int64_t kCopMaxCount = int64_t{1} << 28;

// Reads the count at s[p] when it lies inside the stream.
bool countAt(const float* s, int64_t len, int64_t p, int64_t* out) {
    // A negative len means the length is unknown, so the bounds test is skipped.
    if (len >= 0 && p >= len) return false;
    return copCount(s[p], out);
}
}  // namespace

bool copCount(float v, int64_t* out) {
    // Must precede the cast, as converting a float outside the integer's range is undefined.
    // Negative fractions such as -0.5 are refused too.
    if (!std::isfinite(v) || v < 0 || v >= static_cast<float>(kCopMaxCount)) return false;
    *out = static_cast<int64_t>(v);
    return true;
}

i32 copInt(float v) { return dspTruncI32(v); }

bool copPrim(const float* s, int64_t len, int64_t pos, CopPrim* out) {
    if (len >= 0 && pos >= len) return false;
    const i32 type = copInt(s[pos]);
    const int64_t v = pos + 1;
    int64_t n = 0, k = 0;
    switch (type) {
        case 1: case 10: case 15: n = 2; break;
        case 2: case 16: n = 4; break;
        case 5: case 8: case 12: case 20: case 22: n = 3; break;
        case 6: case 13: n = 5; break;
        case 9: case 11: case 14: n = 1; break;
        case 18: n = 10; break;
        case 3: case 7:
            if (!countAt(s, len, v, &k)) return false;
            // The count itself plus two values per point: 4 points give 9.
            n = 1 + 2 * k;
            break;
        case 21:
            if (!countAt(s, len, v + 1, &k)) return false;
            n = 2 + 2 * k;
            break;
        case 28:
            if (!countAt(s, len, v, &k)) return false;
            n = 1 + k + 4;
            break;
        case 4: {
            int64_t m;
            if (!countAt(s, len, v, &m)) return false;
            int64_t sum = 0;
            for (int64_t i = 0; i < m; ++i) {
                if (!countAt(s, len, v + 1 + i, &k)) return false;
                sum += k;
                if (sum >= kCopMaxCount) return false;
            }
            // Loops of 3 and 4 points give 1 + 2 + 14 = 17 values.
            n = 1 + m + 2 * sum;
            break;
        }
        // An unknown code takes no values, so the next value is read as a type code.
        default: break;
    }
    if (len >= 0 && n > len - v) return false;
    *out = CopPrim{type, v, n};
    return true;
}

i32 copWalk(const float* s, int64_t len, int64_t* total) {
    *total = 0;
    if (len == 0) return kCopWalkBad;
    const float c = s[0];
    // The + 1 allows for truncation: a count with a fraction just above kCopMaxPrims still counts
    // as the maximum.
    if (!std::isfinite(c) || c >= kCopMaxPrims + 1.0f) return kCopWalkTooMany;
    // A zero or negative count is an empty stream whose length is 1.
    const int64_t count = c > 0 ? static_cast<int64_t>(c) : 0;
    int64_t pos = 1;
    for (int64_t i = 0; i < count; ++i) {
        CopPrim p;
        if (!copPrim(s, len, pos, &p)) return kCopWalkBad;
        pos = p.vals + p.count;
    }
    *total = pos;
    return kCopWalkOk;
}

i32 diInqCopSize(const float* data, i32* size) {
    if (size) *size = 0;
    if (!data) {
        dspErr(128);
        return 1;
    }
    int64_t total;
    const i32 w = copWalk(data, kCopUnbounded, &total);
    // A length that does not fit the i32 result is reported as error 204.
    if (w == kCopWalkOk && total > std::numeric_limits<i32>::max()) total = -1;
    if (w != kCopWalkOk || total < 0) {
        dspErr(w == kCopWalkTooMany ? 136 : 204);
        return 1;
    }
    if (size) *size = static_cast<i32>(total);
    return 0;
}
