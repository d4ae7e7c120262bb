// Operations on transform records.
#include <cmath>
#include <cstring>

#include "disp/matrix.h"

namespace {

// Marks m as a general matrix; the upper bytes of the flag word are not ours to touch.
inline void clearFlag(_Dmatrix3* m) { m->ident = 0; }

// p' = R.p + t in doubles.
inline void apply(const _Dmatrix3* m, const double p[3], double out[3]) {
    for (int r = 0; r < 3; ++r)
        out[r] = m->m[r][0] * p[0] + m->m[r][1] * p[1] + m->m[r][2] * p[2] + m->m[r][3];
}

// The result is formed in o before out is written, so out may be p itself, as diXformPt3 passes
// it.
inline void applyF(const _Dmatrix3* m, const float p[3], float out[3]) {
    const double d[3] = {p[0], p[1], p[2]};
    double o[3];
    apply(m, d, o);
    for (int r = 0; r < 3; ++r) out[r] = static_cast<float>(o[r]);
}

}  // namespace

// c = a.b: a point goes through b first, then a. An identity operand makes the result a copy of
// the whole other record, flag included, so identity times identity stays flagged.
i32 diMultMat(const _Dmatrix3* a, const _Dmatrix3* b, _Dmatrix3* c) {
    // The flag alone decides and the elements are not looked at. Code that writes elements must
    // therefore clear it, or its change is ignored here.
    if (a->ident) {
        if (c != b) std::memcpy(c, b, sizeof *c);
        return 0;
    }
    if (b->ident) {
        if (c != a) std::memcpy(c, a, sizeof *c);
        return 0;
    }
    // Formed apart so that c may be one of the operands.
    double p[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            p[r][k] = a->m[r][0] * b->m[0][k] + a->m[r][1] * b->m[1][k] + a->m[r][2] * b->m[2][k];
        // The implied fourth row is 0 0 0 1, so a's own translation enters the last column only.
        p[r][3] += a->m[r][3];
    }
    std::memcpy(c->m, p, sizeof p);
    clearFlag(c);
    return 0;
}

// Inverts by transposing the rotation and taking t' = -(transposed R).t, which holds only for
// unit, mutually perpendicular columns; a scaled matrix does not come back inverted. A quarter
// turn about z with t = (5, 0, 0) gives t' = (0, 5, 0). b may be a, since q is filled first.
void diInvMat(const _Dmatrix3* a, _Dmatrix3* b) {
    if (a->ident == 1) {
        if (b != a) std::memcpy(b, a, sizeof *b);
        return;
    }
    double q[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) q[r][k] = a->m[k][r];
        q[r][3] = -(a->m[0][r] * a->m[0][3] + a->m[1][r] * a->m[1][3] + a->m[2][r] * a->m[2][3]);
    }
    std::memcpy(b->m, q, sizeof q);
    clearFlag(b);
}

// The axis (x, y, z) must have unit length and the angle is in radians. The turn is multiplied on
// the left, so it acts about the origin after the old m and swings its translation too: a quarter
// turn about z takes t = (1, 0, 0) to (0, 1, 0).
i32 diRotMat(double x, double y, double z, double angle, _Dmatrix3* m) {
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    _Dmatrix3 rot = {};
    rot.m[0][0] = x * x * k + c;
    rot.m[0][1] = x * y * k - z * s;
    rot.m[0][2] = x * z * k + y * s;
    rot.m[1][0] = x * y * k + z * s;
    rot.m[1][1] = y * y * k + c;
    rot.m[1][2] = y * z * k - x * s;
    rot.m[2][0] = x * z * k - y * s;
    rot.m[2][1] = y * z * k + x * s;
    rot.m[2][2] = z * z * k + c;
    const _Dmatrix3 old = *m;
    return diMultMat(&rot, &old, m);
}

// Scales the rotation part and leaves the translation, so the object grows about its own origin.
// The columns then lose unit length, which diInvMat relies on; diNrmlMat brings it back.
i32 diScaleMat(_Dmatrix3* m, double s) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) m->m[r][k] *= s;
    clearFlag(m);
    return 0;
}

