// Standard orientations by number, how a view is set to one, and the view reference point.
#include <cmath>

#include "core/host_entries.h"
#include "core/views/view_index.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/stdviews.h"
#include "disp/util.h"
#include "disp/views.h"
#include "disp/zoom.h"

// While this is 0, diViewAnimChange draws no steps and only notifies the host.
u8 LgDspAnimateView = 0;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kIsoElevation = 35.264;   // degrees; the value in use, not arctan(1/sqrt 2)

// Whether the point is in force is told by refPntSet in QmDispPriVars, not by its value.
float gRefPnt[3] = {0, 0, 0};   // shared by all environments
const float kSpcRefPnt[3] = {0.123456f, 0.456789f, 0.789123f};

// Rows of the rotation given by its columns: right, up, towards the eye.
void fromAxes(_Dmatrix3* m, const double* right, const double* up, const double* eye) {
    *m = _Dmatrix3{};
    for (int r = 0; r < 3; ++r) {
        m->m[r][0] = right[r];
        m->m[r][1] = up[r];
        m->m[r][2] = eye[r];
    }
}

// The right axis stays horizontal; the eye looks from azimuth a at elevation b (degrees).
void fromAzimuth(_Dmatrix3* m, double aDeg, double bDeg) {
    const double a = aDeg * kPi / 180, b = bDeg * kPi / 180;
    const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
    // With a = 0 and b = 0 this is the right view of kPrincipal: right (0, 1, 0), up (0, 0, 1),
    // eye (1, 0, 0). With a = 45 and b = 35.264 the eye direction is about (0.577, -0.577, 0.577).
    const double right[3] = {sa, ca, 0}, up[3] = {-ca * sb, sa * sb, cb}, eye[3] = {ca * cb, -sa * cb, sb};
    fromAxes(m, right, up, eye);
}

// Takes the matrix as written, row by row, so the right, up and eye axes are read down the table's
// columns, unlike in fromAxes.
void fromRows(_Dmatrix3* m, const double (*rows)[3]) {
    *m = _Dmatrix3{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m->m[r][c] = rows[r][c];
}

const double kTrimetric[3][3] = {{0.787360534542284, -0.2992849987154, 0.538972984656199},
                                 {0.605153546036716, 0.208296949732938, -0.768375927818631},
                                 {0.117696959877799, 0.931150294139393, 0.345118175933472}};
const double kDimetric[3][3] = {{0.935444030829867, -0.117798459529415, 0.333268642565224},
                                {0.353474843779257, 0.311744577434654, -0.881969870945338},
                                {0, 0.942835532514863, 0.333258396184424}};

// Right cross up must equal eye, or the view would be mirrored; for front, (1, 0, 0) x (0, 0, 1) =
// (0, -1, 0).
struct Axes {
    double right[3], up[3], eye[3];
};
// Indexed directly by view numbers 0 to 5, so the order must not change.
const Axes kPrincipal[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},    // front
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // back
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},     // top
    {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},   // bottom
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},     // right
    {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},   // left
};

bool nearSpecial(const float* p) { return std::fabs(p[0] - kSpcRefPnt[0]) <= 1e-6f; }

}  // namespace

// An unknown number gives the identity. For number 8 the host fills the record, so out should hold
// a usable matrix beforehand.
void diGetStdVuMat(i32 number, _Dmatrix3* out) {
    if (number >= 0 && number <= 5) {
        const Axes& a = kPrincipal[number];
        fromAxes(out, a.right, a.up, a.eye);
    } else if (number == 6 || (number >= 9 && number <= 15)) {
        // Indexed by number - 6; the slots of 7 and 8 are fillers, as those numbers take other
        // branches. Numbers 12 to 15 repeat the four azimuths from below: 13 reads slot 7 and
        // gives 135 degrees at -35.264.
        static const double azimuth[] = {45, 0, 0, 135, 225, 315, 45, 135, 225, 315};
        const double elevation = number >= 12 ? -kIsoElevation : kIsoElevation;
        fromAzimuth(out, azimuth[number - 6], elevation);
    } else if (number == 7) {
        fromRows(out, kTrimetric);
    } else if (number == 16) {
        fromRows(out, kDimetric);
    } else if (number == 8) {
        hostent::stdView(out);
    } else {
        *out = LgIdentMat;
    }
}

