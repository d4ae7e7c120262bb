// Arc, circle and triangle buffers, and the keyed circle and arc interface.
#include "PkDi/ArcVBO.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/callbacks.h"
#include "disp/geom.h"
#include "disp/gllevel.h"
#include "disp/inquiry.h"
#include "disp/matrix.h"
#include "disp/vbo.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace {
// A sweep this close to a full turn is drawn as a closed circle.
constexpr double kFullSweep = 6.283185307178586;
// Exceeds kFullSweep by 1e-12, so a sweep from 0 to this value still passes the full-turn test in
// tessellate after small rounding.
constexpr double kTwoPi = 6.283185307179586;

// The offsets sit in the fourth column, so a point (1, 2, 0) moved by (10, 20) lands at (11, 22,
// 0).
_Dmatrix3 translation(double x, double y) {
    _Dmatrix3 m = {0, {0, 0, 0}, {{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, 0}}};
    return m;
}

// Triangles of the outline through the host's triangulator; false (nothing appended) for a
// missing triangulator or an index outside the outline.
bool fillOutline(const std::vector<float>& outline, std::vector<float>& out) {
    const i32 n = static_cast<i32>(outline.size() / 3);
    std::vector<_Dpt3d> pts(static_cast<size_t>(n));
    for (i32 i = 0; i < n; ++i) pts[i] = _Dpt3d{outline[3 * i], outline[3 * i + 1], outline[3 * i + 2]};
    i32* index = nullptr;
    i32 count = 0;
    // count is a number of indices, not of triangles: a four-point outline cut into two triangles
    // gives 6 indices and so 18 floats in out.
    LgDspPtrs.dspTriangulatePolygon(pts.data(), n, &index, &count);
    bool valid = count > 0 && index;
    // All indices are checked before the first point is appended, which keeps out untouched when
    // one of them is bad.
    for (i32 i = 0; valid && i < count; ++i) valid = index[i] >= 0 && index[i] < n;
    if (valid)
        for (i32 i = 0; i < count; ++i) out.insert(out.end(), &outline[3 * index[i]], &outline[3 * index[i]] + 3);
    // The index array is given back on the failing path too, and only after its last read above.
    if (index) LuMemFree(&index);
    return valid;
}
}  // namespace

