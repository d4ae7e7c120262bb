// What the arc and circle tessellators share: the step, the shared point buffer and the
// angles of the chord points.
#pragma once
#include <cmath>

#include "disp/types.h"
#include "norx_core.h"

namespace arctess {

constexpr double kFullTurn = 6.283185307178586;   // 2 pi less 1e-12: an arc this long is a circle
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// Whole steps (1 degree or more) take their cosines and sines from the degree tables.
bool wholeStep(double s);

// The shared point buffer, filled from the start; refuses points beyond its capacity.
struct PointBuf {
    float* pts = nullptr;
    i32 cap = 0;
    i32 n = 0;
    // False when the display state has no buffer or it cannot hold `need` points.
    bool open(i32 need);
    bool add(float x, float y);
};

// Upper bound on the points of a circle or arc at this step (chords, both ends, closing point).
i32 pointsFor(double step);

// Calls f(cos, sin) for the circle angles 0, step, ... below 360 degrees. Whole steps read
// the degree tables.
template <class F>
void circleAngles(double step, F f) {
    if (wholeStep(step)) {
        const int s = static_cast<int>(std::trunc(step));
        for (int a = 0; a < 360; a += s) f(Cos[a], Sin[a]);
    } else {
        for (int k = 0; k * step < 360.0; ++k) f(std::cos(k * step * kDegToRad), std::sin(k * step * kDegToRad));
    }
}

// Calls f(cos, sin) for the inner angles of an arc from a0 to a1 degrees (both in 0 .. 360),
// passing 0 degrees when a1 < a0.
template <class F>
void arcAngles(double a0, double a1, double step, F f) {
    if (wholeStep(step)) {
        const int s = static_cast<int>(std::trunc(step));
        int i = static_cast<int>(a0 + 1.0);
        const int last = static_cast<int>(a1);
        if (a1 < a0) {
            for (; i <= 360; i += s) f(Cos[i], Sin[i]);
            // Past 0 degrees the walk keeps its spacing.
            i -= 360;
        }
        for (; i <= last; i += s) f(Cos[i], Sin[i]);
    } else {
        double a = a0 + step;
        if (a1 < a0) {
            for (; a <= 360.0; a += step) f(std::cos(a * kDegToRad), std::sin(a * kDegToRad));
            a -= 360.0;
        }
        for (; a <= a1; a += step) f(std::cos(a * kDegToRad), std::sin(a * kDegToRad));
    }
}

}  // namespace arctess
