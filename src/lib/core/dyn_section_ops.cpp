// Section plane operations: the box planes derived from the base frame and the offsets,
// moving and turning planes, the second set, the hit and clip tests and the plane outlines.
#include <cmath>

#include "core/dyn_section_ops.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/geom.h"
#include "disp/matrix.h"
#include "disp/sectcap.h"
#include "norx_core.h"

namespace {

// Keeps six box planes in step with one base frame and six offsets, and tests pixels and points
// against them. The setters change the base frame or an offset and then run derive, which rebuilds
// the six frames and rectangles together. The second set of three planes stands apart: each has
// its own base frame and is rebuilt by updatePlane2. The world matrix is applied late, on the way
// to object coordinates for drawing and hit testing and to world coordinates for clipping.
constexpr double kTol = 1e-12;

_Dpt3d column(const _Dmatrix3& m, int c) { return _Dpt3d{m.m[0][c], m.m[1][c], m.m[2][c]}; }

// Leaves ident alone, so callers clear it themselves once the origin has moved.
void setOrigin(_Dmatrix3& m, const _Dpt3d& p) {
    m.m[0][3] = p.x;
    m.m[1][3] = p.y;
    m.m[2][3] = p.z;
}

_Dpt3d along(const _Dpt3d& o, double d, const _Dpt3d& a) { return _Dpt3d{o.x + d * a.x, o.y + d * a.y, o.z + d * a.z}; }

double dot(const _Dpt3d& a, const _Dpt3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// m turned by angle about a world axis through the coordinate origin (from the left).
_Dmatrix3 turned(const _Dmatrix3& m, const _Dpt3d& axis, double angle) {
    _Dmatrix3 r = m;
    r.ident = 0;
    diRotMat(axis.x, axis.y, axis.z, angle, &r);
    r.ident = 0;
    return r;
}

// m turned about its own axis c (0 x, 1 y, 2 z), its origin kept.
_Dmatrix3 turnedOwn(const _Dmatrix3& m, int c, double angle) {
    // Turning about the direction of column c also swings the origin around the coordinate origin,
    // so the old origin is put back afterwards.
    _Dmatrix3 r = turned(m, column(m, c), angle);
    setOrigin(r, column(m, 3));
    return r;
}

// Axis of the base frame along which box plane i moves: z for 0 and 3, y for 1 and 4, x for 2 and 5.
int moveAxis(int i) { return 2 - i % 3; }

// The six box planes from the base frame and the offsets.
void derive(DynSectionData& d) {
    // Offsets are signed distances from the base origin: planes 0, 1 and 2 lie along base z, y and
    // x with normals along those axes, and planes 3, 4 and 5 have the opposite normals. The order
    // matters, because 4 is turned from 0, then 1 and 2 from 4, and 5 from 2. Each origin is set
    // after its turn, which would otherwise displace it.
    const _Dmatrix3& B = d.base.frame;
    const _Dpt3d o = column(B, 3), X = column(B, 0), Y = column(B, 1), Z = column(B, 2);
    const double* off = d.offsets;
    DynSectionPlaneQuad* p = d.planes;
    p[0].frame = B;
    setOrigin(p[0].frame, along(o, off[0], Z));
    p[3].frame = turned(B, X, M_PI);
    setOrigin(p[3].frame, along(o, off[3], Z));
    p[4].frame = turned(p[0].frame, X, M_PI / 2);
    setOrigin(p[4].frame, along(o, off[4], Y));
    p[1].frame = turned(p[4].frame, Z, M_PI);
    setOrigin(p[1].frame, along(o, off[1], Y));
    p[2].frame = turned(p[4].frame, Z, M_PI / 2);
    setOrigin(p[2].frame, along(o, off[2], X));
    p[5].frame = turned(p[2].frame, Z, M_PI);
    setOrigin(p[5].frame, along(o, off[5], X));
    // Plane 0 copies the base frame's mark, which is 1 after reset although the origin is now at z
    // 100. Left set, sameMatrix would call it equal to an identity matrix and setPlaneMatrix would
    // ignore the request.
    for (int i = 0; i < 6; ++i) p[i].frame.ident = 0;
    auto rect = [](DynSectionPlaneQuad& q, double x1, double x2, double y1, double y2) {
        q.x1 = float(x1);
        q.x2 = float(x2);
        q.y1 = float(y1);
        q.y2 = float(y2);
    };
    // Limits are in each plane's own axes, with the higher value in x1 and y1 while offsets 0 to 2
    // exceed 3 to 5. Where an in-plane axis runs against the base axis, the offsets are negated
    // and swapped: plane 1's x is minus base x, so offsets 100 and -100 give x1 = 100 and x2 =
    // -100.
    rect(p[0], off[2], off[5], off[1], off[4]);
    rect(p[1], -off[5], -off[2], off[0], off[3]);
    rect(p[2], off[1], off[4], off[0], off[3]);
    rect(p[3], off[2], off[5], -off[4], -off[1]);
    rect(p[4], off[2], off[5], off[0], off[3]);
    rect(p[5], -off[4], -off[1], off[0], off[3]);
}

// Offsets one unit outside the bounding box on every side of the base frame.
void offsetsFromBox(DynSectionData& d) {
    // Read as six consecutive doubles, so the limits must stay together in LsLim3 with xmin first.
    const double* box = &d.box.xmin;
    const _Dmatrix3& B = d.base.frame;
    const double o[3] = {B.m[0][3], B.m[1][3], B.m[2][3]};
    double r[3][2];
    for (int c = 0; c < 3; ++c) {
        const double axis[3] = {B.m[0][c], B.m[1][c], B.m[2][c]};
        // The range is measured from the base origin, as the offsets are. For a box from -100 to
        // 100 and an origin at x 50 with unturned axes, x gives -150 to 50, so offsets 5 and 2
        // become -151 and 51 and the planes still stand at -101 and 101.
        diBndBoxPrjAx(box, o, axis, r[c]);
    }
    d.offsets[0] = r[2][1] + 1;
    d.offsets[1] = r[1][1] + 1;
    d.offsets[2] = r[0][1] + 1;
    d.offsets[3] = r[2][0] - 1;
    d.offsets[4] = r[1][0] - 1;
    d.offsets[5] = r[0][0] - 1;
    derive(d);
}

bool sameMatrix(const _Dmatrix3& a, const _Dmatrix3& b, bool rotationOnly) {
    // Two marked matrices count as equal without comparing numbers, so a stale mark gives a wrong
    // answer here.
    if (!rotationOnly && (a.ident & 0xff) && (b.ident & 0xff)) return true;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < (rotationOnly ? 3 : 4); ++c)
            if (std::fabs(a.m[r][c] - b.m[r][c]) > kTol) return false;
    return true;
}

// The loop of a plane's rectangle corners at z 0, placed in object coordinates.
void placedLoop(const DynSectionPlaneQuad& q, const _Dmatrix3& world, const float (&order)[5][2], float out[5][3]) {
    const _Dmatrix3 f = dspSectObjFrame(world, q.frame);
    const float xs[2] = {q.x1, q.x2}, ys[2] = {q.y1, q.y2};
    for (int k = 0; k < 5; ++k) {
        // The order entries are 0 or 1 and select a limit: {1, 0} gives the corner (x2, y1).
        out[k][0] = xs[int(order[k][0])];
        out[k][1] = ys[int(order[k][1])];
        out[k][2] = 0;
        diXformPt3(&f, out[k]);
    }
}

// Whether device pixel (x, y) falls in the plane's projected rectangle.
bool hits(const DynSectionPlaneQuad& q, const _Dmatrix3& world, int x, int y) {
    static const float kLoop[5][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float loop[5][3];
    placedLoop(q, world, kLoop, loop);
    double poly[10];
    for (int k = 0; k < 5; ++k) {
        float dv[2];
        diObjToDev(loop[k], dv);
        poly[2 * k] = dv[0];
        poly[2 * k + 1] = dv[1];
    }
    const double pt[2] = {double(x), double(y)};
    // Starts as outside, and whatever differs from kPolyOutside afterwards counts as a hit.
    i32 r = kPolyOutside;
    diPolyInPtChk(5, poly, pt, &r);
    return r != kPolyOutside;
}

_Dmatrix3 worldFrame(const _Dmatrix3& world, const _Dmatrix3& frame) {
    _Dmatrix3 w;
    diMultMat(&world, &frame, &w);
    return w;
}

// Positive on the side the normal points to, and a true distance while column 2 has unit length.
// With an identity world matrix and plane 0 at z 100, a point at z 130 gives 30.
double signedDistance(const _Dmatrix3& w, const _Dpt3d& p) {
    const _Dpt3d o = column(w, 3), n = column(w, 2);
    return (p.x - o.x) * n.x + (p.y - o.y) * n.y + (p.z - o.z) * n.z;
}

void drawPlane(const DynSectionPlaneQuad& q, const _Dmatrix3& world) {
    static const float kLoop[5][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}};
    float loop[5][3];
    placedLoop(q, world, kLoop, loop);
    Dpline3Rec rec{};
    rec.at = DwireAt{0, q.color.r, q.color.g, q.color.b, 0, 2};
    rec.kind = 1;
    rec.count = 5;
    // A turned plane's outline is enclosed only by all four corners.
    for (int c = 0; c < 3; ++c) {
        rec.lo[c] = rec.hi[c] = loop[0][c];
        // The fifth point repeats the first, so four corners are enough.
        for (int k = 1; k < 4; ++k) {
            rec.lo[c] = std::min(rec.lo[c], loop[k][c]);
            rec.hi[c] = std::max(rec.hi[c], loop[k][c]);
        }
    }
    // Points into this function's stack, so the record is good for the duration of the call below.
    rec.pts = loop;
    QmDispPubVars::get()->dev.ent.entPline3(0, &rec);
}

}  // namespace

