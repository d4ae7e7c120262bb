// The edges of a box and the bounding boxes of point and facet lists.
#include <algorithm>

#include "disp/QmDispVars.h"
#include "disp/events.h"

namespace {
constexpr float kEmpty = 1e12f;

void start(int axes, float* lo, float* hi) {
    std::fill(lo, lo + axes, kEmpty);
    std::fill(hi, hi + axes, -kEmpty);
}

void grow(int axes, const float* p, float* lo, float* hi) {
    for (int k = 0; k < axes; ++k) {
        lo[k] = std::min(lo[k], p[k]);
        hi[k] = std::max(hi[k], p[k]);
    }
}

// Bounds of the first `axes` coordinates of n items, `stride` floats apart, `per` points an
// item and `step` floats between an item's points.
void bounds(int axes, i32 n, const float* v, int stride, int per, int step, float* lo, float* hi) {
    start(axes, lo, hi);
    for (i32 i = 0; i < n; ++i)
        for (int j = 0; j < per; ++j) grow(axes, v + static_cast<size_t>(i) * stride + j * step, lo, hi);
}
}  // namespace

i32 diBoxDraw(const float lo[3], const float hi[3]) {
    QmDispPubVars* pub = QmDispPubVars::get();
    if (pub->dev.dev.kind != 0) return 0;
    const float x0 = lo[0], y0 = lo[1], z0 = lo[2], x1 = hi[0], y1 = hi[1], z1 = hi[2];
    const float edges[12][6] = {
        {x0, y0, z0, x1, y0, z0}, {x0, y0, z0, x0, y1, z0}, {x0, y0, z0, x0, y0, z1}, {x0, y0, z1, x1, y0, z1},
        {x0, y0, z1, x0, y1, z1}, {x1, y1, z1, x0, y1, z1}, {x1, y1, z1, x1, y0, z1}, {x1, y1, z1, x1, y1, z0},
        {x1, y1, z0, x0, y1, z0}, {x1, y1, z0, x1, y0, z0}, {x1, y0, z0, x1, y0, z1}, {x0, y1, z0, x0, y1, z1},
    };
    for (const auto& e : edges) {
        // The current attributes stay: the record says they are applied already.
        const Dline3Rec rec{DwireAt{kAtApplied, 0, 0, 0, 0, 0}, e[0], e[1], e[2], e[3], e[4], e[5]};
        pub->dev.ent.entLine3(0, &rec);
    }
    return 0;
}

i32 diGetBbox(i32 n, const float* points, float lo[3], float hi[3]) {
    bounds(3, n, points, 3, 1, 0, lo, hi);
    return 0;
}

i32 diGetBbox2(i32 n, const float* points, float lo[2], float hi[2]) {
    bounds(2, n, points, 3, 1, 0, lo, hi);
    return 0;
}

i32 diGetFctBbox(i32 n, const float* facets, float lo[3], float hi[3]) {
    // A facet is three vertices of a position and a normal.
    bounds(3, n, facets, 18, 3, 6, lo, hi);
    return 0;
}
