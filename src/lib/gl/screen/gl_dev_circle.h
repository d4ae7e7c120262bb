// Vertex walks of the screen's circles and arcs, with a sink for each vertex so that the GL
// entries and their tests see the same points.
#pragma once
#include <cmath>

#include "draw/arc_tess.h"
#include "norx_core.h"

namespace gldevcircle {

// Larger radii or positions lose too much in floats on the GL side; the software
// tessellators take them.
constexpr double kSoftLimit = 1e6;

// An angle in radians as degrees within 0 .. 360.
inline double arcDegrees(double a) {
    const double d = (a - std::trunc(a / arctess::kTwoPi) * arctess::kTwoPi) * arctess::kRadToDeg;
    return d < 0.0 ? d + 360.0 : d;
}

// Table steps bigger than a turn behave as a whole turn.
inline int tableStep(double s) { return s >= 360.0 ? 360 : static_cast<int>(std::trunc(s)); }

}  // namespace gldevcircle

// Calls put(x, y) for the unit circle at a step of s degrees, closed at (1, 0). Steps of a
// degree or more take whole-degree table points; finer ones rotate the previous point.
template <class Put>
void diGLUnitCircleVerts(double s, Put put) {
    if (s >= 1.0) {
        const int k = gldevcircle::tableStep(s);
        for (int i = 0; i < 360; i += k) put(Cos[i], Sin[i]);
    } else {
        put(1.0, 0.0);
        if (s > 0.0) {
            const double c = std::cos(s * arctess::kDegToRad), sn = std::sin(s * arctess::kDegToRad);
            double x = 1.0, y = 0.0;
            for (double j = 1.0; j * s < 360.0; j += 1.0) {
                const double nx = x * c - y * sn;
                y = x * sn + y * c;
                x = nx;
                put(x, y);
            }
        }
    }
    put(1.0, 0.0);
}

// Calls put(x, y) for the arc of radius r from start to end (radians, counter-clockwise,
// passing 0 degrees when the end lies below the start) at a step of `step` degrees: the
// exact start, the points between, the exact end.
template <class Put>
void diGLArcVerts(double r, double start, double end, double step, Put put) {
    put(r * std::cos(start), r * std::sin(start));
    const double d0 = gldevcircle::arcDegrees(start), d1 = gldevcircle::arcDegrees(end);
    const bool wraps = d0 > d1;
    if (step >= 1.0) {
        const int k = gldevcircle::tableStep(step);
        int i = static_cast<int>(std::trunc(d0 + std::fmin(step, 361.0)));
        if (wraps) {
            for (; i < 361; i += k) put(r * Cos[i], r * Sin[i]);
            // Past 0 degrees the walk keeps its spacing.
            i -= 360;
        }
        const int last = static_cast<int>(std::trunc(d1));
        for (; i <= last; i += k) put(r * Cos[i], r * Sin[i]);
    } else if (step > 0.0) {
        const double c = std::cos(step * arctess::kDegToRad), sn = std::sin(step * arctess::kDegToRad);
        double x = std::cos(start), y = std::sin(start);
        auto next = [&] {
            const double nx = x * c - y * sn;
            y = x * sn + y * c;
            x = nx;
            put(r * x, r * y);
        };
        double a = d0 + step;
        if (wraps) {
            for (; a <= 360.0; a += step) next();
            a -= 360.0;
        }
        for (; a <= d1; a += step) next();
    }
    put(r * std::cos(end), r * std::sin(end));
}