int dspSectPlaneCount(int mode) {
    static const int kCount[5] = {1, 6, 2, 0, 3};
    return mode >= 0 && mode < 5 ? kCount[mode] : 0;
}

// Mode 2 with active plane 1 gives 1 and then 4, and a further k returns 1 with id -1. A result of
// 0 does not vouch for active, which is passed through unchecked, so callers also test the id with
// dspSectBoxIndex.
int dspSectPlaneId(int mode, int active, int k, int* id) {
    *id = -1;
    if (mode == 0) {
        if (k != 0) return 1;
        *id = active;
    } else if (mode == 1) {
        if (!dspSectBoxIndex(k)) return 1;
        *id = k;
    } else {
        if (k == 0) *id = active;
        else if (k == 1) *id = dspSectOpposite(active);
        else return 1;
    }
    return 0;
}

_Dmatrix3 dspSectObjFrame(const _Dmatrix3& world, const _Dmatrix3& frame) {
    _Dmatrix3 inv, wf, out;
    diInvMat(&QmDispPubVars::get()->mat.obj, &inv);
    diMultMat(&world, &frame, &wf);
    diMultMat(&inv, &wf, &out);
    out.ident = 0;
    return out;
}

int dspSectFacing(const _Dmatrix3& f) {
    const auto& pipe = QmDispPubVars::get()->proj.pipe.m;
    const double rn = pipe[2][0] * f.m[0][2] + pipe[2][1] * f.m[1][2] + pipe[2][2] * f.m[2][2];
    // Edge-on planes (r . n = 0 up to the rounding of the quarter turns) do not face the viewer.
    return rn > kTol ? 1 : 0;
}

