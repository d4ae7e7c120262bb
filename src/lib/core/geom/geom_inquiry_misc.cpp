// Circle tangents, boxes on the screen, rubber-band attributes and the pause.
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/inquiry.h"
#include "disp/matstack.h"
#include "norx_core.h"

// Finds the sampled circle point nearest to dev on the screen and returns it in at, with the point
// one degree further on in next. The two together give the direction of the tangent.
i32 diInqCirTan(const _Dmatrix3* frame, double radius, const float dev[2], float at[3], float next[3]) {
    if (!frame || !dev || !at || !next) return 1;
    // Popping after a refused push would take the caller's matrix off the stack.
    if (diMatPush(frame)) return 1;
    float best = 1e12f;
    int bestDeg = 0;
    // Steps of 2 degrees give 180 samples. The largest bestDeg is 358, so bestDeg + 1 below stays
    // within 0..359.
    for (int deg = 0; deg < 360; deg += 2) {
        const float p[3] = {static_cast<float>(radius * Cos[deg]), static_cast<float>(radius * Sin[deg]), 0.0f};
        float d[2];
        diObjToDev(p, d);
        const float dx = d[0] - dev[0], dy = d[1] - dev[1];
        const float dist = dx * dx + dy * dy;
        if (dist < best) {
            best = dist;
            bestDeg = deg;
        }
    }
    at[0] = static_cast<float>(radius * Cos[bestDeg]);
    at[1] = static_cast<float>(radius * Sin[bestDeg]);
    at[2] = 0.0f;
    next[0] = static_cast<float>(radius * Cos[bestDeg + 1]);
    next[1] = static_cast<float>(radius * Sin[bestDeg + 1]);
    next[2] = 0.0f;
    // The points were computed in the circle's own frame; the pushed matrix served only the
    // projection in the search, so they are converted here.
    diLocToWld(frame, at);
    diLocToWld(frame, next);
    diMatPop();
    return 0;
}

i32 diPntInBox(const float scr[2], const float lo[3], const float hi[3]) {
    float xmin = 1e12f, ymin = 1e12f, xmax = -1e12f, ymax = -1e12f;
    for (int k = 0; k < 8; ++k) {
        // The bits of k pick the corner: k = 5 takes hi in x, lo in y and hi in z.
        const float c[3] = {(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1], (k & 4) ? hi[2] : lo[2]};
        float s[3];
        diObjToScr(c, s);
        if (s[0] < xmin) xmin = s[0];
        if (s[0] > xmax) xmax = s[0];
        if (s[1] < ymin) ymin = s[1];
        if (s[1] > ymax) ymax = s[1];
    }
    // Tests the upright rectangle around the eight projected corners, borders included. For a
    // rotated box this also accepts points beside its outline.
    return scr[0] >= xmin && scr[0] <= xmax && scr[1] >= ymin && scr[1] <= ymax ? 1 : 0;
}

i32 diInqRubAttrib(DwireAt* at) {
    if (!at) return 1;
    const _Dcolor& c = LgColorEnv.colors[35];
    *at = DwireAt{0, c.r, c.g, c.b, 0, 1};
    return 0;
}

i32 diPauseSec(i32 seconds) {
    if (seconds <= 0) return 0;
    // A steady clock: changing the calendar time neither shortens nor stretches the wait.
    const int64_t end = LuTimeNowUs() + static_cast<int64_t>(seconds) * 1000000;
    // The remaining time is worked out anew after each sleep, so one that ends early is continued.
    for (int64_t now = LuTimeNowUs(); now < end; now = LuTimeNowUs()) Usleep(end - now);
    return 0;
}
