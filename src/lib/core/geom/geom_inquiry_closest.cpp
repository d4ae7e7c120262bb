// Which of a set of points lies nearest to a device point on the screen.
#include "disp/coords.h"
#include "disp/inquiry.h"
#include "disp/pick.h"
#include "norx_core.h"

namespace {

// Squared device distance. It orders points just as the true distance does and saves the root;
// thresholds compared with it must be squared as well.
float screenDist2(const float dev[2], float x, float y, float z) {
    const float p[3] = {x, y, z};
    float d[2];
    diObjToDev(p, d);
    const float dx = d[0] - dev[0], dy = d[1] - dev[1];
    return dx * dx + dy * dy;
}

// View depth of an object point: larger is nearer the eye.
float viewDepth(float x, float y, float z) {
    const float p[3] = {x, y, z};
    float s[3];
    diObjToScr(p, s);
    return s[2];
}

// First element with the smallest screen distance; elements of `stride` floats.
i32 nearest(const float dev[2], i32 count, const float* v, int stride, bool is3d) {
    // Empty input also returns 0, the index of the first element, so the caller has to check the
    // count to tell the two apart.
    if (count < 1 || !v) return 0;
    float best = 1e12f;
    i32 at = 0;
    for (i32 i = 0; i < count; ++i) {
        const float* e = v + static_cast<size_t>(i) * stride;
        // A 2D element has no third float: reading e[2] would take the x of the next point, or run
        // past the end on the last one.
        const float d = screenDist2(dev, e[0], e[1], is3d ? e[2] : 0.0f);
        // Strictly less, so the first of several equally near points wins. If no distance is below
        // the start value, index 0 stays.
        if (d < best) {
            best = d;
            at = i;
        }
    }
    return at;
}

}  // namespace

i32 diInqClosestPt2(const float dev[2], i32 count, const float* pts) { return nearest(dev, count, pts, 2, false); }
i32 diInqClosestPt3(const float dev[2], i32 count, const float* pts) { return nearest(dev, count, pts, 3, true); }
// Records of 6 and, below, 9 floats; only the leading three are read, as the position.
i32 diInqClosestPnt(const float dev[2], i32 count, const float* recs) { return nearest(dev, count, recs, 6, true); }
i32 diInqClosestVtx(const float dev[2], i32 count, const float* recs) { return nearest(dev, count, recs, 9, true); }

i32 diInqClosestIpt(const float dev[2], i32 dim, i32 count, const double* recs, double out[3]) {
    if (count < 1 || !recs) return 0;
    const bool is3d = dim == 3;
    // Each record holds twice as many doubles as its dimension, 6 in 3D and otherwise 4; the
    // search uses the first half. Empty input returns before out is written.
    const size_t stride = 2 * static_cast<size_t>(is3d ? 3 : 2);
    float best = 1e12f;
    i32 at = 0;
    for (i32 i = 0; i < count; ++i) {
        const double* e = recs + i * stride;
        const float d = screenDist2(dev, static_cast<float>(e[0]), static_cast<float>(e[1]),
                                    is3d ? static_cast<float>(e[2]) : 0.0f);
        if (d < best) {
            best = d;
            at = i;
        }
    }
    if (out) {
        const double* e = recs + at * stride;
        out[0] = e[0];
        out[1] = e[1];
        out[2] = is3d ? e[2] : 0.0;
    }
    return at;
}

i32 diInqClosestPt3Z(const void*, i32 count, const float* pts) {
    if (count < 1 || !pts) return -1;
    i32 at = -1;
    float bestZ = 0.0f;
    for (i32 i = 0; i < count; ++i) {
        const float* p = pts + 3 * static_cast<size_t>(i);
        float d[2];
        diObjToDev(p, d);
        // Only points that pass diTestPoint compete, and among them depth alone decides. If none
        // passes, the result is -1.
        if (!diTestPoint(d)) continue;
        const float z = viewDepth(p[0], p[1], p[2]);
        // The first hit is accepted at any depth, so the start value of bestZ does not matter. At
        // equal depth the earlier point stays.
        if (at < 0 || z > bestZ) {
            at = i;
            bestZ = z;
        }
    }
    return at;
}

i32 diInqClosestPoint(const float dev[2], i32 rational, i32 perPoint, i32 precision, i32 count, const void* values,
                      double out[3]) {
    // perPoint includes the weight: a rational point of 4 values has 3 coordinates, with the
    // weight last.
    const int w = rational ? 1 : 0;
    const int dim = perPoint - w;
    // An element too short for its coordinates would be read past its end.
    if (count < 1 || !values || dim < 2) return 0;
    const bool is3d = dim == 3;
    const bool dbl = precision == 2;
    auto value = [&](i32 i, int k) -> double {
        const size_t at = static_cast<size_t>(i) * perPoint + k;
        return dbl ? static_cast<const double*>(values)[at] : static_cast<const float*>(values)[at];
    };
    auto coords = [&](i32 i, double c[3]) {
        const double wt = w ? value(i, perPoint - 1) : 1.0;
        c[0] = value(i, 0) / wt;
        c[1] = value(i, 1) / wt;
        c[2] = is3d ? value(i, 2) / wt : 0.0;
    };
    i32 at = 0;
    float best = 1e12f;
    float bestZ = -1e12f;
    for (i32 i = 0; i < count; ++i) {
        // The user can break off a long search, asked every 1000 points. The best point found so
        // far is then returned as usual.
        if (i > 0 && i % 1000 == 0 && LuEscCheck && LuEscCheck()) break;
        double c[3];
        coords(i, c);
        const float x = static_cast<float>(c[0]), y = static_cast<float>(c[1]), z = static_cast<float>(c[2]);
        const float d = screenDist2(dev, x, y, z);
        if (!dbl) {
            if (d < best) {
                best = d;
                at = i;
            }
            continue;
        }
        // Among points at almost the same screen distance the one nearer the viewer wins.
        const float depth = viewDepth(x, y, z);
        // The margin of 50 is in squared device units. With best = 100 and bestZ = 5, a point at
        // 140 and depth 7 wins, being under 150 and nearer the viewer; one at 160 loses; one at 40
        // wins at any depth. Because best can rise this way, the result depends on the order of
        // the points.
        if (d < best + 50.0f && (d < best - 50.0f || depth > bestZ || (depth == bestZ && d < best))) {
            best = d;
            bestZ = depth;
            at = i;
        }
    }
    // Recomputed from the input, so out keeps double precision rather than the float values used
    // for the search.
    if (out) coords(at, out);
    return at;
}