// Mode, active plane, bounding box and the second set's base frames and directions keep their
// values.
void DynSection::reset() {
    _Dmatrix3& B = d_->base.frame;
    B = _Dmatrix3{};
    B.ident = 1;
    B.m[0][0] = B.m[1][1] = B.m[2][2] = 1;
    const double off[6] = {100, 100, 100, -100, -100, -100};
    for (int i = 0; i < 6; ++i) d_->offsets[i] = off[i];
    for (int i = 0; i < 3; ++i) {
        d_->on2[i] = false;
        d_->offsets2[i] = 0;
    }
    d_->activePlane2 = -1;
    d_->pickPlane2 = -1;
    derive(*d_);
}

// Offsets set one by one are lost here, because the six are recomputed from the bounding box; a
// new box therefore has to be stored before this call.
void DynSection::setBasePlane(const _Dmatrix3& m) {
    d_->base.frame = m;
    offsetsFromBox(*d_);
}

void DynSection::setBasePlaneOrigin(const _Dpt3d& p) {
    setOrigin(d_->base.frame, p);
    d_->base.frame.ident = 0;
    offsetsFromBox(*d_);
}

void DynSection::setPlaneOffset(int i, double d) {
    if (!dspSectBoxIndex(i) || std::fabs(d - d_->offsets[i]) <= kTol) return;
    d_->offsets[i] = d;
    derive(*d_);
}

