// Mappings between device, view-plane, screen, world, object and local coordinates.
#include <cmath>
#include <cstdint>

#include "core/disp_err.h"
#include "core/util/saturate.h"
#include "core/views/view_state.h"
#include "disp/coords.h"
#include "disp/views.h"

namespace {

inline QmDispPubVars* pub() { return QmDispPubVars::get(); }

// A point at the eye is thrown out by a factor near 1e13, far beyond what an i32 holds.
inline i32 truncToI32(float v) { return dspTruncI32(v); }

// Perspective factor for view-frame depth z; remembered for the pick tests.
inline float perspective(QmDispPubVars* pv, const DviewRec* v, float z) {
    // Points on the view plane (z = 0) keep their size, and nearer ones grow: with the eye at 400,
    // z = 200 gives 2. The lower bound keeps the factor finite and positive for points at or
    // behind the eye.
    float den = v->eye - z;
    if (den < 1e-12f) den = 1e-12f;
    const float f = v->eye / den;
    pv->proj.perspFactor = f;
    return f;
}

// One row of an affine transform, with the translation in the fourth column. The products are
// formed in double, so rounding to float is left to the caller.
inline double row(const double (&m)[3][4], int r, const float p[3]) {
    return m[r][0] * p[0] + m[r][1] * p[1] + m[r][2] * p[2] + m[r][3];
}

// View-frame coordinates of an object point, computed without the pipe.
void viewFrame(QmDispPubVars* pv, const float p[3], float out[3]) {
    // Goes from object to world, then into the view. The second step multiplies by the transposed
    // view axes after removing the origin, which inverts the view matrix only while its columns
    // are perpendicular unit vectors.
    const auto& V = pv->curVu->orient.m;
    const _Dmatrix3& O = pv->mat.obj;
    double w[3] = {p[0], p[1], p[2]};
    if (!O.ident)
        for (int r = 0; r < 3; ++r) w[r] = row(O.m, r, p);
    const double d[3] = {w[0] - V[0][3], w[1] - V[1][3], w[2] - V[2][3]};
    for (int r = 0; r < 3; ++r) out[r] = static_cast<float>(V[0][r] * d[0] + V[1][r] * d[1] + V[2][r] * d[2]);
}

// View plane point (x, y, 0) to world, in doubles.
template <class T>
void planeToWorld(const DviewRec* v, const T pl[3], double out[3]) {
    // The third coordinate of pl is not read: points on the view plane have depth 0.
    const auto& V = v->orient.m;
    for (int r = 0; r < 3; ++r) out[r] = V[r][0] * pl[0] + V[r][1] * pl[1] + V[r][3];
}

// World to object through the object matrix's values, whatever its flag.
void worldToObject(const _Dmatrix3& O, const double w[3], double out[3]) {
    // The transpose serves as the inverse, so this holds for a rotation plus a translation but not
    // for a matrix that scales. Callers use it for the object matrix and for local frames alike.
    const auto& M = O.m;
    const double d[3] = {w[0] - M[0][3], w[1] - M[1][3], w[2] - M[2][3]};
    for (int r = 0; r < 3; ++r) out[r] = M[0][r] * d[0] + M[1][r] * d[1] + M[2][r] * d[2];
}

template <class T>
void store(const double in[3], T out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = static_cast<T>(in[r]);
}

// Device point (x, y) of the current view to its view plane, in T.
template <class T>
void devToPlane(T x, T y, T out[3]) {
    // Undoes the scale and offset of diPlnToDev. Device y grows downwards, so its sign flips: with
    // the centre at (200, 200) and scales of 2, device (300, 100) is (50, 50).
    const DviewRec* v = pub()->curVu;
    out[0] = (x - v->cx) / v->sx;
    out[1] = (v->cy - y) / v->sy;
    out[2] = 0;
}

// A view-plane point taken to world, and on to object coordinates when asked, in doubles.
template <class T, class Out>
void planeToWorldOrObject(const T pl[3], bool object, Out out[3]) {
    QmDispPubVars* pv = pub();
    // The intermediate points stay in double and are narrowed only in store, so a float result is
    // rounded once at the end.
    double w[3];
    planeToWorld(pv->curVu, pl, w);
    if (object) {
        double o[3];
        worldToObject(pv->mat.obj, w, o);
        store(o, out);
    } else {
        store(w, out);
    }
}

// Runs f in the given view, switching to it and back when it is not the active one.
template <class F>
i32 inView(i32 view, F f) {
    // A bad index or a missing window gives 1 without running f, so the caller's output is left as
    // it was.
    if (dspBadViewIndex(view)) return 1;
    const DwinRec* w = pub()->win;
    if (!w) return 1;
    // The active index is read before the switch, as diSetVu is expected to change it. The
    // functions passed in read the current view from the shared record, so they give the wrong
    // view's result without this switch.
    const i32 active = w->active;
    if (view == active) return f();
    diSetVu(view);
    const i32 r = f();
    diSetVu(active);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Device and view plane

i32 diDevToPln(const i32 d[2], float out[3]) {
    devToPlane(static_cast<float>(d[0]), static_cast<float>(d[1]), out);
    return 0;
}

i32 diDevToPlnDP(const i32 d[2], double out[3]) {
    devToPlane(static_cast<double>(d[0]), static_cast<double>(d[1]), out);
    return 0;
}

i32 diRdevToPln(const float d[2], float out[3]) {
    devToPlane(d[0], d[1], out);
    return 0;
}

i32 diPlnToDev(const float p[2], i32 out[2]) {
    const DviewRec* v = pub()->curVu;
    // Truncation is towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
    out[0] = truncToI32(v->sx * p[0] + v->cx);
    out[1] = truncToI32(v->cy - v->sy * p[1]);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Device to world and object

namespace {
// A device point through the view plane into world or object space, in the precision of out.
template <class D, class T>
i32 devToSpace(i32 (*toPlane)(const D*, T*), const D* d, bool object, T* out) {
    // The plane point has the type of the output, so the double variant does not pass through
    // float on its way.
    T pl[3];
    toPlane(d, pl);
    planeToWorldOrObject(pl, object, out);
    return 0;
}
}  // namespace

i32 diDevToWld(const i32 d[2], float out[3]) { return devToSpace(diDevToPln, d, false, out); }

i32 diRdevToWld(const float d[2], float out[3]) { return devToSpace(diRdevToPln, d, false, out); }

i32 diDevToObj(const i32 d[2], float out[3]) { return devToSpace(diDevToPln, d, true, out); }

i32 diDevToObjDP(const i32 d[2], double out[3]) { return devToSpace(diDevToPlnDP, d, true, out); }

i32 diRdevToObj(const float d[2], float out[3]) { return devToSpace(diRdevToPln, d, true, out); }

i32 diDevToWldVuId(i32 view, const i32 d[2], float out[3]) {
    return inView(view, [&] { return diDevToWld(d, out); });
}

// ---------------------------------------------------------------------------------------------
// Object and world to device

i32 diObjToWld(float p[3]) {
    // Works in place: all three sums are finished in w before p is overwritten. Unlike viewFrame
    // it applies the matrix whatever its ident flag says.
    const _Dmatrix3& O = pub()->mat.obj;
    double w[3];
    for (int r = 0; r < 3; ++r) w[r] = row(O.m, r, p);
    store(w, p);
    return 0;
}

// Uses the ready-made pipe, so the result is right only if the pipe matches the current view and
// object matrix. diObjToDev3 works from those two directly and does not need it.
i32 diObjToDev(const float p[3], float out[2]) {
    QmDispPubVars* pv = pub();
    const DviewRec* v = pv->curVu;
    const auto& P = pv->proj.pipe.m;
    float x = static_cast<float>(row(P, 0, p));
    float y = static_cast<float>(row(P, 1, p));
    if (v->perspective) {
        // Depth serves only for the factor here, so the third row is evaluated in perspective
        // views alone.
        const float f = perspective(pv, v, static_cast<float>(row(P, 2, p)));
        x *= f;
        y *= f;
    }
    out[0] = v->sx * x + v->cx;
    out[1] = v->cy - v->sy * y;
    return 0;
}

i32 diObjToDevVuId(i32 view, const float p[3], float out[2]) {
    return inView(view, [&] { return diObjToDev(p, out); });
}

i32 diObjToDev3(const float p[3], float out[3]) {
    QmDispPubVars* pv = pub();
    const DviewRec* v = pv->curVu;
    // These are view-frame coordinates; in a perspective view x and y are then scaled towards the
    // view axis.
    float P[3];
    viewFrame(pv, p, P);
    if (v->perspective) {
        const float f = perspective(pv, v, P[2]);
        P[0] *= f;
        P[1] *= f;
    }
    out[0] = v->sx * P[0] + v->cx;
    out[1] = v->cy - v->sy * P[1];
    // The depth is brought to pixels by the x scale, but it does not get the perspective factor.
    out[2] = v->sx * P[2];
    return 0;
}

i32 diObjToDev3VuId(i32 view, const float p[3], float out[3]) {
    return inView(view, [&] { return diObjToDev3(p, out); });
}

i32 diWldToRdev(const float p[3], float out[2]) {
    // The identity flag is raised for the length of the call so that viewFrame takes p as a world
    // point. This has to go through diObjToDev3, since diObjToDev reads the pipe and would not
    // notice the flag. The flag is shared state and must be put back before returning.
    u8& flag = pub()->mat.obj.ident;
    const u8 saved = flag;
    flag = 1;
    float d[3];
    diObjToDev3(p, d);
    flag = saved;
    out[0] = d[0];
    out[1] = d[1];
    return 0;
}

i32 diWldToDev(const float p[3], i32 out[2]) {
    float d[2];
    diWldToRdev(p, d);
    out[0] = truncToI32(d[0]);
    out[1] = truncToI32(d[1]);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Screen coordinates

i32 diObjToScr(const float p[3], float out[3]) {
    // The same path as diObjToDev3, but the result stays in view-plane units around the view
    // centre, with y up and the depth as it was before perspective.
    QmDispPubVars* pv = pub();
    const DviewRec* v = pv->curVu;
    viewFrame(pv, p, out);
    if (v->perspective) {
        const float f = perspective(pv, v, out[2]);
        out[0] *= f;
        out[1] *= f;
    }
    return 0;
}

// Reads the pipe, as diObjToDev does, and so depends on it being current.
i32 diObjToScr2(const float p[3], float out[3]) {
    QmDispPubVars* pv = pub();
    const DviewRec* v = pv->curVu;
    const auto& P = pv->proj.pipe.m;
    float x = static_cast<float>(row(P, 0, p));
    float y = static_cast<float>(row(P, 1, p));
    float z = static_cast<float>(row(P, 2, p));
    if (v->perspective) {
        const float f = perspective(pv, v, z);
        x *= f;
        y *= f;
        // Here the depth is scaled by the factor too, unlike in diObjToScr and diObjToDev3.
        z *= f;
    }
    // Pixels from the viewport's left and bottom edges, y up, as GL viewports count.
    out[0] = v->sx * x + v->cx - v->left;
    // cy - top is half the viewport's height, so it serves as the distance from the bottom edge as
    // well: for 0 to 399 it is 200.
    out[1] = v->sy * y + v->cy - v->top;
    // For front 200 and back -200, z = 200 gives -1 and z = -200 gives 1, so nearer points get the
    // smaller depth. The planes must differ, and the range is -1 to 1 only when they lie evenly
    // about 0.
    out[2] = -2.0f * z / (v->front - v->back);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Normalised device

i32 diDevToNrm(const float p[2], float out[2]) {
    const DwinRec* w = pub()->win;
    // Dividing by the last pixel's index makes that pixel exactly 1: 399 / 399 in a window 400
    // wide. The window has to be more than one pixel wide and high.
    out[0] = p[0] / static_cast<float>(w->width - 1);
    out[1] = p[1] / static_cast<float>(w->height - 1);
    return 0;
}

i32 diLimDevToNrm(const float lim[4], float out[4]) {
    const DwinRec* w = pub()->win;
    // The limits are ordered min and max of x, then of y, so the first two take the width and the
    // last two the height.
    const float sx = static_cast<float>(w->width - 1), sy = static_cast<float>(w->height - 1);
    out[0] = lim[0] / sx;
    out[1] = lim[1] / sx;
    out[2] = lim[2] / sy;
    out[3] = lim[3] / sy;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Local frames

namespace {
template <class T>
void toLocal(const _Dmatrix3* m, T p[3]) {
    // p is copied first because it is also the output. The frame must be a rotation plus a
    // translation, as worldToObject uses the transpose.
    const double w[3] = {p[0], p[1], p[2]};
    double o[3];
    worldToObject(*m, w, o);
    store(o, p);
}
template <class T>
void toParent(const _Dmatrix3* m, T p[3]) {
    // The coordinates are read out before the result is stored over them. Together with toLocal
    // this gives a round trip, up to rounding, for frames without scaling.
    const double x = p[0], y = p[1], z = p[2];
    double o[3];
    for (int r = 0; r < 3; ++r) o[r] = m->m[r][0] * x + m->m[r][1] * y + m->m[r][2] * z + m->m[r][3];
    store(o, p);
}
}  // namespace

i32 diWldToLoc(const _Dmatrix3* m, float p[3]) {
    toLocal(m, p);
    return 0;
}

i32 diWldToLocDP(const _Dmatrix3* m, double p[3]) {
    toLocal(m, p);
    return 0;
}

i32 diLocToWld(const _Dmatrix3* m, float p[3]) {
    toParent(m, p);
    return 0;
}

i32 diLocToWldDP(const _Dmatrix3* m, double p[3]) {
    toParent(m, p);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Projection through a view

namespace {

// Sight line through a real device point of the current view: a world point on the view
// plane and the direction towards the eye.
void sightLine(const float d[2], float P[3], float dir[3]) {
    // Everything here depends on the current view, so the callers run it inside inView.
    const DviewRec* v = pub()->curVu;
    diRdevToWld(d, P);
    const auto& V = v->orient.m;
    // The third column is the view's z axis, which points at the eye; without perspective it is
    // the direction for every point.
    const double z[3] = {V[0][2], V[1][2], V[2][2]};
    if (!v->perspective) {
        store(z, dir);
        return;
    }
    double e[3];
    // The eye sits on the z axis at distance eye from the view origin, and P is subtracted to get
    // the vector to it.
    for (int r = 0; r < 3; ++r) e[r] = V[r][3] + v->eye * z[r] - P[r];
    const double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    // A point practically at the eye has no usable direction and is left unscaled rather than
    // divided by almost zero.
    if (len > 1e-12)
        for (double& c : e) c /= len;
    store(e, dir);
}

}  // namespace

// Meets the sight line with the plane's surface and gives the point in the plane's own x and y.
// The third column of the plane matrix is the normal and the fourth is the origin.
i32 diProjPntPln(const float d[2], const _Dmatrix3* plane, i32 view, float out[2]) {
    return inView(view, [&] {
        float P[3], dir[3];
        sightLine(d, P, dir);
        const auto& M = plane->m;
        const double N[3] = {M[0][2], M[1][2], M[2][2]};
        const double Q[3] = {M[0][3], M[1][3], M[2][3]};
        const double den = dir[0] * N[0] + dir[1] * N[1] + dir[2] * N[2];
        // A sight line parallel to the plane has no single meeting point: the output is (0, 0) and
        // the result is still 0.
        if (std::fabs(den) < 1e-12) {
            out[0] = out[1] = 0.0f;
            return 0;
        }
        // s solves (P + s * dir - Q) . N = 0. It may be negative, as the whole line counts: from z
        // = 5 along +z, the plane z = 2 is met at s = -3.
        const double s = ((Q[0] - P[0]) * N[0] + (Q[1] - P[1]) * N[1] + (Q[2] - P[2]) * N[2]) / den;
        double X[3];
        for (int r = 0; r < 3; ++r) X[r] = P[r] + s * dir[r] - Q[r];
        // X is measured from the plane's origin, so its products with the first two columns are
        // the plane coordinates.
        out[0] = static_cast<float>(X[0] * M[0][0] + X[1] * M[1][0] + X[2] * M[2][0]);
        out[1] = static_cast<float>(X[0] * M[0][1] + X[1] * M[1][1] + X[2] * M[2][1]);
        return 0;
    });
}

// Finds where the sight line meets a sphere given in world coordinates. A miss returns 1 with
// zeros in out; a bad view also returns 1 but leaves out unwritten.
i32 diProjPntSph(const float d[2], const float centre[3], float radius, i32 view, double out[3]) {
    return inView(view, [&] {
        float P[3], dir[3];
        sightLine(d, P, dir);
        const float* G = centre;
        const float a = dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2];
        const float b = 2.0f * ((P[0] - G[0]) * dir[0] + (P[1] - G[1]) * dir[1] + (P[2] - G[2]) * dir[2]);
        const float gg = G[0] * G[0] + G[1] * G[1] + G[2] * G[2];
        const float pp = P[0] * P[0] + P[1] * P[1] + P[2] * P[2];
        const float gp = G[0] * P[0] + G[1] * P[1] + G[2] * P[2];
        // Putting the line into the sphere's equation gives a * s * s + b * s + k = 0, where k is
        // the squared distance from P to the centre less the squared radius. It is negative when P
        // is inside.
        const float k = gg + pp - 2.0f * gp - radius * radius;
        const float disc = b * b - 4.0f * a * k;
        // A direction of almost no length would make the division below meaningless. A line that
        // just touches has disc 0 and counts as a hit.
        if (std::fabs(a) < 1e-24f || disc < 0.0f) {
            out[0] = out[1] = out[2] = 0.0;
            return 1;
        }
        // The root further along the direction to the eye: the visible side.
        const float s = (std::sqrt(disc) - b) / (2.0f * a);
        // With P at the centre, radius 5 and a unit direction along z, a is 1, b is 0, k is -25
        // and disc is 100, so s is 5 and the point lies 5 towards the eye.
        for (int r = 0; r < 3; ++r) out[r] = P[r] + s * dir[r];
        return 0;
    });
}
