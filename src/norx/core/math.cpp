#include "norx/math.h"

#include <cmath>

namespace {
// cos and sin of whole degrees computed at compile time in long double: the angle is folded
// into 0..45 degrees, so the series converges fast and the quarter turns come out exact.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

constexpr long double seriesCos(long double x) {
    long double term = 1, sum = 1;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}
constexpr long double seriesSin(long double x) {
    long double term = x, sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// cos of d degrees, 0 <= d <= 360.
constexpr long double cosDeg(int d) {
    int q = d % 360;
    long double sign = 1;
    if (q > 180) q = 360 - q;              // cos(360 - a) = cos a
    if (q > 90) {                          // cos(180 - a) = -cos a
        q = 180 - q;
        sign = -1;
    }
    if (q == 90) return 0;
    if (q > 45) return sign * seriesSin((90 - q) * kPi / 180);
    return sign * seriesCos(q * kPi / 180);
}
constexpr long double sinDeg(int d) { return cosDeg((450 - d) % 360); }  // sin a = cos(90 - a)

constexpr std::array<double, 361> makeTable(bool sine) {
    std::array<double, 361> t{};
    for (int d = 0; d <= 360; ++d) t[d] = static_cast<double>(sine ? sinDeg(d) : cosDeg(d));
    return t;
}

double len3(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }
}  // namespace

const std::array<double, 361> Cos = makeTable(false);
const std::array<double, 361> Sin = makeTable(true);

int LuDoubleEqTol(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
int LuDoubleGreaterThanEqTol(double a, double b, double tol) { return a >= b - tol; }
int LuDoubleLessThanEqTol(double a, double b, double tol) { return a <= b + tol; }

int NormalToV3(const _Dpt3d* dir, _Dpt3d* out) {
    if (!out) return 1;
    *out = {0, 0, 1};
    if (!dir) return 1;
    double x = dir->x, y = dir->y, z = dir->z;
    double l = len3(x, y, z);
    if (!(l > 0) || !std::isfinite(l)) return 1;
    x /= l;
    y /= l;
    z /= l;
    // Cross with the axis the direction is least aligned with: never degenerate.
    double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    double px, py, pz;
    if (ax <= ay && ax <= az) {  // d x (1,0,0)
        px = 0, py = z, pz = -y;
    } else if (ay <= az) {  // d x (0,1,0)
        px = -z, py = 0, pz = x;
    } else {  // d x (0,0,1)
        px = y, py = -x, pz = 0;
    }
    double pl = len3(px, py, pz);
    *out = {px / pl, py / pl, pz / pl};
    return 0;
}

int NormalToV3(const _Dpt3f* dir, _Dpt3f* out) {
    if (!out) return 1;
    _Dpt3d d{0, 0, 0}, o;
    if (dir) d = {dir->x, dir->y, dir->z};
    int r = NormalToV3(dir ? &d : nullptr, &o);
    *out = {static_cast<float>(o.x), static_cast<float>(o.y), static_cast<float>(o.z)};
    return r;
}

int LuMatMult(const double* a, const double* b, double* out) {
    if (!a || !b || !out) return 1;
    double r[16];
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = s;
        }
    for (int i = 0; i < 16; ++i) out[i] = r[i];
    return 0;
}

int LuMatAngAxis(const _Dmatrix3* m, double* angle, _Dpt3d* axis) {
    if (!m || !angle || !axis) return 1;
    const double(*r)[4] = m->m;
    double c = (r[0][0] + r[1][1] + r[2][2] - 1) / 2;
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    double ax = r[2][1] - r[1][2], ay = r[0][2] - r[2][0], az = r[1][0] - r[0][1];
    double s = len3(ax, ay, az) / 2;  // sin of the angle
    double a = std::atan2(s, c);
    *angle = a;
    if (c > -0.5) {  // up to 120 degrees the skew part gives the axis well
        if (s < 1e-15) {
            *axis = {0, 0, 1};  // no turn: any axis serves
            return 0;
        }
        double l = 2 * s;
        *axis = {ax / l, ay / l, az / l};
        return 0;
    }
    // Towards a half turn the skew part vanishes; R + R^T = 2(1 - c) u u^T + 2c I gives the
    // axis, and the skew part only its sense.
    double k = 2 * (1 - c);
    double uu[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) uu[i][j] = (r[i][j] + r[j][i] - (i == j ? 2 * c : 0)) / k;
    int col = uu[0][0] >= uu[1][1] && uu[0][0] >= uu[2][2] ? 0 : (uu[1][1] >= uu[2][2] ? 1 : 2);
    double d = std::sqrt(uu[col][col]);
    double u[3] = {uu[0][col] / d, uu[1][col] / d, uu[2][col] / d};
    if (u[0] * ax + u[1] * ay + u[2] * az < 0)
        for (double& v : u) v = -v;
    double l = len3(u[0], u[1], u[2]);
    *axis = {u[0] / l, u[1] / l, u[2] / l};
    return 0;
}

namespace {
// Rotation by angle about a unit axis (Rodrigues).
void rotation(const _Dpt3d& u, double angle, double r[3][3]) {
    double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    r[0][0] = t * u.x * u.x + c;
    r[0][1] = t * u.x * u.y - s * u.z;
    r[0][2] = t * u.x * u.z + s * u.y;
    r[1][0] = t * u.x * u.y + s * u.z;
    r[1][1] = t * u.y * u.y + c;
    r[1][2] = t * u.y * u.z - s * u.x;
    r[2][0] = t * u.x * u.z - s * u.y;
    r[2][1] = t * u.y * u.z + s * u.x;
    r[2][2] = t * u.z * u.z + c;
}
}  // namespace

int LuMatGetIncr(const _Dmatrix3* d, int n, _Dmatrix3* inc) {
    if (!d || !inc || n < 1) return 1;
    double angle;
    _Dpt3d axis;
    LuMatAngAxis(d, &angle, &axis);
    double r[3][3], back[3][3];
    rotation(axis, angle / n, r);
    // n steps, each turning the step's translation on by r, move a point by
    // n * r^(n-1) * s; solve that for s against d's translation.
    rotation(axis, -angle * (n - 1) / n, back);
    double t[3] = {d->m[0][3] / n, d->m[1][3] / n, d->m[2][3] / n};
    *inc = _Dmatrix3{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) inc->m[i][j] = r[i][j];
        inc->m[i][3] = back[i][0] * t[0] + back[i][1] * t[1] + back[i][2] * t[2];
    }
    inc->ident = 0;
    return 0;
}