void DynSection::setPlaneOrigin(int i, const _Dpt3d& p) {
    if (!dspSectBoxIndex(i)) return;
    const _Dmatrix3& B = d_->base.frame;
    const _Dpt3d a = column(B, moveAxis(i)), o = column(B, 3);
    // The part of the move along the plane's axis becomes its new offset.
    const double d = dot(a, _Dpt3d{p.x - o.x, p.y - o.y, p.z - o.z});
    if (std::fabs(d - d_->offsets[i]) > kTol) {
        d_->offsets[i] = d;
        derive(*d_);
    }
    const double df = static_cast<float>(d);
    // The sideways part moves the base origin, and the other planes go with it. With an unturned
    // base at the origin, placing plane 0 at (3, 4, 50) gives offset 50 and base origin (3, 4, 0).
    setOrigin(d_->base.frame, _Dpt3d{p.x - df * a.x, p.y - df * a.y, p.z - df * a.z});
    d_->base.frame.ident = 0;
    derive(*d_);
}

// Works backwards from one plane's wanted frame to the base frame that derive would need to
// produce it. An unchanged frame ends the call, a pure move goes to setPlaneOrigin, and a turn
// rebuilds the base with the offsets kept, so the box turns as a rigid body.
void DynSection::setPlaneMatrix(int i, const _Dmatrix3& m) {
    if (!dspSectBoxIndex(i)) return;
    const _Dmatrix3 f = d_->planes[i].frame;
    if (sameMatrix(m, f, false)) return;
    if (sameMatrix(m, f, true)) {
        setPlaneOrigin(i, column(m, 3));
        return;
    }
    const _Dpt3d mz = column(m, 2), mt = column(m, 3);
    const double off = d_->offsets[i];
    // Steps from the plane back to the base origin. Normals of planes 3 to 5 run against the base
    // axis, hence the other sign: plane 3 at z -100 has offset -100 and normal -z, and -100 times
    // -z leads back to z 0.
    const _Dpt3d origin = along(mt, i < 3 ? -off : off, mz);
    _Dmatrix3 b = m;
    b.ident = 0;
    // Undoes derive's turns in reverse order. The side planes have base z as their own y, so 1, 2
    // and 5 first turn about y to plane 4's orientation and then, like 4, by -90 degrees about x.
    // Plane 0 already has the base orientation.
    switch (i) {
    case 3: b = turnedOwn(b, 0, M_PI); break;
    case 4: b = turnedOwn(b, 0, -M_PI / 2); break;
    case 1: b = turnedOwn(turnedOwn(b, 1, M_PI), 0, -M_PI / 2); break;
    case 2: b = turnedOwn(turnedOwn(b, 1, -M_PI / 2), 0, -M_PI / 2); break;
    case 5: b = turnedOwn(turnedOwn(b, 1, M_PI / 2), 0, -M_PI / 2); break;
    default: break;
    }
    setOrigin(b, origin);
    b.ident = 0;
    d_->base.frame = b;
    derive(*d_);
}

