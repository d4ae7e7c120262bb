// Filled polygons of the screen: triangles directly, convex polygons through the host's
// triangulator.
#include <epoxy/gl.h>

#include <vector>

#include "core/disp_err.h"
#include "disp/callbacks.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/util.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {

// Fills one contour given as x, y pairs. A triangle is sent at once; a larger polygon is
// classified first, then split by the host's triangulator, and its triangles are drawn from the
// checked index list. Both entries share this path with face culling off, and the device flag
// alone decides whether points are converted to object space or sent as they are at z = 0.
constexpr i32 kErrDevPolygon = 198;
constexpr i32 kErrObjPolygon = 199;

void sendPoint(const float* p, bool device) {
    if (device) {
        float o[3];
        diRdevToObj(p, o);
        glVertex3f(o[0], o[1], o[2]);
    } else {
        glVertex3f(p[0], p[1], 0.0f);
    }
}

// 0 drawn, 1 refused.
i32 fillPolygon(i32 contours, const i32* counts, const float* pts, bool device) {
    const i32 err = device ? kErrDevPolygon : kErrObjPolygon;
    // A polygon with holes is refused here, as is a null count array, before the first count is
    // read.
    if (contours != 1 || !counts) {
        dspErr(err);
        return 1;
    }
    const i32 n = counts[0];
    if (n == 3) {
        glBegin(GL_TRIANGLE_STRIP);
        for (i32 i = 0; i < 3; ++i) sendPoint(pts + 2 * i, device);
        glEnd();
        return 0;
    }
    const i32 cls = diClassifyPolygon2(n, pts);
    if (cls != 3 && cls != 4) {
        dspErr(kErrDevPolygon);
        return 1;
    }
    std::vector<_Dpt3d> list(static_cast<size_t>(n));
    for (i32 i = 0; i < n; ++i) list[i] = _Dpt3d{pts[2 * i], pts[2 * i + 1], 0.0};
    i32* index = nullptr;
    i32 count = 0;
    // The index list comes back through the pointer and is released here on both the refused and
    // the drawn path.
    LgDspPtrs.dspTriangulatePolygon(list.data(), n, &index, &count);
    // The list comes from the host: an index outside the polygon is refused, never read.
    bool valid = count >= 0 && (count == 0 || index);
    for (i32 i = 0; valid && i < count; ++i) valid = index[i] >= 0 && index[i] < n;
    if (!valid) {
        LuMemFree(&index);
        dspErr(err, "triangulator index out of range");
        return 1;
    }
    glBegin(GL_TRIANGLES);
    // Indices left over after the last full triple are ignored: a count of 7 draws indices 0 to 2
    // and 3 to 5 and skips index 6.
    for (i32 i = 0; i + 2 < count; i += 3)
        for (i32 k = 0; k < 3; ++k) sendPoint(pts + 2 * index[i + k], device);
    glEnd();
    LuMemFree(&index);
    return 0;
}

// Culling is restored out here because the fill has several returns, and a refused polygon must
// leave the setting as it was too.
i32 polygonEntry(i32 contours, const i32* counts, const float* pts, bool device) {
    const int cull = QmGLCullFace(0);
    const i32 r = fillPolygon(contours, counts, pts, device);
    QmGLCullFace(cull);
    return r;
}

}  // namespace

i32 diGLDevPolygon2(i32 contours, const i32* counts, i32, const float* pairs) {
    return polygonEntry(contours, counts, pairs, true);
}

i32 diGLDevObjPolygon2(i32 contours, const i32* counts, i32, const float* pairs) {
    return polygonEntry(contours, counts, pairs, false);
}
