#include "core/frame/frame_extents.h"

#include <cmath>

DframeSteps dspFrameSteps(const DframeRec& f) {
    DframeSteps s{f.spacingX, f.spacingY, 1};
    if (f.subdivide) {
        s.d = f.subdiv ? f.subdiv : 1;
        s.x /= s.d;
        s.y /= s.d;
    }
    return s;
}

bool dspFrameWalkable(double step) { return step > 0.0 && std::isfinite(step); }

namespace {
// Half size cut down to whole steps; a step that cannot walk leaves it whole.
double snapHalf(double half, double step) {
    if (!dspFrameWalkable(step)) return half;
    return std::trunc(half / step) * step;
}
}  // namespace

DframeExtents dspFrameExtents(const DframeRec& f, const DframeSteps& s, double axisLen) {
    if (!f.grid && !f.outline) return {0.0, axisLen, 0.0, axisLen};
    double hx = f.width * 0.5, hy = f.height * 0.5;
    if (f.grid) {
        hx = snapHalf(hx, s.x);
        hy = snapHalf(hy, s.y);
    }
    switch (f.originType) {
    case 1: return {0.0, f.width, 0.0, f.height};
    // Up to the frame's width in y as well: the frame has always been drawn so.
    case 2: return {-hx, hx, 0.0, f.width};
    default: return {-hx, hx, -hy, hy};
    }
}