// Recognises the front view only, as 0; every other orientation gives -1. The translation is not
// compared.
i32 diInqStdVu(const _Dmatrix3* m) {
    static const double front[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(m->m[r][c] - front[r][c]) > 1e-12) return -1;
    return 0;
}

// Returns 1 for a bad index, before anything is touched. diViewPush comes before the orientation
// is written. The host is notified only if asked to, if the orientation changed and if the view is
// the active one.
i32 diSetStdVu(i32 i, i32 number, i32 notify) {
    if (diVuBadIndex(i)) return 1;
    QmDispPubVars* pv = QmDispPubVars::get();
    DviewRec& v = pv->win->views[i];
    diViewPush(i);
    // The host's query may leave the record alone: the view then keeps its orientation.
    _Dmatrix3 m = v.orient;
    diGetStdVuMat(number, &m);
    const _Dmatrix3& base = hostent::stdBase();
    // A base that is not the identity takes precedence, and the reference point is then left out.
    if (!base.ident) {
        const _Dmatrix3 local = m;
        diMultMat(&base, &local, &m);
        // A host matrix or the kept orientation may carry a translation of its own, which the
        // product would mix in; the base's is put in its place.
        for (int r = 0; r < 3; ++r) m.m[r][3] = base.m[r][3];
    } else if (QmDispPriVars::get()->refPntSet) {
        for (int r = 0; r < 3; ++r) m.m[r][3] += gRefPnt[r];
    }
    // m may still carry a set flag although a translation was added, and diMultMat would then
    // ignore it. The flag is worked out again from the elements; for a rotation, three ones on the
    // diagonal leave zeros everywhere else.
    m.ident = 0;
    if (std::fabs(m.m[0][0] - 1) < 1e-12 && std::fabs(m.m[1][1] - 1) < 1e-12 && std::fabs(m.m[2][2] - 1) < 1e-12 &&
        std::fabs(m.m[0][3]) < 1e-12 && std::fabs(m.m[1][3]) < 1e-12 && std::fabs(m.m[2][3]) < 1e-12)
        m.ident = 1;
    if (diMatCmp(&m, &v.orient)) {
        v.orient = m;
        DspSetVu();
        if (notify && i == pv->win->active) hostent::viewModified();
    }
    return 0;
}

// Mode 2 forces view 2 (top) and mode 3 view 7 (trimetric); other modes use the number given. The
// stored limits are reset before the zoom, whose result is returned.
i32 diVuLimits(i32 mode, i32 number, double extent) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const i32 chosen = mode == 2 ? 2 : mode == 3 ? 7 : number;
    diSetStdVu(pv->win->active, chosen, 0);
    diSetVuExt(extent);
    diDispLimitsInit(&pv->lim.stored);
    return diZoomAllUtil();
}

void diViewStd(i32 number) {
    QmDispPubVars* pv = QmDispPubVars::get();
    // Copied by value because the calls below change the current record in place. The end state is
    // copied after the zoom, so the animation ends on the fitted view. Notification is off in
    // diSetStdVu, as diViewAnimChange notifies the host itself.
    const DviewRec from = *pv->curVu;
    diSetStdVu(pv->win->active, number, 0);
    diZoomAllUtil();
    const DviewRec to = *pv->curVu;
    diViewAnimChange(0, &from, &to, 2);
}

i32 diSetVuRefPnt(const float* p) {
    i32& set = QmDispPriVars::get()->refPntSet;
    // Null or the special point switches the reference point off. A plain (0, 0, 0) counts as set,
    // which diIsVuRefPntSet can tell apart and the coordinates cannot.
    if (!p || nearSpecial(p)) {
        gRefPnt[0] = gRefPnt[1] = gRefPnt[2] = 0;
        set = 0;
    } else {
        gRefPnt[0] = p[0], gRefPnt[1] = p[1], gRefPnt[2] = p[2];
        set = 1;
    }
    return 0;
}

void diGetVuRefPnt(float* out) { out[0] = gRefPnt[0], out[1] = gRefPnt[1], out[2] = gRefPnt[2]; }

i32 diIsVuRefPntSet() { return QmDispPriVars::get()->refPntSet; }

void diGetSpcRefPnt(float* out) { out[0] = kSpcRefPnt[0], out[1] = kSpcRefPnt[1], out[2] = kSpcRefPnt[2]; }

i32 diIsSpcRefPnt(const float* p) { return nearSpecial(p) ? 1 : 0; }
