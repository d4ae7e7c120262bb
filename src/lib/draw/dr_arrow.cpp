// Device-independent arrows, arrow sets and arc arrows.
#include <cmath>

#include "disp/do.h"
#include "disp/dr.h"
#include "disp/matrix.h"
#include "disp/vbo.h"
#include "draw/dr_common.h"
#include "norx_core.h"

// Only the direction from p0 to p1 is taken from the points. The length comes from the record's
// width and the view's extent, so without a current view nothing can be sized. Returns 1 when the
// shaft ends the entity, otherwise the device's answer for the head.
i32 drArrow3(i32, const Darrow3Rec* rec) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv) || !pv->curVu) return 0;
    // Hosts read back the start of an arrow anchored at its end.
    Darrow3Rec* r = const_cast<Darrow3Rec*>(rec);
    const DviewRec& v = *pv->curVu;

    float d[3] = {r->p1[0] - r->p0[0], r->p1[1] - r->p0[1], r->p1[2] - r->p0[2]};
    diV3NormalizeF(d);
    // Width 2 in a view of extent 100 gives a length of 12, or 4 for a lone head. A scale of 0
    // means unscaled, not a vanishing arrow.
    float L = static_cast<float>(r->at.width * v.extent * 0.06);
    if (r->headOnly) L /= 3.0f;
    if (r->scale != 0.0f) L *= r->scale;

    float tip[3], base[3];
    for (int k = 0; k < 3; ++k) {
        if (r->headOnly) {
            tip[k] = r->p1[k];
            base[k] = r->p1[k] - L * d[k];
        } else if (r->anchoredAtEnd) {
            tip[k] = r->p1[k];
            base[k] = r->p1[k] - diArrowHeadFraction() * L * d[k];
            // This write has to come before p0 is projected below, because the shaft is drawn from
            // the new start.
            r->p0[k] = r->p1[k] - L * d[k];
        } else {
            tip[k] = r->p0[k] + L * d[k];
            base[k] = r->p0[k] + 0.66f * L * d[k];
        }
    }
    const DevProj proj(pv);
    float P0[2], B[2], T[2];
    proj(r->p0, P0);
    proj(base, B);
    proj(tip, T);
    float n = 0, u[2] = {0, 0};
    diMag2(P0, T, &n, u);

    DspDevTable& t = pv->dev.dev;
    if (!(r->at.flags & kAtApplied)) {
        DwireAt at = r->at;
        // The computed width goes into a copy, so the caller's record keeps its own width for the
        // next call.
        at.width = drWidthByte(std::trunc((v.sx + v.sy) * L * 0.062));
        t.devSetAttrib(&at);
    }
    // In the inside and outside pick modes a hit on the shaft does not end the arrow, and the head
    // is tested as well.
    if (t.devLine2(P0, B) && drHitStops(pv->pick.mode)) return 1;
    const float w = (r->headOnly ? 0.25f : 0.125f) * n;
    // The two base corners lie w to either side of B, at right angles to the screen direction u.
    // With u = (1, 0) and n = 80 a full arrow has w = 10, so they sit 10 below and 10 above B.
    const float head[6] = {B[0] + w * u[1], B[1] - w * u[0], T[0], T[1], B[0] - w * u[1], B[1] + w * u[0]};
    const i32 three = 3;
    return t.devPolygon2(1, &three, 3, head);
}

// One record serves the whole set. Each arrow takes six floats, start then end, and the zeroed
// record leaves headOnly and anchoredAtEnd off, so p1 only gives the direction.
i32 drArrowset3(const DarrowSetRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv)) return 0;
    Darrow3Rec a{};
    a.at = r->at;
    a.scale = static_cast<float>(r->scale);
    for (i32 i = 0; i < r->count; ++i) {
        const float* p = r->pts + 6L * i;
        for (int k = 0; k < 3; ++k) {
            a.p0[k] = p[k];
            a.p1[k] = p[3 + k];
        }
        if (pv->dev.ent.entArrow3(LgVBOID_Arrow_Standard, &a)) return 1;
    }
    return 0;
}

i32 drArcArrow3(i32, const DarcArrowRec* r) {
    QmDispPubVars* pv = QmDispPubVars::get();
    if (drSkip(pv) || !pv->curVu) return 0;
    // The body is read from the whole-degree tables: a sweep outside them draws nothing.
    if (r->sweep < 0 || r->sweep > 360) return 0;
    const double extent = pv->curVu->extent;
    // Size 1 at extent 100 gives s = 0.6, so the head is 1.8 long and the radius 3 before scaling.
    // Factors that are not above 1e-12 leave the defaults in force.
    const double s = r->size * extent * 0.006;
    double h = 3 * s, R = 5 * s;
    const double rh = r->headRadius > 1e-12 ? r->headRadius : 1.5;
    if (r->headLenScale > 1e-12) h *= r->headLenScale;
    if (r->radiusScale > 1e-12) R *= r->radiusScale;

    DspDevTable& t = pv->dev.dev;
    if (!(r->at.flags & kAtApplied)) {
        DwireAt at = r->at;
        at.width = drWidthByte(std::trunc(r->at.width * extent * 0.06));
        t.devSetAttrib(&at);
    }
    const DevProj proj(pv);
    auto put = [&](double x, double y, float* out) {
        float p[3] = {float(x), float(y), 0.0f};
        diXformPt3(&r->place, p);
        proj(p, out);
    };
    if (r->noHead == 0) {
        float head[6];
        // The head's base straddles the body's start at angle 0, and its tip points towards
        // negative y, away from the sweep. Its half width is rh * h, so headLenScale widens the
        // head as well as lengthening it.
        put(R, -h, head);
        put(R - rh * h, 0, head + 2);
        put(R + rh * h, 0, head + 4);
        const i32 three = 3;
        if (i32 res = t.devPolygon2(1, &three, 3, head)) return res;
    }
    float body[2 * 361];
    // Both end degrees count: a sweep of 90 gives 91 points, and 360 gives the 361 that body can
    // hold.
    const i32 n = r->sweep + 1;
    for (i32 i = 0; i < n; ++i) put(R * Cos[i], R * Sin[i], body + 2 * i);
    return t.devPolygon2(1, &n, n, body);
}