// The active plane stays put with its normal reversed, and the box swings to its other side. After
// reset with plane 0 active, that plane remains at z 100, the base origin goes to z 200 and plane
// 3 goes from z -100 to z 300.
void DynSection::flip() {
    const int a = d_->activePlane;
    if (!dspSectBoxIndex(a)) return;
    const _Dmatrix3 f = d_->planes[a].frame;
    setPlaneMatrix(a, turnedOwn(f, 1, M_PI));
}

double DynSection::sliceThickness() const {
    const int a = d_->activePlane;
    if (!dspSectBoxIndex(a)) return 0;
    return std::fabs(d_->offsets[a] - d_->offsets[dspSectOpposite(a)]);
}

void DynSection::setSliceThickness(double t) {
    const int a = d_->activePlane;
    if (!dspSectBoxIndex(a)) return;
    const int b = dspSectOpposite(a);
    // The active plane is fixed and its opposite moves to t behind it: plane 0 at 100 with t 30
    // puts plane 3 at 70, and plane 3 at -100 puts plane 0 at -70.
    const double v = a < 3 ? d_->offsets[a] - t : d_->offsets[a] + t;
    if (std::fabs(v - d_->offsets[b]) <= kTol) return;
    d_->offsets[b] = v;
    derive(*d_);
}

namespace {
// Midpoint of two diagonal corners in the section's own coordinates, without the world matrix.
_Dpt3d centre(const DynSectionPlaneQuad& q) {
    float a[3] = {q.x2, q.y2, 0}, b[3] = {q.x1, q.y1, 0};
    diXformPt3(&q.frame, a);
    diXformPt3(&q.frame, b);
    return _Dpt3d{(double(a[0]) + b[0]) / 2, (double(a[1]) + b[1]) / 2, (double(a[2]) + b[2]) / 2};
}
}  // namespace

_Dpt3d DynSection::planeCentrePoint(int i) const {
    return dspSectBoxIndex(i) ? centre(d_->planes[i]) : _Dpt3d{0, 0, 0};
}

_Dpt3d DynSection::planeCentrePoint2(int i) const {
    return dspSect2Index(i) ? centre(d_->planes2[i]) : _Dpt3d{0, 0, 0};
}

void DynSection::updatePlane2(int i) {
    if (!dspSect2Index(i)) return;
    DynSectionPlaneQuad& q = d_->planes2[i];
    q.frame = d_->bases2[i].frame;
    setOrigin(q.frame, along(column(q.frame, 3), d_->offsets2[i], column(q.frame, 2)));
    q.frame.ident = 0;
    // Taken after the offset has moved the origin, because the rectangle is measured from the
    // plane's final position.
    const double o[3] = {q.frame.m[0][3], q.frame.m[1][3], q.frame.m[2][3]};
    double rx[2], ry[2];
    const double ax[3] = {q.frame.m[0][0], q.frame.m[1][0], q.frame.m[2][0]};
    const double ay[3] = {q.frame.m[0][1], q.frame.m[1][1], q.frame.m[2][1]};
    diBndBoxPrjAx(&d_->box.xmin, o, ax, rx);
    diBndBoxPrjAx(&d_->box.xmin, o, ay, ry);
    q.x1 = float(rx[1] + 1);
    q.x2 = float(rx[0] - 1);
    q.y1 = float(ry[1] + 1);
    q.y2 = float(ry[0] - 1);
    // The clip equations belong to the current environment, so another section's plane must not
    // update them.
    if (&QmDispPubVars::get()->dyn == this) diClipPlnEqUpd(i);
}

