// Counts read from records and index arrays, taken without overflow: a host's count sizes
// loops and buffers only after it is known to fit.
#pragma once

#include <climits>
#include <cstdint>

#include "disp/types.h"

// count items of k values each, as a 64-bit total; a count of 0 or below stands for none.
inline int64_t dspItems(i32 count, int k) { return count > 0 ? int64_t(count) * k : 0; }

// The vertex count of a strip's length word (a fan's is negative). False for the one word
// without a length (INT_MIN): the index array cannot be read past it.
inline bool dspStripLength(i32 word, i32* length) {
    if (word == INT_MIN) return false;
    *length = word < 0 ? -word : word;
    return true;
}

// Whether a vertex index names one of a record's vertCount vertices (none when the count is 0
// or below). Signed and unsigned 32-bit indices both fit.
inline bool dspVertexIn(i32 vertCount, int64_t i) { return i >= 0 && i < vertCount; }
inline bool dspTriangleIn(i32 vertCount, int64_t a, int64_t b, int64_t c) {
    return dspVertexIn(vertCount, a) && dspVertexIn(vertCount, b) && dspVertexIn(vertCount, c);
}

// Whether every index of a run of m indices names one of a record's vertCount vertices.
template <class Index>
inline bool dspRunIn(i32 vertCount, const Index* run, i32 m) {
    for (i32 k = 0; k < m; ++k)
        if (!dspVertexIn(vertCount, run[k])) return false;
    return true;
}

// The triangle of a strip or fan run that ends at its vertex k (k >= 2), in the run's winding:
// a fan turns about its first vertex; a strip swaps the first two of every second triangle.
template <class Index>
inline void dspRunTriangle(const Index* run, i32 k, bool fan, Index t[3]) {
    if (fan) t[0] = run[0], t[1] = run[k - 1];
    else if (k % 2 == 0) t[0] = run[k - 2], t[1] = run[k - 1];
    else t[0] = run[k - 1], t[1] = run[k - 2];
    t[2] = run[k];
}

// Each triangle of a strip or fan run of m indices, in the run's winding, handed to use;
// false as soon as use answers false.
template <class Index, class Use>
inline bool dspEachRunTriangle(const Index* run, i32 m, bool fan, Use use) {
    for (i32 k = 2; k < m; ++k) {
        Index t[3];
        dspRunTriangle(run, k, fan, t);
        if (!use(t)) return false;
    }
    return true;
}