namespace PkDi {

// A null m leaves the points in the xy plane around the origin.
CircleVBO::CircleVBO(const _Dmatrix3* m, double radius, bool filled) {
    setType(Circle);
    filled_ = filled ? 1 : 0;
    radius_ = radius;
    tessellate(m, 0.0, kTwoPi);
}

// Builds the points on the CPU and uploads them in one go. The old buffer goes first, so a return
// before the upload leaves nothing of the previous tessellation to draw.
void CircleVBO::tessellate(const _Dmatrix3* m, double start, double end) {
    release();
    double step = 0.0;
    // A step of 0 or one that is not finite gives no reservation and no points.
    if (diCalcArcDiv(radius_, &step) != 0 || !std::isfinite(step) || step <= 0.0 || 360.0 / step > 1e7) return;
    // Kept so that draw can compare the step used here with the one wanted later.
    step_ = step;
    // The step is in degrees and each point takes two floats, with 10 points to spare: a step of
    // 10 reserves 36 + 10 points, or 92 floats. The limit of 1e7 above bounds this allocation.
    std::vector<float> pairs(2 * (10 + static_cast<size_t>(std::floor(360.0 / step))));
    const double centre[2] = {0.0, 0.0};
    i32 n = 0;
    // The negated comparison also sends a sweep that is not a number to the closed circle.
    const bool full = !(end - start < kFullSweep);
    const i32 r = full ? diCir2DivPnts(centre, radius_, step, &n, pairs.data())
                       : diArc2DivPnts(centre, radius_, start, end, step, &n, pairs.data());
    if (r != 0 || n <= 0 || static_cast<size_t>(n) > pairs.size() / 2) return;
    std::vector<float> outline;
    outline.reserve(3 * static_cast<size_t>(n));
    for (i32 i = 0; i < n; ++i) {
        float p[3] = {pairs[2 * i], pairs[2 * i + 1], 0.0f};
        // The placement is applied to the points before the upload, so a changed placement needs a
        // new tessellation.
        if (m) diXformPt3(m, p);
        outline.insert(outline.end(), p, p + 3);
    }
    std::vector<float> v;
    if (filled_) {
        if (!fillOutline(outline, v)) return;
    } else {
        v.swap(outline);
    }
    // The last argument counts vertices: 18 floats make 6.
    upload(v.data(), v.size(), static_cast<int>(v.size() / 3));
}

// A filled buffer holds separate triangles, an unfilled one a single connected line. The 12 is the
// stride in bytes of three floats.
int CircleVBO::drawBound() const {
    diVBODrawBound(buf_, filled_ ? GL_TRIANGLES : GL_LINE_STRIP, 12, count_);
    return 1;
}

int CircleVBO::draw() {
    if (count_ == 0) return 0;
    double now = 0.0;
    if (diCalcArcDiv(radius_, &now) != 0) return 1;
    // The 0.9 allows some slack: a circle built with step 10 is still drawn while the wanted step
    // is 9 or more. Below that it returns 0 undrawn, unless the tolerance check is off. The circle
    // keeps no placement, so it can't rebuild itself here.
    if (step_ * 0.9 > now && *LgDspPtrs.dspTolCheckFlag) return 0;
    return drawBound();
}

// Copies the placement, or an identity for a null m, because draw may tessellate again after the
// caller's matrix is gone.
ArcVBO::ArcVBO(const _Dmatrix3* m, double radius, double start, double end) : start_(start), end_(end) {
    setType(Arc);
    radius_ = radius;
    if (m) place_ = *m;
    else place_ = translation(0, 0);
    tessellate(&place_, start_, end_);
}

// A circle record is an arc over the full turn, moved to its centre. It carries the type Circle,
// so a typed lookup finds it as a circle, while draw refines it as it does an arc.
ArcVBO::ArcVBO(const Dcircle2Rec* rec) : start_(0.0), end_(kTwoPi), place_(translation(rec->cx, rec->cy)) {
    setType(Circle);
    filled_ = rec->fill ? 1 : 0;
    radius_ = rec->radius;
    tessellate(&place_, start_, end_);
}

ArcVBO::ArcVBO(const Darc3Rec* rec) : start_(rec->start), end_(rec->end), place_(rec->plane) {
    setType(Arc);
    radius_ = rec->radius;
    tessellate(&place_, start_, end_);
}

int ArcVBO::draw() {
    if (count_ == 0) return 0;
    double now = 0.0;
    if (diCalcArcDiv(radius_, &now) != 0) return 1;
    // Same slack as in CircleVBO::draw, but a buffer that is too coarse is rebuilt in place from
    // the stored placement and angles.
    if (now < step_ * 0.9 && *LgDspPtrs.dspTolCheckFlag) {
        tessellate(&place_, start_, end_);
        // The rebuild can fail and leave the buffer empty, so the count is tested again.
        if (count_ == 0) return 0;
    }
    return drawBound();
}

TriagVBO::TriagVBO(const Dtriag2Rec* rec) : mode_(rec->prim) {
    // A negative count or missing points give an empty buffer.
    const i32 n = rec->count > 0 && rec->pts ? rec->count : 0;
    std::vector<float> v;
    v.reserve(3 * static_cast<size_t>(n));
    // The record holds x, y pairs; each vertex gets z = 0 to match the three-float layout of the
    // draw.
    for (i32 i = 0; i < n; ++i) v.insert(v.end(), {rec->pts[2 * i], rec->pts[2 * i + 1], 0.0f});
    upload(v.data(), v.size(), n);
}

int TriagVBO::draw() {
    if (count_ == 0) return 0;
    // The returned value is handed back after the draw, which puts the previous setting back even
    // when the mode is not one of the three drawn.
    const int cull = QmGLCullFace(0);
    if (mode_ == GL_TRIANGLES || mode_ == GL_TRIANGLE_STRIP || mode_ == GL_TRIANGLE_FAN)
        diVBODrawBound(buf_, static_cast<unsigned>(mode_), 12, count_);
    QmGLCullFace(cull);
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------

namespace {
// Runs build only when buffers are on and the module has started; otherwise nothing is made and
// the result is 0. An exception from build or from the registration becomes 1 and does not reach
// the host.
template <class F>
i32 makeKeyed(const char* name, i32 id, F build) {
    if (!LgVBODisp || !PkDi::Module::started()) return 0;
    try {
        return diVBORegister(name, id, build());
    } catch (...) {
        return 1;
    }
}


}  // namespace

i32 diVBOCircle_Create(const char* name, i32 id, const _Dmatrix3* placement, double radius) {
    return makeKeyed(name, id, [&] { return new PkDi::CircleVBO(placement, radius, false); });
}

i32 diVBOArc_Create(const char* name, i32 id, const _Dmatrix3* placement, double radius, double start, double end) {
    return makeKeyed(name, id, [&] { return new PkDi::ArcVBO(placement, radius, start, end); });
}

void diVBOCircle_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOArc_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
i32 diVBOCircle_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOArc_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