int DynSection::hitTest(int x, int y) {
    DynSectionData& d = *d_;
    if (d.mode != 4) {
        const int n = dspSectPlaneCount(d.mode);
        for (int k = 0; k < n; ++k) {
            int id = -1;
            if (dspSectPlaneId(d.mode, d.activePlane, k, &id) != 0 || !dspSectBoxIndex(id)) break;
            // In box mode a plane turned away from the viewer cannot be picked; among the rest the
            // lowest index hit wins.
            if (d.mode == 1 && !dspSectFacing(dspSectObjFrame(d.world, d.planes[id].frame))) continue;
            if (hits(d.planes[id], d.world, x, y)) return d.pickPlane = id;
        }
        return d.pickPlane = -1;
    }
    int cand[3], nc = 0;
    for (int i = 0; i < 3; ++i)
        if (d.on2[i] && hits(d.planes2[i], d.world, x, y)) cand[nc++] = i;
    if (nc == 0) return d.pickPlane2 = -1;
    if (nc == 1) return d.pickPlane2 = cand[0];
    const float dv[2] = {float(x), float(y)};
    float wp[3];
    diRdevToWld(dv, wp);
    const _Dpt3d p{wp[0], wp[1], wp[2]};
    auto dist = [&](int i) {
        const _Dmatrix3 w = worldFrame(d.world, d.planes2[i].frame);
        const _Dpt3d n = column(w, 2), q = column(w, 3);
        const double s = dot(p, n) - dot(q, n);
        return s * s;
    };
    // Several planes under the pixel are settled by squared distance to the world point found for
    // it. On a tie the later candidate wins.
    int best = dist(cand[1]) > dist(cand[0]) ? cand[0] : cand[1];
    if (nc == 3) best = dist(cand[2]) > dist(best) ? best : cand[2];
    return d.pickPlane2 = best;
}

int DynSection::isClipped(const _Dpt3d& p) const {
    const DynSectionData& d = *d_;
    if (!d.enabled) return 0;
    if (d.mode != 4) {
        const int n = dspSectPlaneCount(d.mode);
        for (int k = 0; k < n; ++k) {
            int id = -1;
            if (dspSectPlaneId(d.mode, d.activePlane, k, &id) != 0 || !dspSectBoxIndex(id)) return 0;
            // For this set, being outside one plane is enough. The margin of 1e-5 keeps points
            // lying on a plane.
            if (signedDistance(worldFrame(d.world, d.planes[id].frame), p) > 1e-5) return 1;
        }
        return 0;
    }
    // The second set removes just the region common to the planes that are on: a point must be
    // strictly on the cut side of each, which dir2 true puts along the normal. With no plane on,
    // nothing is clipped.
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!d.on2[i]) continue;
        any = true;
        const double s = d.dir2[i] ? 1.0 : -1.0;
        if (signedDistance(worldFrame(d.world, d.planes2[i].frame), p) * s <= 0) return 0;
    }
    return any ? 1 : 0;
}

void DynSection::drawClipPlanes() {
    DynSectionData& d = *d_;
    if (d.mode == 3) return;
    const bool second = d.mode == 4;
    DynSectionPlaneQuad* planes = second ? d.planes2 : d.planes;
    const int active = second ? d.activePlane2 : d.activePlane;
    const int pick = second ? d.pickPlane2 : d.pickPlane;
    const int limit = second ? 3 : 6;
    const int n = dspSectPlaneCount(d.mode);
    for (int k = 0; k < n; ++k) {
        int id = k;
        if (second) {
            if (!d.on2[k]) continue;
        } else if (dspSectPlaneId(d.mode, d.activePlane, k, &id) != 0 || !dspSectBoxIndex(id)) {
            break;
        }
        // Held back so that they are drawn last, over the other outlines, in their highlight
        // colours.
        if (d.inForm && (id == active || id == pick)) continue;
        planes[id].color = LgColorEnv.colors[14];
        drawPlane(planes[id], d.world);
    }
    if (!d.inForm) return;
    if (active >= 0 && active < limit) {
        planes[active].color = LgColorEnv.colors[LuConfigColor("Lu.HighLight") % kColorCount];
        drawPlane(planes[active], d.world);
    }
    if (pick >= 0 && pick < limit && pick != active) {
        planes[pick].color = LgColorEnv.colors[LuConfigColor("Lu.Pre-Highlight") % kColorCount];
        drawPlane(planes[pick], d.world);
    }
}
