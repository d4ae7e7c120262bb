// Culling: entities too small to see or wholly outside the current view.
#include "disp/QmDispVars.h"
#include "disp/pick.h"
#include "disp/util.h"

namespace {
// Four planes {a, b, c, d} bounding the view's slab in view-plane x and y; library-wide,
// they follow the last rebuild of the view pipe.
float gPlanes[4][4] = {};
}  // namespace

// The limit is half of pixels, turned into view units by the scale: with 4 pixels and sx at 2,
// sizes below 1 are skipped. Without a current view nothing is skipped.
i32 diDispSkipSmall(float size, i32 pixels) {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    if (!v) return 0;
    return size < static_cast<float>(pixels) * 0.5f / v->sx ? 1 : 0;
}

// Turns the first two rows of the pipe into planes whose value is zero or more inside the view. It
// has to run again after the pipe, the viewport or the scale changes, since diDispSkipOffScreen
// reads only the stored copy.
void diDispSkipOffScreenSetup() {
    const QmDispPubVars* pub = QmDispPubVars::get();
    const DviewRec* v = pub->curVu;
    if (!v) return;
    const double(*m)[4] = pub->proj.pipe.m;
    const float hw = (v->width / v->sx) * 0.5f;
    const float hh = (v->height / v->sy) * 0.5f;
    const float r0[4] = {float(m[0][0]), float(m[0][1]), float(m[0][2]), float(m[0][3])};
    const float r1[4] = {float(m[1][0]), float(m[1][1]), float(m[1][2]), float(m[1][3])};
    const float planes[4][4] = {{-r0[0], -r0[1], -r0[2], hw - r0[3]},
                                {r0[0], r0[1], r0[2], r0[3] + hw},
                                {-r1[0], -r1[1], -r1[2], hh - r1[3]},
                                {r1[0], r1[1], r1[2], r1[3] + hh}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) gPlanes[i][j] = planes[i][j];
}

// Returns 1 when the entity can be skipped. The sphere is centre and radius, and may be null; the
// box is min and max for x, then y, then z, and is read whenever the sphere does not settle the
// answer.
i32 diDispSkipOffScreen(const float* sphere, const double* box) {
    const QmDispPubVars* pub = QmDispPubVars::get();
    if (pub->dev.dev.kind != 0) {
        const float lo[3] = {float(box[0]), float(box[2]), float(box[4])};
        const float hi[3] = {float(box[1]), float(box[3]), float(box[5])};
        return diBoxCheck(lo, hi) == 1 ? 1 : 0;
    }
    if (sphere) {
        bool straddles = false;
        for (const auto& p : gPlanes) {
            const float f = p[0] * sphere[0] + p[1] * sphere[1] + p[2] * sphere[2] + p[3];
            if (f <= -sphere[3]) return 1;
            // Only a centre outside a plane calls for the box test; a sphere whose centre is
            // inside all four planes is kept at once.
            if (f < 0) straddles = true;
        }
        if (!straddles) return 0;
    }
    // The box goes only when all eight corners lie behind the same plane, so one that passes a
    // corner of the view may be kept though unseen. Planes still at zero would put every corner
    // out, which is why the setup must come first.
    for (const auto& p : gPlanes) {
        bool allOut = true;
        for (int c = 0; c < 8 && allOut; ++c) {
            // The bits of c pick the maximum or the minimum of each axis: c = 5 is x max, y min, z
            // max.
            const double x = box[(c & 1) ? 1 : 0], y = box[(c & 2) ? 3 : 2], z = box[(c & 4) ? 5 : 4];
            allOut = double(p[0]) * x + double(p[1]) * y + double(p[2]) * z + double(p[3]) <= 0.0;
        }
        if (allOut) return 1;
    }
    return 0;
}
