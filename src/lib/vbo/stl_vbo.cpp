// Mesh buffers with levels of detail, registered under (name, id).
#include "PkDi/STLVBO.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "PkDi/BufferManager.h"
#include "PkDi/Module.h"
#include "PkDi/ModuleLog.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/gllevel.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "disp/vbo_stl.h"
#include "norx_gl.h"
#include "vbo/vbo_build.h"
#include "vbo/vbo_gl.h"
#include "vbo/wire_draw.h"

namespace {
// The indices of the next index buffer, shared by every mesh being built.
std::vector<u32>& pending() {
    // The list carries no mesh key. diVBOSTL_AddTriangle appends to it, and diVBOSTL_AddElements
    // hands it to one mesh and empties it, so one list must be closed before the next begins.
    static std::vector<u32> list;
    return list;
}

bool wireStyle() { return QmDispPubVars::get()->faceDispMode == kFaceModeWire; }

// Positions of a record, 3 floats a vertex.
constexpr int kStride = 12;
}  // namespace

namespace PkDi {

STLVBO::STLVBO(int id) : VertexBuffer(0), id_(id) {
    setType(Stl);
    diDispLimitsInit(&limits_);
}

// Zero entries are expected in both arrays, and diVBODeleteBuffer passes over them.
STLVBO::~STLVBO() {
    for (unsigned& b : indexBuffers_) diVBODeleteBuffer(&b);
    for (unsigned& b : vertexBuffers_) diVBODeleteBuffer(&b);
}

// Entries run level by level, one per piece: with 3 pieces, level 2 of piece 1 is entry 2 x 3 + 1
// = 7. The piece count is the row length, so all pieces must be added before the first element
// list; a later one would shift the entries of the levels above 0.
size_t STLVBO::entry(int level, int piece) const {
    return static_cast<size_t>(level) * boxes_.size() + static_cast<size_t>(piece);
}

// The index arrays grow only as far as the last list added, so an entry beyond their end reads as
// 0, the same as an empty one.
unsigned STLVBO::indexName(int level, int piece) const {
    const size_t e = entry(level, piece);
    return e < indexBuffers_.size() ? indexBuffers_[e] : 0;
}

int STLVBO::indexCount(int level, int piece) const {
    const size_t e = entry(level, piece);
    return e < indexCounts_.size() ? indexCounts_[e] : 0;
}

unsigned STLVBO::vertexName(int piece) const {
    return static_cast<size_t>(piece) < vertexBuffers_.size() ? vertexBuffers_[piece] : 0;
}

// False means only that the upload failed. A record without vertices or valid triangles answers
// true and leaves its piece with buffer name 0.
bool STLVBO::addVertex(const LsLim3& box, const DtriSet* rec) {
    // Every piece has its entry, whether or not it makes a buffer, so that entry i of each
    // array stays piece i.
    boxes_.push_back(box);
    Sphere s;
    diDispGetSphere(s.c, &box.xmin);
    spheres_.push_back(s);
    vertexBuffers_.push_back(0);
    vertexCounts_.push_back(0);
    std::vector<float> vertices;
    std::vector<u32> indices;
    vertices.reserve(3 * static_cast<size_t>(rec->vertCount));
    // Positions only, to match kStride. The indices made here just show that the record has a
    // valid triangle; those drawn come through addElements.
    diVBOFaceVertices(rec, false, false, nullptr, nullptr, &limits_, vertices, indices);
    if (vertices.empty() || indices.empty()) return true;
    pending().clear();
    if (!diVBOUpload(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), &vertexBuffers_.back()))
        return false;
    vertexCounts_.back() = static_cast<int>(vertices.size() / 3);
    return true;
}

// Opens the next level: the lists that follow belong to pieces 0, 1, 2 and so on, in the order the
// pieces were added.
void STLVBO::addTolerance(double tol) {
    tolerances_.push_back(tol);
    nextPiece_ = 0;
}

bool STLVBO::addElements(const std::vector<u32>& indices) {
    // The list's place follows the level and the piece, with empty entries where a piece has
    // none, so that entry L x P + i is always level L of piece i.
    const int level = std::max(0, levels() - 1);
    const size_t e = entry(level, nextPiece_);
    // The turn is used up before any check, so an empty or refused list still moves on to the next
    // piece.
    const int piece = nextPiece_++;
    if (indexBuffers_.size() <= e) {
        indexBuffers_.resize(e + 1, 0);
        indexCounts_.resize(e + 1, 0);
    }
    // A piece without a vertex buffer has nothing to index.
    if (indices.empty() || piece >= pieces() || !vertexBuffers_[piece]) return true;
    const u32 top = *std::max_element(indices.begin(), indices.end());
    // Indices count from 0 within the piece, so with 4 vertices the highest one accepted is 3.
    if (top >= static_cast<u32>(vertexCounts_[piece])) {
        // GL would read past the piece's vertices.
        if (Module::started()) Module::log().error("%s", "vbo stl : an index lies beyond the piece's vertices");
        return true;
    }
    if (!diVBOUpload(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(u32), indices.data(), &indexBuffers_[e]))
        return false;
    indexCounts_[e] = static_cast<int>(indices.size());
    return true;
}

