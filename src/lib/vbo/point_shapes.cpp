// The marker shapes: unit drawings of the pattern markers, in the view plane.
#include "vbo/point_shapes.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "core/copious/copious_walk.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "vbo/vbo_gl.h"

namespace {
std::vector<unsigned> pointShapeBuffers;   // GL names by definition; empty while none are built
std::vector<int> pointShapeCounts;         // vertices by definition; kept by the delete

enum : i32 { kPoints = 1, kSegments = 2, kPolyline = 3, kCircle = 5 };

void put(std::vector<float>& v, float x, float y) {
    v.push_back(x);
    v.push_back(y);
    v.push_back(0.0f);
}

// The item count of reals[at] when `per` reals each of them fit in the n - first reals from
// `first` on; false for a count the definition cannot hold.
bool items(const float* reals, int64_t n, int64_t at, int64_t first, int64_t per, int64_t* count) {
    return at < n && copCount(reals[at], count) && *count >= 1 && *count <= (n - first) / per;
}

bool shapeVertices(const DpMark& d, std::vector<float>& v) {
    if (!d.vals || d.size <= 0) return false;
    const int64_t n = d.size / 4;
    if (n < 2) return false;
    const float* r = d.vals;
    int64_t c = 0;
    switch (copInt(r[1])) {
    case kPoints:
        // Items of (code, x, y) from reals[1].
        if (!items(r, n, 0, 1, 3, &c)) return false;
        for (int64_t i = 0; i < c; ++i) put(v, r[1 + 3 * i + 1], r[1 + 3 * i + 2]);
        return true;
    case kSegments:
        // Items of (code, x1, y1, x2, y2) from reals[1].
        if (!items(r, n, 0, 1, 5, &c)) return false;
        for (int64_t i = 0; i < c; ++i) {
            const float* s = r + 1 + 5 * i;
            put(v, s[1], s[2]);
            put(v, s[3], s[4]);
        }
        return true;
    case kPolyline:
        // A point count at reals[2], its pairs from reals[3].
        if (!items(r, n, 2, 3, 2, &c)) return false;
        for (int64_t i = 0; i < c; ++i) put(v, r[3 + 2 * i], r[3 + 2 * i + 1]);
        return true;
    case kCircle:
        for (int k = 0; k < 8; ++k)
            put(v, static_cast<float>(Cos[45 * k]), static_cast<float>(Sin[45 * k]));
        put(v, 1.0f, 0.0f);
        return true;
    default:
        return false;
    }
}
}  // namespace

i32 diPointShapeLoad(const DpMark& definition, unsigned* buffer, std::vector<float>& scratch) {
    scratch.clear();
    *buffer = 0;
    if (!shapeVertices(definition, scratch)) {
        scratch.clear();
        return 1;
    }
    diVBOUpload(GL_ARRAY_BUFFER, scratch.size() * sizeof(float), scratch.data(), buffer);
    return 0;
}

i32 diPointBuffersCreate() {
    // Levels without buffer objects, or no GL context, make nothing; a second create
    // replaces the first.
    if (!LgVBODisp || !wglGetCurrentContext()) return 0;
    diPointBuffersDelete();
    pointShapeBuffers.assign(kPmarkCount, 0);
    pointShapeCounts.assign(kPmarkCount, 0);
    std::vector<float> scratch;
    for (int i = 0; i < kPmarkCount; ++i) {
        diPointShapeLoad(LgDpMark[i], &pointShapeBuffers[static_cast<size_t>(i)], scratch);
        pointShapeCounts[static_cast<size_t>(i)] = static_cast<int>(scratch.size() / 3);
    }
    return 0;
}

i32 diPointBuffersDelete() {
    if (pointShapeBuffers.empty()) return 0;
    // Without a current context the names went with their context.
    if (wglGetCurrentContext())
        glDeleteBuffers(static_cast<GLsizei>(pointShapeBuffers.size()), pointShapeBuffers.data());
    pointShapeBuffers.clear();
    return 0;
}

bool diPointShapesBuilt() { return !pointShapeBuffers.empty(); }

DvboShape diPointShape(int code, unsigned* buffer, int* count) {
    *buffer = 0;
    *count = 0;
    if (code < 0 || static_cast<size_t>(code) >= pointShapeBuffers.size()) return DvboShape::Missing;
    const size_t i = static_cast<size_t>(code);
    if (pointShapeCounts[i] == 0) return DvboShape::Empty;
    if (!pointShapeBuffers[i]) return DvboShape::Missing;
    *buffer = pointShapeBuffers[i];
    *count = pointShapeCounts[i];
    return DvboShape::Ready;
}
