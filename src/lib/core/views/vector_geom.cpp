// Small vector geometry: lengths, distances, feet of perpendiculars, rotation about a point
// and the horizontal-ray crossing test of the point-in-polygon tests.
#include <algorithm>
#include <cmath>

#include "core/disp_err.h"
#include "disp/matrix.h"

namespace {
constexpr i32 kErrZeroSegment = 152;
}

// Returns 1 and leaves v unchanged when it is too short to have a direction.
i32 diV3Normalize(double v[3]) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len < 1e-12) return 1;
    for (int k = 0; k < 3; ++k) v[k] /= len;
    return 0;
}

i32 diV3NormalizeF(float v[3]) {
    const float sq = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double len = std::sqrt(static_cast<double>(sq));
    if (len < 1e-12) return 1;
    for (int k = 0; k < 3; ++k) v[k] = static_cast<float>(v[k] / len);
    return 0;
}

namespace {
// Gives the length and unit direction from p0 to p1. On failure it returns 1 with len holding the
// squared length and dir the plain difference, so neither may be used as a length or unit vector.
template <class T, int N>
i32 magnitude(const T* p0, const T* p1, T* len, T* dir, bool logShort) {
    T sq = 0;
    for (int k = 0; k < N; ++k) {
        dir[k] = p1[k] - p0[k];
        sq += dir[k] * dir[k];
    }
    *len = sq;
    // The limit applies to the square, so points closer than about 1e-6 count as one: a gap of
    // 1e-7 gives 1e-14 and fails.
    if (sq < static_cast<T>(1e-12)) {
        if (logShort) dspErr(kErrZeroSegment);
        return 1;
    }
    *len = std::sqrt(sq);
    for (int k = 0; k < N; ++k) dir[k] /= *len;
    return 0;
}
}  // namespace

i32 diMag3(const float p0[3], const float p1[3], float* len, float dir[3]) {
    return magnitude<float, 3>(p0, p1, len, dir, true);
}

i32 diMag3d(const double p0[3], const double p1[3], double* len, double dir[3]) {
    return magnitude<double, 3>(p0, p1, len, dir, true);
}

// Unlike the 3D forms, a zero segment is reported by the return value only, without dspErr.
i32 diMag2(const float p0[2], const float p1[2], float* len, float dir[2]) {
    return magnitude<float, 2>(p0, p1, len, dir, false);
}

// q is the foot of the perpendicular on the endless line, and t its place in units of a to b, not
// clamped to 0..1. For a = (0, 0), b = (4, 0), p = (6, 3), t = 24 / 16 = 1.5 and q = (6, 0),
// beyond b.
i32 diPntOnLine(const float a[2], const float b[2], const float p[2], float q[2], float* t) {
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    const float sq = dx * dx + dy * dy;
    // Coinciding ends would divide by zero below; a itself is then the foot.
    if (sq < 1e-12f) {
        q[0] = a[0];
        q[1] = a[1];
        *t = 0.0f;
        return 0;
    }
    *t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / sq;
    q[0] = a[0] + *t * dx;
    q[1] = a[1] + *t * dy;
    return 0;
}

// Ratio 0 gives a and 1 gives b; values outside run past the ends. From (0, 0, 0) to (8, 0, 0),
// ratio 0.25 gives along = 2 and the point (2, 0, 0).
i32 diPntByRatio(const float a[3], const float b[3], double ratio, float out[3]) {
    const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float sq = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // A zero segment is logged and yields a, but the return value is still 0, so a caller cannot
    // tell from it.
    if (sq < 1e-12f) {
        dspErr(kErrZeroSegment);
        for (int k = 0; k < 3; ++k) out[k] = a[k];
        return 0;
    }
    const float len = std::sqrt(sq);
    const double along = ratio * len;
    for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(a[k] + (d[k] / len) * along);
    return 0;
}

