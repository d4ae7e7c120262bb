// Internal pick tests shared by the public tests and the box checks.
#pragma once
#include "disp/QmDispVars.h"

// Segment a-b against the fence polygon (which must be in force): 0 outside, 1 inside, 2 crossing.
i32 pickLineVsPoly(const double* a, const double* b);
// Axis-aligned rectangle against the fence polygon (which must be in force).
i32 pickRectVsPoly(float xmin, float xmax, float ymin, float ymax);

// Widens one bound of the extents rectangle; false when v lies beyond 1e12 pixels and was
// therefore not stored.
inline bool extWidenMax(float v, float& bound) {
    if (v > bound) {
        if (v > kExtEmpty) return false;
        bound = v;
    }
    return true;
}
inline bool extWidenMin(float v, float& bound) {
    if (v < bound) {
        if (v < -kExtEmpty) return false;
        bound = v;
    }
    return true;
}
