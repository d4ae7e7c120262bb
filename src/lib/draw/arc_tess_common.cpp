// The shared point buffer and the step test of the arc and circle tessellators.
#include <cmath>

#include "disp/QmDispVars.h"
#include "draw/arc_tess.h"

namespace arctess {

bool wholeStep(double s) { return s >= 1.0 && std::fabs(s - std::trunc(s)) <= 1e-12; }

// What diCalcArcDiv makes room for: two per half-turn step and four more, which holds the
// chords of a whole turn, both ends and the closing point.
i32 pointsFor(double step) {
    const double n = std::trunc(180.0 / step) * 2.0 + 4.0;
    return n < 2147483647.0 ? static_cast<i32>(n) : 2147483647;
}

bool PointBuf::open(i32 need) {
    const DspGrowBufs& g = QmDispPubVars::get()->grow;
    pts = g.pts;
    cap = g.ptsCap;
    n = 0;
    return pts && need <= cap;
}

bool PointBuf::add(float x, float y) {
    if (n >= cap) return false;
    pts[2 * n] = x;
    pts[2 * n + 1] = y;
    ++n;
    return true;
}

}  // namespace arctess
