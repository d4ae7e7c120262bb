// Circles and arcs of the OpenGL screen, drawn under their own plane frame.
#include "gl/screen/gl_dev_circle.h"

#include <cmath>

#include <epoxy/gl.h>

#include "disp/callbacks.h"
#include "disp/coords.h"
#include "disp/geom.h"
#include "disp/globals.h"
#include "disp/glscreen.h"
#include "disp/inquiry.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/pick.h"
#include "disp/tess.h"
#include "norx_core.h"
#include "norx_gl.h"

using gldevcircle::kSoftLimit;

namespace {

bool farAway(const _Dmatrix3& plane, double radius) {
    if (std::fabs(radius) > kSoftLimit) return true;
    for (int r = 0; r < 3; ++r)
        if (std::fabs(plane.m[r][3]) > kSoftLimit) return true;
    return false;
}

// A plane frame in the object's xy plane centred at (cx, cy).
_Dmatrix3 planeAt(double cx, double cy) {
    _Dmatrix3 m = LgIdentMat;
    m.m[0][3] = cx;
    m.m[1][3] = cy;
    m.m[2][3] = 0.0;
    m.ident = 0;
    return m;
}

// Wholly outside the view: nothing to draw.
bool outsideView(const _Dmatrix3& plane, double radius) {
    float lo[3], hi[3];
    for (int r = 0; r < 3; ++r) {
        lo[r] = static_cast<float>(plane.m[r][3] - radius);
        hi[r] = static_cast<float>(plane.m[r][3] + radius);
    }
    return diBoxCheck(lo, hi) == 1;
}

// The disc through the host's triangulator: it sees the points where they lie, GL gets the
// unit points under the scaled frame already in force. 1 when memory runs out.
i32 fillDisc(const _Dmatrix3& plane, i32 n, const float* unit) {
    _Dpt3d* list = nullptr;
    if (LuMemAlloc(static_cast<size_t>(n) * sizeof(_Dpt3d), &list)) return 1;
    for (i32 i = 0; i < n; ++i) {
        float p[3] = {unit[2 * i], unit[2 * i + 1], 0.0f};
        diXformPt3(&plane, p);
        list[i] = {p[0], p[1], p[2]};
    }
    const int cull = QmGLCullFace(0);
    i32* index = nullptr;
    i32 count = 0;
    LgDspPtrs.dspTriangulatePolygon(list, n, &index, &count);
    if (index) {
        glBegin(GL_TRIANGLES);
        for (i32 t = 0; t + 2 < count; t += 3) {
            const i32* tri = index + t;
            // A triangle naming a point the list does not have is left out.
            if (tri[0] < 0 || tri[0] >= n || tri[1] < 0 || tri[1] >= n || tri[2] < 0 || tri[2] >= n) continue;
            for (int k = 0; k < 3; ++k) glVertex3d(unit[2 * tri[k]], unit[2 * tri[k] + 1], 0.0);
        }
        glEnd();
    }
    LuMemFree(&index);
    QmGLCullFace(cull);
    LuMemFree(&list);
    return 0;
}

}  // namespace

i32 diGLCircle3(u8 fill, const _Dmatrix3* plane, double radius) {
    if (!plane) return 1;
    if (farAway(*plane, radius)) return doCircle3Tess(fill, plane, radius);
    double step;
    if (diCalcArcDiv(radius, &step)) return 1;
    // Fine steps cost enough to be worth a look at the box first.
    if (step < 10.0 && outsideView(*plane, radius)) return 0;

    const size_t pairs = 10 + static_cast<size_t>(std::trunc(360.0 / step));
    float* unit = nullptr;
    if (LuMemAlloc(pairs * 2 * sizeof(float), &unit)) return 1;
    const double centre[2] = {0.0, 0.0};
    i32 n = 0;
    if (diCir2DivPnts(centre, 1.0, step, &n, unit)) {
        LuMemFree(&unit);
        return 0;
    }
    _Dmatrix3 scaled = *plane;
    diScaleMat(&scaled, radius);
    if (const i32 r = diMatPush(&scaled)) {
        LuMemFree(&unit);
        return r;
    }
    i32 result = 0;
    if (!fill) {
        glBegin(GL_LINE_STRIP);
        diGLUnitCircleVerts(step, [](double x, double y) { glVertex3d(x, y, 0.0); });
        glEnd();
    } else {
        result = fillDisc(*plane, n, unit);
    }
    diMatPop();
    LuMemFree(&unit);
    return result;
}

i32 diGLArc3(const _Dmatrix3* plane, double radius, double start, double end) {
    if (!plane || !std::isfinite(start) || !std::isfinite(end)) return 1;
    if (end - start >= arctess::kFullTurn) {
        diGLCircle3(0, plane, radius);
        return 0;
    }
    if (farAway(*plane, radius)) return doArc3Tess(plane, radius, start, end);
    double step;
    if (diCalcArcDiv(radius, &step)) return 1;
    glBegin(GL_LINE_STRIP);
    diGLArcVerts(radius, start, end, step, [plane](double x, double y) {
        double p[3] = {x, y, 0.0};
        diLocToWldDP(plane, p);
        glVertex3dv(p);
    });
    glEnd();
    return 0;
}

i32 diGLDevCircle2(i32, u8 fill, double cx, double cy, double radius) {
    const _Dmatrix3 plane = planeAt(cx, cy);
    diGLCircle3(fill, &plane, radius);
    return 0;
}

i32 diGLDevCircle3(i32, u8 fill, const _Dmatrix3* plane, double radius) {
    if (plane) diGLCircle3(fill, plane, radius);
    return 0;
}

i32 diGLDevArc2(i32, double cx, double cy, double radius, double start, double end) {
    const _Dmatrix3 plane = planeAt(cx, cy);
    diGLArc3(&plane, radius, start, end);
    return 0;
}

i32 diGLDevArc3(i32, const _Dmatrix3* plane, double radius, double start, double end) {
    if (plane) diGLArc3(plane, radius, start, end);
    return 0;
}
