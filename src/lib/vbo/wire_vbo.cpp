// Keyed wire buffers: part edges, curves, polylines, cut lines, shaded edges and single lines.
#include "PkDi/WireVBO.h"

#include <epoxy/gl.h>

#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "disp/callbacks.h"
#include "disp/config.h"
#include "disp/gllevel.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

// Scales the tolerance an EdgeVBO records. With a host tolerance of 0.02 the edge records 0.01, so
// it is refused only once the host goes below about 0.0091; a CurveVBO made at the same time is
// already refused below about 0.0182.
double LgVBOPartEdgeTolFac = 0.5;

namespace {
void applyUnlessApplied(const DwireAt& at) {
    // Records flagged kAtApplied are skipped, so their attributes are not sent to the device
    // again.
    if (!(at.flags & kAtApplied)) diVBOSetAttrib(at);
}
}  // namespace

namespace PkDi {

ArrayVBO::~ArrayVBO() { release(); }

void ArrayVBO::release() {
    diVBODeleteBuffer(&buf_);
    // A zero count is what the draw methods test, so a released buffer draws nothing and returns
    // 0.
    count_ = 0;
}

void ArrayVBO::upload(const float* v, size_t floats, int vertices) {
    // The old buffer goes first, so a failed upload leaves the object empty instead of showing old
    // data.
    release();
    // Set only when there was data and the upload failed; no data at all leaves an empty buffer
    // that doesn't count as refused. The number of floats and of vertices are passed separately
    // because the layouts hold three, five or six floats a vertex.
    refused_ = floats && !diVBOUpload(GL_ARRAY_BUFFER, floats * sizeof(float), v, &buf_);
    if (floats && !refused_) count_ = vertices;
}

EdgeVBO::EdgeVBO(int n, const float* xyz) {
    setType(Edge);
    // Done before the early return, so the box is initialised even when too few points leave the
    // buffer empty.
    diDispLimitsInit(&box_);
    tolerance_ = LgDspPtrs.dspDisplayTolerance() * LgVBOPartEdgeTolFac;
    if (n < 2 || !xyz) return;
    diVBOGrowBox(&box_, n, xyz);
    upload(xyz, 3 * static_cast<size_t>(n), n);
}

int EdgeVBO::draw() {
    if (count_ == 0) return 0;
    if (diVBOTooCoarse(tolerance_)) return 0;
    // A nonzero answer from diDispLimitAdd suppresses the GL draw, yet the method still returns 1.
    // A result of 0 therefore means that the buffer is empty or too coarse.
    if (diDispLimitAdd(&box_, gauss_, mean_) == 0) diVBODrawBound(buf_, GL_LINE_STRIP, 12, count_);
    return 1;
}

CurveVBO::CurveVBO(int n, const float* xyz) {
    setType(Curve);
    // Recorded without LgVBOPartEdgeTolFac, unlike the edges.
    tolerance_ = LgDspPtrs.dspDisplayTolerance();
    if (n < 2 || !xyz) return;
    upload(xyz, 3 * static_cast<size_t>(n), n);
}

int CurveVBO::draw() {
    if (count_ == 0 || diVBOTooCoarse(tolerance_)) return 0;
    diVBODrawBound(buf_, GL_LINE_STRIP, 12, count_);
    return 1;
}

PlineVBO::PlineVBO(const Dpline3Rec* rec) : at_(rec->at) {
    if (rec->count < 2 || !rec->pts) return;
    const size_t n = 3 * static_cast<size_t>(rec->count);
    std::vector<float> v;
    // Kind 1 means the points are floats; any other kind is read as doubles and narrowed. The GL
    // buffer holds floats in both cases.
    if (rec->kind == 1) {
        const float* p = static_cast<const float*>(rec->pts);
        v.assign(p, p + n);
    } else {
        const double* p = static_cast<const double*>(rec->pts);
        v.assign(p, p + n);
    }
    upload(v.data(), v.size(), rec->count);
}

int PlineVBO::draw() {
    if (count_ == 0) return 0;
    applyUnlessApplied(at_);
    diVBODrawBound(buf_, GL_LINE_STRIP, 12, count_);
    return 1;
}

CutVBO::CutVBO(DwireAt at, int n, const double* xyzst) : at_(at) {
    setType(Cut);
    if (n < 2 || !xyzst) return;
    // The caller's doubles stay as they are: the floats go to a copy of our own.
    const std::vector<float> v(xyzst, xyzst + 5 * static_cast<size_t>(n));
    // Five floats a vertex, which is the 20-byte layout diVBODrawTextured expects.
    upload(v.data(), v.size(), n);
}

int CutVBO::draw() {
    if (count_ == 0) return 0;
    applyUnlessApplied(at_);
    diVBODrawTextured(buf_, GL_LINE_STRIP, count_);
    return 1;
}

namespace {
template <class T>
void appendEdge(const DtriEdgeRec* r, const T* v, const T* nrm, std::vector<float>& out) {
    for (i32 k = 0; k < r->count; ++k) {
        // A reversed edge walks its index list from the end: with count 4, k = 0 takes index[3]
        // and k = 3 takes index[0]. The same index picks the vertex and its normal, so the two
        // stay paired.
        const size_t i = r->index[r->reverse ? r->count - 1 - k : k];
        out.insert(out.end(), v + 3 * i, v + 3 * i + 3);
        if (nrm) out.insert(out.end(), nrm + 3 * i, nrm + 3 * i + 3);
    }
}
}  // namespace

ShEdgeVBO::ShEdgeVBO(const DtriEdgeRec* rec) {
    setType(ShEdge);
    if (rec->count < 2 || !rec->verts || !rec->index) return;
    std::vector<float> v;
    hasNormals_ = rec->normals ? 1 : 0;
    // Three floats a vertex without normals, six with them, so the appends below need no regrowth.
    v.reserve(3 * static_cast<size_t>(hasNormals_ + 1) * static_cast<size_t>(rec->count));
    // One kind covers both arrays: the normals must have the same number type as the vertices.
    if (rec->kind == 1)
        appendEdge(rec, static_cast<const float*>(rec->verts), static_cast<const float*>(rec->normals), v);
    else
        appendEdge(rec, static_cast<const double*>(rec->verts), static_cast<const double*>(rec->normals), v);
    upload(v.data(), v.size(), rec->count);
}

int ShEdgeVBO::draw() {
    if (count_ == 0) return 0;
    // Held in a local object so that the shader stays on through the draw and goes off on return.
    DvboEdgeShader shader(diVBOEdgeShaderWanted());
    // 12 bytes without normals, 24 with them. The stride has to step over stored normals even when
    // the test below leaves them unused.
    const int stride = 12 * (hasNormals_ + 1);
    glBindBuffer(GL_ARRAY_BUFFER, buf_);
    glVertexPointer(3, GL_FLOAT, stride, nullptr);
    if (hasNormals_ && !LgShadeEdgeDisp && !diVBOHilite()) {
        glNormalPointer(GL_FLOAT, stride, reinterpret_cast<const void*>(12));
        // The shaders read the normal from attribute 1.
        if (LgDisplayLevel >= 21 && LgDspSetup.atNorm) LgDspSetup.atNorm(stride);
    }
    glDrawArrays(GL_LINE_STRIP, 0, count_);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 1;
}

LineVBO::LineVBO(const float* p1, const float* p2) {
    if (!p1 || !p2) return;
    const float v[6] = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
    upload(v, 6, 2);
}

int LineVBO::draw() {
    if (count_ == 0) return 0;
    // Two vertices as GL_LINES make one separate segment.
    diVBODrawBound(buf_, GL_LINES, 12, 2);
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The keyed interface

namespace {

bool canMake() { return LgVBODisp && PkDi::Module::started(); }

// Draws a new buffer once and registers it. 1 when it could not be made or registered.
template <class B>
i32 enter(const char* name, i32 id, B* vb) {
    // A buffer whose name() is zero is deleted here and never reaches the registry.
    if (!vb->name()) {
        delete vb;
        return 1;
    }
    // The result of this first draw is dropped; the returned status depends on the registration
    // alone.
    vb->draw();
    return diVBORegister(name, id, vb);
}

template <class F>
i32 make(const char* name, i32 id, F build) {
    // Returning 0 here means nothing went wrong, not that a buffer exists. The builder runs only
    // after this check, so no object is constructed while buffers are off or the module is not
    // started.
    if (!canMake()) return 0;
    try {
        return enter(name, id, build());
    } catch (...) {
        return 1;
    }
}



}  // namespace

i32 diVBOEdge_Create(const char* name, i32 id, i32 n, const float* xyz) {
    // Unusable input ends here with 0. Passed on, it would make an empty buffer, and these checks
    // match the constructor's own.
    if (n < 2 || !xyz) return 0;
    return make(name, id, [&] { return new PkDi::EdgeVBO(n, xyz); });
}

i32 diVBOCurve_Create(const char* name, i32 id, i32 n, const float* xyz) {
    if (n < 2 || !xyz) return 0;
    return make(name, id, [&] { return new PkDi::CurveVBO(n, xyz); });
}

i32 diVBOCut_Create(const char* name, i32 id, DwireAt at, i32 n, const double* xyzst) {
    if (n < 2 || !xyzst) return 0;
    return make(name, id, [&] { return new PkDi::CutVBO(at, n, xyzst); });
}

i32 diVBOPline_Create(const char* name, i32 id, const Dpline3Rec* rec) {
    // The null test on rec has to come before the build, because the PlineVBO constructor reads
    // rec->at at once.
    if (!rec || rec->count < 2 || !rec->pts) return 0;
    return make(name, id, [&] { return new PkDi::PlineVBO(rec); });
}

i32 diVBOShEdge_Create(const char* name, i32 id, const DtriEdgeRec* rec) {
    if (!rec || rec->count < 2 || !rec->verts || !rec->index) return 0;
    return make(name, id, [&] { return new PkDi::ShEdgeVBO(rec); });
}

i32 diVBOLineDB_Create(const char* name, i32 id, const float* p1, const float* p2) {
    if (!p1 || !p2) return 0;
    return make(name, id, [&] { return new PkDi::LineVBO(p1, p2); });
}

// With no type given, these deletes remove every buffer under (name, id), whichever kind it is. An
// edge and a curve that share a key go together.
void diVBOEdge_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOCurve_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOCut_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOPline_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOShEdge_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }
void diVBOLineDB_Delete(const char* name, i32 id) { diVBOKeyErase(name, id); }

// The draws pass no type either, so the first buffer found under the key is drawn, whatever its
// kind.
i32 diVBOEdge_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOCurve_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOCut_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOPline_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOShEdge_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
i32 diVBOLineDB_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id); }
