// Segment clipping against a rectangle, for the plot devices.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/util.h"

namespace {

// Slack in the units of the input coordinates: a point up to 0.01 past an edge still counts as
// inside and keeps its own coordinates.
constexpr double kTol = 0.01;

enum : int { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

// The rectangle r is laid out as xmin, xmax, ymin, ymax. The result is 0 for a point inside, and
// holds at most one bit per axis, so it can be compared directly with kLeft or kBottom once the
// other axis is known to be in range.
int outcode(const float* p, const float* r) {
    int c = 0;
    if (double(p[0] - r[0]) < -kTol) c |= kLeft;
    else if (double(p[0] - r[1]) > kTol) c |= kRight;
    if (double(p[1] - r[2]) < -kTol) c |= kBottom;
    else if (double(p[1] - r[3]) > kTol) c |= kTop;
    return c;
}

void set(float* q, double x, double y) {
    q[0] = static_cast<float>(x);
    q[1] = static_cast<float>(y);
}

struct Hit {
    int edge;  // kRight, kLeft, kTop or kBottom
    double x, y;
};

// The tolerance grows with the coordinates: near 1000 two points match within about 0.001, near 0
// within 0.000001.
bool samePoint(const Hit& a, const Hit& b) {
    double scale = 1.0 + std::fmax(std::fmax(std::fabs(a.x), std::fabs(a.y)), std::fmax(std::fabs(b.x), std::fabs(b.y)));
    return std::fabs(a.x - b.x) <= 1e-6 * scale && std::fabs(a.y - b.y) <= 1e-6 * scale;
}

// The order in which a crossing of two edges is written to q0 and q1.
constexpr int kPairs[6][2] = {{kLeft, kRight}, {kTop, kRight},  {kLeft, kTop},
                              {kBottom, kRight}, {kLeft, kBottom}, {kTop, kBottom}};

}  // namespace

// The result tells which ends were replaced: 0 nothing to draw, 1 neither, 2 q0, 3 q1, 4 both.
// After a 0 the contents of q0 and q1 mean nothing, since they may be partly written.
i32 diLineClip(const float* p0, const float* p1, const float* r, float* q0, float* q1) {
    if (!QmDispPubVars::get()->trans.segClip) {
        set(q0, p0[0], p0[1]);
        set(q1, p1[0], p1[1]);
        return 1;
    }
    const float xmin = r[0], xmax = r[1], ymin = r[2], ymax = r[3];
    const int c0 = outcode(p0, r), c1 = outcode(p1, r);
    // Coordinates that are in range on their own axis are copied at once. The axis-parallel branch
    // below relies on this, as it writes only the coordinate it clips.
    if (!(c0 & (kLeft | kRight))) q0[0] = p0[0];
    if (!(c0 & (kBottom | kTop))) q0[1] = p0[1];
    if (!(c1 & (kLeft | kRight))) q1[0] = p1[0];
    if (!(c1 & (kBottom | kTop))) q1[1] = p1[1];
    // A shared bit puts both ends beyond the same edge, so the segment cannot meet the rectangle.
    if (c0 & c1) return 0;
    if (!c0 && !c1) return 1;
    const int all = c0 | c1;

    // Horizontal (axis 0 clipped) and vertical (axis 1 clipped) segments.
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        // With equal coordinates on the other axis, an outside bit there would be shared and would
        // have returned above. So only this axis can be out of range.
        if (p0[other] != p1[other]) continue;
        const int lowBit = axis ? kBottom : kLeft, highBit = axis ? kTop : kRight;
        const float lo = r[2 * axis], hi = r[2 * axis + 1];
        // The ends come out low edge first, whatever way the segment runs: x from 12 to -3 against
        // 0 to 10 gives q0 at 0 and q1 at 10.
        if (all == (lowBit | highBit)) {
            q0[axis] = lo;
            q1[axis] = hi;
            return 4;
        }
        if (c0) {
            q0[axis] = c0 == lowBit ? lo : hi;
            return 2;
        }
        q1[axis] = c1 == lowBit ? lo : hi;
        return 3;
    }

    // Neither divisor is zero here, because the loop above returns for every segment with equal x
    // or equal y.
    const double m = (double(p1[1]) - p0[1]) / (double(p1[0]) - p0[0]);
    const double n = (double(p1[0]) - p0[0]) / (double(p1[1]) - p0[1]);
    Hit hits[4];
    int count = 0;
    const double yR = (xmax - double(p0[0])) * m + p0[1];
    if ((all & kRight) && ymin <= yR && yR <= ymax) hits[count++] = {kRight, xmax, yR};
    const double yL = (xmin - double(p0[0])) * m + p0[1];
    if ((all & kLeft) && ymin <= yL && yL <= ymax) hits[count++] = {kLeft, xmin, yL};
    const double xT = (ymax - double(p0[1])) * n + p0[0];
    if ((all & kTop) && xmin <= xT && xT <= xmax) hits[count++] = {kTop, xT, ymax};
    const double xB = (ymin - double(p0[1])) * n + p0[0];
    if ((all & kBottom) && xmin <= xB && xB <= xmax) hits[count++] = {kBottom, xB, ymin};
    if (count == 0) return 0;

    // A line through a corner hits two edges at one point: count the distinct points.
    Hit distinct[4];
    // For the rectangle 0 to 10 on both axes, the segment (-5, 5) to (5, 15) hits the left edge
    // and the top edge at (0, 10): two hits, one distinct point.
    int nd = 0;
    for (int i = 0; i < count; ++i) {
        bool seen = false;
        for (int j = 0; j < nd; ++j) seen = seen || samePoint(hits[i], distinct[j]);
        if (!seen) distinct[nd++] = hits[i];
    }

    if (!c0 || !c1) {
        // One end inside: the crossing nearest the outside end replaces it.
        const float* out = c0 ? p0 : p1;
        const Hit* best = &distinct[0];
        for (int i = 1; i < nd; ++i)
            if (std::hypot(distinct[i].x - out[0], distinct[i].y - out[1]) <
                std::hypot(best->x - out[0], best->y - out[1]))
                best = &distinct[i];
        const Hit& h = *best;
        if (c0) {
            set(q0, h.x, h.y);
            return 2;
        }
        set(q1, h.x, h.y);
        return 3;
    }
    if (nd == 1) {
        // Both ends outside and the line only touches a corner.
        set(q0, distinct[0].x, distinct[0].y);
        set(q1, distinct[0].x, distinct[0].y);
        return 4;
    }
    // This searches hits, not distinct, so that both edges of a corner stay available. The
    // diagonal (-5, -5) to (15, 15) over 0 to 10 has four hits, and the left and right pair gives
    // (0, 0) and (10, 10).
    for (const auto& pair : kPairs) {
        const Hit* a = nullptr;
        const Hit* b = nullptr;
        for (int i = 0; i < count; ++i) {
            if (hits[i].edge == pair[0]) a = &hits[i];
            if (hits[i].edge == pair[1]) b = &hits[i];
        }
        if (a && b && !samePoint(*a, *b)) {
            set(q0, a->x, a->y);
            set(q1, b->x, b->y);
            return 4;
        }
    }
    return 0;
}
