// Screen entries for points, lines, polylines and primitives, in device and object space.
#include <epoxy/gl.h>

#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/glscreen.h"
#include "disp/glstate.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"
#include "norx_gl.h"

namespace {

// Device pixels back to object space, so that everything is drawn under the same matrices.
void devVertex(const float* d) {
    float o[3];
    diRdevToObj(d, o);
    glVertex3f(o[0], o[1], o[2]);
}

// The path is chosen anew for each vertex. With a pixMapDepth above 0 the pixels go out unchanged,
// so the matrices in force must then take pixel coordinates; otherwise they are converted to
// object space in double precision.
void pixelVertex(const i32* d) {
    if (QmDispPriVars::get()->gl.pixMapDepth > 0) {
        glVertex3i(d[0], d[1], 0);
        return;
    }
    double o[3];
    diDevToObjDP(d, o);
    glVertex3dv(o);
}

// Filled primitives are seen from both sides.
class NoCulling {
public:
    // QmGLCullFace returns the setting it replaces, which the destructor puts back at the end of
    // the scope. A copy would restore it a second time, hence the deleted copy operations.
    NoCulling() : before_(QmGLCullFace(0)) {}
    ~NoCulling() { QmGLCullFace(before_); }
    NoCulling(const NoCulling&) = delete;
    NoCulling& operator=(const NoCulling&) = delete;

private:
    int before_;
};

}  // namespace

// These pairs are not converted as those of the line and polyline entries are: they go out as they
// stand, at z = 0.
i32 diGLDevPoints2(i32 count, const float* pairs) {
    glBegin(GL_POINTS);
    for (i32 i = 0; i < count; ++i) glVertex3f(pairs[2 * i], pairs[2 * i + 1], 0.0f);
    glEnd();
    return 0;
}

namespace {
// The vertex function runs between glBegin and glEnd, so it may issue only commands that GL allows
// there. Pair i starts at element 2 * i, and a count of 0 draws nothing.
template <class T, class F>
void sendPairs(GLenum mode, i32 count, const T* pairs, F vertex) {
    glBegin(mode);
    for (i32 i = 0; i < count; ++i) vertex(pairs + 2 * i);
    glEnd();
}

template <class T, class F>
void sendLine(const T* a, const T* b, F vertex) {
    glBegin(GL_LINES);
    vertex(a);
    vertex(b);
    glEnd();
}
}  // namespace

i32 diGLDevLine2(const float* a, const float* b) {
    sendLine(a, b, devVertex);
    return 0;
}

i32 diGLDevPolyline2(i32 count, const float* pairs) {
    sendPairs(GL_LINE_STRIP, count, pairs, devVertex);
    return 0;
}

// The primitive code goes to glBegin as it is, so it must be a GL mode value.
i32 diGLDevPrimitive2(i32 prim, i32 count, const float* pairs) {
    NoCulling nc;
    sendPairs(static_cast<GLenum>(prim), count, pairs, devVertex);
    return 0;
}

i32 diGLDevLineDev(const i32* a, const i32* b) {
    sendLine(a, b, pixelVertex);
    return 0;
}

i32 diGLDevPolylineDev(i32 count, const i32* pairs) {
    sendPairs(GL_LINE_STRIP, count, pairs, pixelVertex);
    return 0;
}

// Colours are optional, three floats for each point. They are cast to bytes, so each component
// must lie within 0 to 255.
i32 diGLDevPoints3(i32 count, const float* p, const float* colors) {
    glBegin(GL_POINTS);
    for (i32 i = 0; i < count; ++i) {
        if (colors) {
            const float* c = colors + 3 * i;
            // A colour is sent only when it differs from that of the point before. The test for i
            // == 0 must come first, since c[-3] would then lie before the array. At i = 2, c[0] is
            // colors[6] and c[-3] is colors[3].
            if (i == 0 || c[0] != c[-3] || c[1] != c[-2] || c[2] != c[-1])
                QmGLColor(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
        }
        glVertex3f(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
    }
    glEnd();
    if (colors) {
        // The loop leaves the last point's colour current in GL, so the wire colour is put back
        // for what is drawn next.
        const float* w = QmDispPubVars::get()->wireColorF;
        QmGLColor(w[0], w[1], w[2]);
    }
    return 0;
}

i32 diGLDevObjLine2(i32, const float* a, const float* b) {
    glBegin(GL_LINES);
    glVertex3f(a[0], a[1], 0.0f);
    glVertex3f(b[0], b[1], 0.0f);
    glEnd();
    return 0;
}

i32 diGLDevObjLine3(i32, const float* a, const float* b) {
    glBegin(GL_LINES);
    glVertex3fv(a);
    glVertex3fv(b);
    glEnd();
    return 0;
}

// Kind 1 means the points are floats; with another kind they are read as doubles, so a wrong kind
// misreads the memory.
i32 diGLDevObjPolyline2(i32 kind, i32 count, const void* pts, const float*, const float*) {
    glBegin(GL_LINE_STRIP);
    if (kind == 1) {
        const float* p = static_cast<const float*>(pts);
        for (i32 i = 0; i < count; ++i) glVertex3f(p[2 * i], p[2 * i + 1], 0.0f);
    } else {
        const double* p = static_cast<const double*>(pts);
        for (i32 i = 0; i < count; ++i) glVertex3d(p[2 * i], p[2 * i + 1], 0.0);
    }
    glEnd();
    return 0;
}

// With vertex buffers enabled and a positive id, the buffer path is tried first, and its result of
// 0 ends the call. A different result falls through to sending the points one by one.
i32 diGLDevObjPolyline3(i32 id, const Dpline3Rec* rec) {
    if (LgVBODisp && id > 0 && diVBOPline_Create("", id, rec) == 0) return 0;
    // Per-point colours are kept in the precision of the points.
    const void* colors = rec->screen;
    glBegin(GL_LINE_STRIP);
    if (rec->kind == 1) {
        const float* p = static_cast<const float*>(rec->pts);
        const float* c = static_cast<const float*>(colors);
        for (i32 i = 0; i < rec->count; ++i) {
            // The float form of QmGLColor takes fractions of 1, unlike the bytes sent by
            // diGLDevPoints3.
            if (c) QmGLColor(c[3 * i], c[3 * i + 1], c[3 * i + 2]);
            glVertex3fv(p + 3 * i);
        }
    } else {
        const double* p = static_cast<const double*>(rec->pts);
        const double* c = static_cast<const double*>(colors);
        for (i32 i = 0; i < rec->count; ++i) {
            if (c) QmGLColor(static_cast<float>(c[3 * i]), static_cast<float>(c[3 * i + 1]),
                             static_cast<float>(c[3 * i + 2]));
            glVertex3dv(p + 3 * i);
        }
    }
    glEnd();
    return 0;
}

// Unlike diGLDevPrimitive2, this takes the pairs as object coordinates and sends them unconverted
// at z = 0.
i32 diGLDevObjPrimitive2(i32 prim, i32 count, const float* pairs) {
    NoCulling nc;
    glBegin(static_cast<GLenum>(prim));
    for (i32 i = 0; i < count; ++i) glVertex3f(pairs[2 * i], pairs[2 * i + 1], 0.0f);
    glEnd();
    return 0;
}
