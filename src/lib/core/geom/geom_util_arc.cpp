// Arc steps by chord height, and the chord points of arcs and circles.
#include <cmath>

#include "disp/geom.h"
#include "norx_core.h"

namespace {

struct StepRow {
    double step;    // degrees
    double qBelow;  // radius / tolerance must lie below this for the step to hold
};

// Thresholds are 1 / (1 - cos(step / 2)) to the precision written.
constexpr StepRow kSteps[] = {
    {120, 2.0},      {90, 3.414},     {72, 5.236},     {60, 7.46},      {45, 13.137},
    {40, 16.58},     {36, 20.43},     {30, 29.35},     {24, 45.76},     {20, 65.82},
    {18, 81.22},     {15, 116.88},    {12, 182.54},    {10, 262.8},     {9, 324.4},
    {8, 410.51},     {6, 729.68},     {5, 1050.66},    {4, 1641.57},    {3, 2918.22},
    {2, 6565.78},    {1, 26262.6},
};

constexpr StepRow kBinSteps[] = {
    {90, 3.414},      {45, 13.137},       {22.5, 52.04},       {11.25, 207.67},
    {5.625, 830.19},  {2.8125, 3320.26},  {1.40625, 13280.5},  {0.703125, 53121.8},
};

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kTwoPi = 6.283185307179586;

template <size_t N>
i32 chooseStep(const StepRow (&rows)[N], double tol, double radius, double* step) {
    const double q = radius / tol;
    for (const StepRow& r : rows) {
        if (r.qBelow > q) {
            *step = r.step;
            return 0;
        }
    }
    const double s = 2.0 * std::acos((q - 1.0) / q) * kRadToDeg;
    // A zero tolerance gives an infinite or undefined ratio: no step, rather than a NaN.
    if (!std::isfinite(s) || s < 1e-12) return 1;
    *step = std::trunc(180.0 / s) == 180.0 ? 1.0 : s;
    return 0;
}

bool wholeStep(double step) { return std::fabs(step - std::trunc(step)) <= 1e-12; }

// Angle in whole degrees brought into 0..360 for the tables.
int tableIndex(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    return static_cast<int>(d);
}

// Degrees of an angle in radians, within 0..360. A whole degree given in radians comes
// back a rounding error away from it; it is taken as that whole degree.
double degrees360(double rad) {
    double d = std::fmod(rad, kTwoPi) * kRadToDeg;
    if (d < 0) d += 360.0;
    const double w = std::round(d);
    return std::fabs(d - w) <= 1e-9 ? w : d;
}

void putPoint(const double* c, double r, double cosA, double sinA, float* out) {
    out[0] = static_cast<float>(c[0] + r * cosA);
    out[1] = static_cast<float>(c[1] + r * sinA);
}

}  // namespace

i32 diArc2Div(double tol, double radius, double* step) { return chooseStep(kSteps, tol, radius, step); }

i32 diArc2BinDiv(double tol, double radius, double* step) {
    return chooseStep(kBinSteps, tol, radius, step);
}

i32 diArc2DivPnts(const double* c, double r, double a0, double a1, double step, i32* count, float* out) {
    putPoint(c, r, std::cos(a0), std::sin(a0), out);
    i32 n = 1;
    // A step that is not a positive number would never reach the end angle.
    if (std::isfinite(step) && step > 1e-12) {
        const double d0 = degrees360(a0), d1 = degrees360(a1);
        const bool wraps = d0 > d1;
        if (!wholeStep(step)) {
            double a = d0 + step;
            if (wraps) {
                for (; a <= 360.0; a += step) putPoint(c, r, std::cos(a * kDegToRad), std::sin(a * kDegToRad), out + 2 * n++);
                a -= 360.0;
            }
            for (; a <= d1; a += step) putPoint(c, r, std::cos(a * kDegToRad), std::sin(a * kDegToRad), out + 2 * n++);
        } else {
            const double s = std::trunc(step + 0.5);
            double k = std::trunc(d0 + 1.0);
            const double last = std::trunc(d1);
            if (wraps) {
                for (; k <= 360.0; k += s) putPoint(c, r, Cos[int(k)], Sin[int(k)], out + 2 * n++);
                // Resume past 0 degrees on the same spacing.
                k -= 360.0;
            }
            for (; k <= last; k += s) putPoint(c, r, Cos[tableIndex(k)], Sin[tableIndex(k)], out + 2 * n++);
        }
    }
    putPoint(c, r, std::cos(a1), std::sin(a1), out + 2 * n++);
    *count = n;
    return 0;
}

i32 diCir2DivPnts(const double* c, double r, double step, i32* count, float* out) {
    i32 n = 0;
    if (std::isfinite(step) && step > 1e-12) {
        if (!wholeStep(step)) {
            for (double a = 0; a < 360.0; a += step)
                putPoint(c, r, std::cos(a * kDegToRad), std::sin(a * kDegToRad), out + 2 * n++);
        } else {
            const double s = std::trunc(step + 0.5);
            for (double k = 0; k < 360.0; k += s) putPoint(c, r, Cos[int(k)], Sin[int(k)], out + 2 * n++);
        }
    } else {
        putPoint(c, r, 1.0, 0.0, out + 2 * n++);
    }
    out[2 * n] = out[0];
    out[2 * n + 1] = out[1];
    *count = n + 1;
    return 0;
}