// The shift runs along the matrix's own x and y axes, not the outer ones: after a quarter turn
// about z, dx = 2 adds (0, 2, 0) to the translation.
i32 diMoveMat(_Dmatrix3* m, double dx, double dy) {
    for (int r = 0; r < 3; ++r) m->m[r][3] += dx * m->m[r][0] + dy * m->m[r][1];
    clearFlag(m);
    return 0;
}

// Brings each column back to unit length but does not make the columns perpendicular again.
i32 diNrmlMat(_Dmatrix3* m) {
    if (m->ident) return 0;
    for (int k = 0; k < 3; ++k) {
        const double len = std::sqrt(m->m[0][k] * m->m[0][k] + m->m[1][k] * m->m[1][k] + m->m[2][k] * m->m[2][k]);
        // A vanishing column has no direction to keep; it stays as it is instead of being divided
        // by nearly zero.
        if (len < 1e-12) continue;
        for (int r = 0; r < 3; ++r) m->m[r][k] /= len;
    }
    return 0;
}

// Codes 1 to 3 give the +x, +y and +z columns, 4 and 5 give -x and -y, and every other code, 0 as
// well as 6, falls to -z.
void diXformGetAxis(const _Dmatrix3* m, i32 code, double origin[3], double axis[3]) {
    int col = 2;
    double sign = -1;
    if (code >= 1 && code <= 3) {
        col = code - 1;
        sign = 1;
    } else if (code == 4 || code == 5) {
        col = code - 4;
    }
    for (int r = 0; r < 3; ++r) {
        origin[r] = m->m[r][3];
        axis[r] = sign * m->m[r][col];
    }
}

// Rotation part only, as a direction has no position. The components are copied first because v is
// overwritten row by row.
void diXformDir(const _Dmatrix3* m, double v[3]) {
    const double x = v[0], y = v[1], z = v[2];
    for (int r = 0; r < 3; ++r) v[r] = m->m[r][0] * x + m->m[r][1] * y + m->m[r][2] * z;
}

i32 diXformPt3(const _Dmatrix3* m, float p[3]) {
    applyF(m, p, p);
    return 0;
}

// The point is taken at z = 0 and the z it gets from the matrix is dropped.
i32 diXformPt2(const _Dmatrix3* m, float p[2]) {
    const float in[3] = {p[0], p[1], 0.0f};
    float out[3];
    applyF(m, in, out);
    p[0] = out[0];
    p[1] = out[1];
    return 0;
}

// rec is a point followed by a vector from it. Both ends are moved as points and subtracted again,
// so the translation cancels in the vector: a shift by (10, 0, 0) turns (1, 0, 0 | 0, 0, 1) into
// (11, 0, 0 | 0, 0, 1).
i32 diXformPnt(const _Dmatrix3* m, float rec[6]) {
    const float tip[3] = {rec[0] + rec[3], rec[1] + rec[4], rec[2] + rec[5]};
    float p[3], q[3];
    applyF(m, rec, p);
    applyF(m, tip, q);
    for (int r = 0; r < 3; ++r) {
        rec[r] = p[r];
        rec[3 + r] = q[r] - p[r];
    }
    return 0;
}

i32 diXformVtx(const _Dmatrix3* m, float rec[9]) {
    const float u[3] = {rec[0] + rec[3], rec[1] + rec[4], rec[2] + rec[5]};
    const float w[3] = {rec[0] + rec[6], rec[1] + rec[7], rec[2] + rec[8]};
    float p[3], pu[3], pw[3];
    applyF(m, rec, p);
    applyF(m, u, pu);
    applyF(m, w, pw);
    for (int r = 0; r < 3; ++r) {
        rec[r] = p[r];
        rec[3 + r] = pu[r] - p[r];
        rec[6 + r] = pw[r] - p[r];
    }
    return 0;
}

namespace {
// Returns 0 for equal and 1 for different, element by element. Four columns include the
// translation, three leave it out.
i32 cmpColumns(const _Dmatrix3* a, const _Dmatrix3* b, int cols) {
    if (a->ident && b->ident) return 0;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < cols; ++k)
            if (std::fabs(a->m[r][k] - b->m[r][k]) > 1e-12) return 1;
    return 0;
}
}  // namespace

i32 diMatCmp(const _Dmatrix3* a, const _Dmatrix3* b) { return cmpColumns(a, b, 4); }

i32 diMatCmpRot(const _Dmatrix3* a, const _Dmatrix3* b) { return cmpColumns(a, b, 3); }