// Distance to the endless line, not to the segment: the cross product over the length. For a = (0,
// 0), b = (4, 0), p = (6, 3), k = -12 and d = sqrt(144 / 16) = 3.
i32 diDistPtLn(const float a[2], const float b[2], const float p[2], float* d) {
    const float ux = b[0] - a[0], uy = b[1] - a[1];
    const float vx = p[0] - a[0], vy = p[1] - a[1];
    const float sq = ux * ux + uy * uy;
    // Without a usable direction the distance to a is returned. Written negated so that a NaN also
    // lands here.
    if (!(sq > 1e-12f)) {
        *d = std::sqrt(vx * vx + vy * vy);
        return 0;
    }
    const float k = uy * vx - ux * vy;
    *d = std::sqrt(k * k / sq);
    return 0;
}

double diDist2Pt3d(const double a[3], const double b[3]) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float diDist2Pt3f(const float a[3], const float b[3]) {
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Estimates the distance without a root: the largest difference plus fixed shares of the other
// two. It may err either way: (3, 4, 0) gives 5.03125 for 5, while (1, 1, 1) gives 1.59375 for
// about 1.732.
double diApproxDist(const float a[3], const float b[3]) {
    float d[3] = {std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]), std::fabs(b[2] - a[2])};
    std::sort(d, d + 3);
    return d[2] + 0.34375f * d[1] + 0.25f * d[0];
}

double diApproxDist2d(const float a[2], const float b[2]) {
    const float dx = std::fabs(b[0] - a[0]), dy = std::fabs(b[1] - a[1]);
    return std::max(dx, dy) + 0.34375f * std::min(dx, dy);
}

// Turns n packed x, y pairs by an angle in radians. Each pair is read before it is written, so out
// may be in; c must not lie inside out, as it is read again for every point.
i32 diRotAboutPt(double angle, const float c[2], i32 n, const float* in, float* out) {
    const float co = static_cast<float>(std::cos(angle));
    const float si = static_cast<float>(std::sin(angle));
    for (i32 k = 0; k < n; ++k) {
        const float x = in[2 * k] - c[0], y = in[2 * k + 1] - c[1];
        out[2 * k] = c[0] + x * co - y * si;
        out[2 * k + 1] = c[1] + x * si + y * co;
    }
    return 0;
}

// Returns 1 if the ray from p towards +x crosses the edge. The edge is first ordered so that l is
// its lower end and h its upper one.
i32 diHzIsect(const float p[2], float x1, float y1, float x2, float y2, double tol, double eps) {
    // An edge this close to horizontal has no single crossing with the ray and counts as none.
    if (eps > std::fabs(y2 - y1)) return 0;
    float xl = x1, yl = y1, xh = x2, yh = y2;
    if (y1 > y2) {
        xl = x2;
        yl = y2;
        xh = x1;
        yh = y1;
    }
    const float yt = static_cast<float>(p[1] + tol);
    // The lower end is left out so that a ray through a shared vertex is counted once:
    // twice would flip the parity of a point-in-polygon test.
    if (p[1] - tol > yh || yt > yh || yl >= yt) return 0;
    const float xt = static_cast<float>(p[0] - tol);
    // Both ends lie to the left of p, so the ray cannot meet the edge.
    if (xt > xl && xt > xh) return 0;
    const float dx = xh - xl, dy = yh - yl;
    float slope;
    if (std::fabs(dx) > eps) slope = dy / dx;
    else slope = dy > 0 ? 1e12f : -1e12f;
    float xi = xl;
    // Solves the line for x at p's height; a steep edge keeps xl instead. For (0, 0) to (4, 2) and
    // p = (1, 1), slope 0.5 gives xi = 2, to the right of p, so the result is 1 with a small tol.
    if (!(std::fabs(slope) > 1e11f)) xi = (p[1] - (yl - slope * xl)) / slope;
    return p[0] + tol <= xi ? 1 : 0;
}