// Picks the last level whose tolerance fits the view. With a display tolerance of 0.5 and a scale
// of 2, x is 0.25, and tolerances 0.1, 0.2, 0.4 give level 1. The search stops at the first one
// too large, so they must be added in ascending order. Without a view or a positive scale it is
// level 0.
int STLVBO::level() const {
    const DviewRec* v = QmDispPubVars::get()->curVu;
    const float scale = v ? v->sx : 0.0f;
    if (scale <= 0.0f) return 0;
    const double x = *LgDspPtrs.dspLodTolerance / scale;
    int l = 0;
    for (int k = 0; k < levels(); ++k) {
        if (tolerances_[k] > x) break;
        l = k;
    }
    return l;
}

int STLVBO::draw() {
    // Without the level's attribute set-up nothing can be fed to GL.
    if (!LgDspSetup.atVert || !LgDspSetup.setupFace || !LgDspSetup.setupWire) return 0;
    QmDispPubVars* pub = QmDispPubVars::get();
    // A nonzero answer from either check ends the draw as done, before any GL state is changed.
    if (diDispLimitAdd(&limits_, -1e12, -1e12) != 0) return 1;
    if (diDrawTransCheck(pub->face.curTransparent) != 0) return 1;
    const bool wire = wireStyle();
    if (wire) {
        LgDspSetup.setupFace();
        QmGLPolygonMode(GL_LINE);
    }
    const int l = level();
    bool drawn = false;
    for (int i = 0; i < pieces(); ++i) {
        const unsigned ibo = indexName(l, i);
        // A piece without a list at level 0 is skipped at every level, and one without a list at
        // the chosen level is not replaced by another level's.
        if (indexCount(0, i) == 0 || !ibo || !vertexBuffers_[i] ||
            diDispSkipOffScreen(spheres_[i].c, &boxes_[i].xmin) == 1)
            continue;
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[i]);
        // Comes after the bind because GL attribute pointers refer to the array buffer bound when
        // they are set.
        LgDspSetup.atVert(kStride);
        // The vertices hold no normals, so the attribute is off while they are drawn; it is turned
        // on again once after the loop.
        QmGLAttribNormal(0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        // With an element buffer bound, the null pointer is byte offset 0 in it.
        glDrawElements(GL_TRIANGLES, indexCount(l, i), GL_UNSIGNED_INT, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        drawn = true;
    }
    if (wire) {
        LgDspSetup.setupWire();
        QmGLPolygonMode(GL_FILL);
    }
    if (drawn) QmGLAttribNormal(1);
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------
// The interface

namespace {

bool usable(const DtriSet* rec) { return rec && rec->vertCount >= 3 && PkDi::Module::started(); }

// The key's first buffer when it is a mesh.
PkDi::STLVBO* mesh(const char* name, i32 id) {
    // Undefine lets the search return a buffer of another type, so the type is checked before the
    // cast.
    PkDi::VertexBuffer* vb = PkDi::Module::bufMan().find(name, id, PkDi::VertexBuffer::Undefine);
    return vb && vb->type() == PkDi::VertexBuffer::Stl ? static_cast<PkDi::STLVBO*>(vb) : nullptr;
}

}  // namespace

i32 diVBOSTL_Create(const char* name, i32 id, const DtriSet* rec) {
    if (!usable(rec) || !LgVBODisp) return 0;
    try {
        return diVBORegister(name, id, new PkDi::STLVBO(id));
    } catch (...) {
        return 1;
    }
}

// Answers 0 whatever happens; a failed upload shows only as a piece that is not drawn.
i32 diVBOSTL_AddVertex(const char* name, i32 id, const LsLim3* box, const DtriSet* rec) {
    if (!usable(rec) || !box) return 0;
    try {
        if (PkDi::STLVBO* m = mesh(name, id)) m->addVertex(*box, rec);
    } catch (...) {
    }
    return 0;
}

// The indices are taken unchecked here; addElements compares them with the piece's vertex count.
i32 diVBOSTL_AddTriangle(i32, u32 a, u32 b, u32 c) {
    try {
        pending().insert(pending().end(), {a, b, c});
    } catch (...) {
    }
    return 0;
}

// The record only has to pass usable(); the indices come from the pending list, which is kept when
// the key names no mesh.
i32 diVBOSTL_AddElements(const char* name, i32 id, const DtriSet* rec) {
    if (!usable(rec)) return 0;
    try {
        if (PkDi::STLVBO* m = mesh(name, id)) {
            m->addElements(pending());
            pending().clear();
        }
    } catch (...) {
    }
    return 0;
}

i32 diVBOSTL_AddTolerance(const char* name, i32 id, double tol) {
    if (!PkDi::Module::started()) return 0;
    try {
        if (PkDi::STLVBO* m = mesh(name, id)) m->addTolerance(tol);
    } catch (...) {
    }
    return 0;
}

i32 diVBOSTL_Draw(const char* name, i32 id) { return diVBOKeyDraw(name, id, PkDi::VertexBuffer::Stl); }

void diVBOSTL_Delete(const char* name, i32 id) { diVBOKeyErase(name, id, PkDi::VertexBuffer::Stl); }
