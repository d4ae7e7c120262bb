// Single lines, quad patches and the CAM stock mesh on their slot lists.
#include "PkDi/HandleVBO.h"

#include <epoxy/gl.h>

#include <vector>

#include "PkDi/WireVBO.h"
#include "disp/gllevel.h"
#include "disp/util.h"
#include "disp/vbo.h"
#include "norx_core.h"
#include "vbo/vbo_gl.h"
#include "vbo/vbo_slots.h"
#include "vbo/wire_draw.h"

namespace {
// Cells along each side of the patch grid: 128 cells need 129 vertices a side, 16641 in all.
constexpr int kGrid = 128;
// Position, normal and the s, t pair: 3 + 3 + 2 floats.
constexpr int kPatchFloats = 8;
// Twelve doubles: three corner points followed by one normal.
constexpr int kCamItemBytes = 96;
constexpr int kCamFloats = 6;

// Tessellation became core in GL 4.0, which epoxy reports as 40; older contexts need the
// extension.
bool canTessellate() { return epoxy_gl_version() >= 40 || epoxy_has_gl_extension("GL_ARB_tessellation_shader"); }

// The slot of handle h, or null when h is not a handle of the list.
PkDi::VertexBuffer** slot(DvboList& list, i32 h) {
    if (h >= 0) return nullptr;
    // Handles count down from -1: -1 is index 0 and -3 is index 2. An index past the end of the
    // list gives null.
    const size_t i = static_cast<size_t>(-1 - static_cast<long long>(h));
    return i < list.size() ? &list[i] : nullptr;
}

// Puts vb in the slot, deleting what was there.
void store(PkDi::VertexBuffer** s, PkDi::VertexBuffer* vb) {
    delete *s;
    *s = vb;
}

// Deletes the slot's buffer and stores what make gives (null on a failure). 0. No GL
// object is made while buffers are off.
template <class F>
i32 replace(PkDi::VertexBuffer** s, F make) {
    // An unknown slot, or buffers being off, returns before anything is deleted, so the old buffer
    // survives.
    if (!s || !LgVBODisp) return 0;
    try {
        // The slot is emptied before make() runs. If make() throws, the slot holds null rather
        // than a pointer to the deleted buffer.
        store(s, nullptr);
        *s = make();
    } catch (...) {
    }
    return 0;
}

i32 drawSlot(DvboList& list, i32 h) {
    // Here 0 covers a bad handle and skipped drawing alike; otherwise the answer is that of
    // diVBOListDraw().
    if (h >= 0 || diVBOSkipDraw()) return 0;
    return diVBOListDraw(-1 - h, list);
}

void deleteSlot(DvboList& list, i32 h) {
    // Unlike creation, deletion does not depend on LgVBODisp, so buffers can be dropped after
    // buffers have been switched off.
    if (h < 0) diVBOListDel(-1 - h, list);
}
}  // namespace

namespace PkDi {

QUADPATCHVBO::QUADPATCHVBO(int n, const _Dmatrix3* m, float w, float ht) : VertexBuffer(0) {
    // Only the translation column of the matrix is used; rotation and scale have no effect. A null
    // matrix puts the patch corner at the origin.
    const float tx = m ? static_cast<float>(m->m[0][3]) : 0.0f;
    const float ty = m ? static_cast<float>(m->m[1][3]) : 0.0f;
    const float tz = m ? static_cast<float>(m->m[2][3]) : 0.0f;
    std::vector<float> v;
    // n is only a hint for the reservation. The grid has the same size whatever n is, and the
    // vector grows if the hint is too small.
    if (n > 0) v.reserve(kPatchFloats * static_cast<size_t>(n));
    for (int j = 0; j <= kGrid; ++j)
        for (int i = 0; i <= kGrid; ++i) {
            const float s = static_cast<float>(i) / kGrid, t = static_cast<float>(j) / kGrid;
            // The patch lies in a plane of constant z with its normal along +z. For i = 64 and j =
            // 0, s is 0.5 and x is tx + 0.5 * w.
            v.insert(v.end(), {tx + w * s, ty + ht * t, tz, 0.0f, 0.0f, 1.0f, s, t});
        }
    std::vector<u32> idx;
    idx.reserve(4 * kGrid * kGrid);
    // k is the first vertex of a row and moves by 129. The bound of 16512 stops before the last
    // row of vertices, which has no cells above it.
    for (u32 k = 0; k < (kGrid + 1) * kGrid; k += kGrid + 1)
        for (u32 c = 0; c < kGrid; ++c) {
            const u32 a = k + c;
            // The corners run round the cell: cell 0 of row 0 gives 0, 1, 130, 129.
            idx.insert(idx.end(), {a, a + 1, a + kGrid + 2, a + kGrid + 1});
        }
    // count_ is set only when both uploads succeed, to 128 * 128 * 4 = 65536 indices; draw() takes
    // a count of 0 as nothing to show.
    if (diVBOUpload(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), &vbo_) &&
        diVBOUpload(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(u32), idx.data(), &ibo_))
        count_ = static_cast<int>(idx.size());
    else
        diVBODeleteBuffer(&vbo_);
}

QUADPATCHVBO::~QUADPATCHVBO() {
    diVBODeleteBuffer(&vbo_);
    diVBODeleteBuffer(&ibo_);
}

int QUADPATCHVBO::draw() {
    // Without tessellation the driver has no patches: nothing reaches GL.
    if (count_ == 0 || !canTessellate() || !LgDspSetup.atVert || !LgDspSetup.atNorm || !LgDspSetup.atCurv) return 0;
    const int stride = kPatchFloats * 4;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    LgDspSetup.atVert(stride);
    LgDspSetup.atNorm(stride);
    // No curvature is stored here: the two floats after the normal are s and t, and the curvature
    // entry is what feeds them.
    LgDspSetup.atCurv(stride);
    // This changes the texture bound to GL_TEXTURE_2D at the time, not state of this object, and
    // the filters stay set after the draw.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Has to agree with the four indices written for each cell in the constructor.
    glPatchParameteri(GL_PATCH_VERTICES, 4);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glDrawElements(GL_PATCHES, count_, GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 1;
}

STLCAMVBO::STLCAMVBO(const LuList* list) : VertexBuffer(0) {
    diDispLimitsInit(&box_);
    const int items = LuListCount(list);
    // Items of another size cannot be read as twelve doubles, so the error is reported and no
    // vertices are made.
    if (LuListItemSize(list) != kCamItemBytes) {
        LuListSizeError(list, LuListItemSize(list));
        return;
    }
    std::vector<float> v;
    v.reserve(static_cast<size_t>(items) * 3 * kCamFloats);
    // The box is gathered in a local and copied to box_ only after the upload, so a failed build
    // keeps the initial limits.
    _Dlimit3 box;
    diDispLimitsInit(&box);
    for (int k = 0; k < items; ++k) {
        const double* d = nullptr;
        // One unreadable item gives up the whole mesh, so a stock with holes is not shown.
        if (LuListGetPtr(list, k, &d) != 0 || !d) return;
        for (int p = 0; p < 3; ++p) {
            const float xyz[3] = {static_cast<float>(d[3 * p]), static_cast<float>(d[3 * p + 1]),
                                  static_cast<float>(d[3 * p + 2])};
            v.insert(v.end(), xyz, xyz + 3);
            // The item's single normal is repeated for its three corners, which shades each
            // triangle flat. An item yields 18 floats, so 100 items make 300 vertices.
            v.insert(v.end(), {static_cast<float>(d[9]), static_cast<float>(d[10]), static_cast<float>(d[11])});
            diVBOGrowBox(&box, 1, xyz);
        }
    }
    // The upload leaves no buffer bound, so later client-memory pointers stay pointers.
    if (!v.empty() && diVBOUpload(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), &buf_)) {
        count_ = static_cast<int>(v.size() / kCamFloats);
        box_ = box;
    }
}

STLCAMVBO::~STLCAMVBO() { diVBODeleteBuffer(&buf_); }

int STLCAMVBO::draw() {
    if (count_ == 0 || !LgDspSetup.atVert || !LgDspSetup.atNorm || !LgDspSetup.atOff) return 0;
    // The mesh has no curvature, so fixed values fill the two arguments for the maxima. A nonzero
    // answer leaves the mesh undrawn, yet draw() still answers 1.
    if (diDispLimitAdd(&box_, -1e12, -1e12) == 0) {
        const int stride = kCamFloats * 4;
        glBindBuffer(GL_ARRAY_BUFFER, buf_);
        LgDspSetup.atVert(stride);
        LgDspSetup.atNorm(stride);
        LgDspSetup.atOff();
        glDrawArrays(GL_TRIANGLES, 0, count_);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    return 1;
}

}  // namespace PkDi

// ---------------------------------------------------------------------------------------------

i32 diVBOLine_Idx() { return diVBOListIdx(diVBOLineList()); }

i32 diVBOLine_Create(i32 h, const float* p1, const float* p2) {
    // A missing end point becomes a null slot, which replace() turns into an answer of 0 with the
    // old line kept.
    PkDi::VertexBuffer** s = p1 && p2 ? slot(diVBOLineList(), h) : nullptr;
    return replace(s, [&] {
        auto* vb = new PkDi::LineVBO(p1, p2);
        // A new line is also drawn at once, while patches and stock meshes wait for their own draw
        // call.
        vb->draw();
        return vb;
    });
}

i32 diVBOLine_CreateEmpty(i32 h) {
    return replace(slot(diVBOLineList(), h), [] { return new PkDi::LineVBO(nullptr, nullptr); });
}

void diVBOLine_Delete(i32 h) { deleteSlot(diVBOLineList(), h); }
i32 diVBOLine_Draw(i32 h) { return drawSlot(diVBOLineList(), h); }

i32 diVBOQuadPatch_Idx() { return diVBOListIdx(diVBOQuadPatchList()); }

i32 diVBOQuadPatch_Create(i32 h, i32 n, const _Dmatrix3* m, float width, float height) {
    return replace(slot(diVBOQuadPatchList(), h), [&] { return new PkDi::QUADPATCHVBO(n, m, width, height); });
}

void diVBOQuadPatch_Delete(i32 h) { deleteSlot(diVBOQuadPatchList(), h); }
i32 diVBOQuadPatch_Draw(i32 h) { return drawSlot(diVBOQuadPatchList(), h); }

i32 diVBOSTLCAM_Idx() { return diVBOListIdx(diVBOSTLCAMList()); }

i32 diVBOSTLCAM_Create(i32 h, const LuList* list) {
    // A null or empty list leaves the mesh already in the slot alone, because replace() returns
    // before deleting.
    PkDi::VertexBuffer** s = list && LuListCount(list) > 0 ? slot(diVBOSTLCAMList(), h) : nullptr;
    return replace(s, [&] { return new PkDi::STLCAMVBO(list); });
}

void diVBOSTLCAM_Delete(i32 h) { deleteSlot(diVBOSTLCAMList(), h); }
i32 diVBOSTLCAM_Draw(i32 h) { return drawSlot(diVBOSTLCAMList(), h); }

i32 diVBOSTLCAM_Limits(i32 h, _Dlimit3* out) {
    PkDi::VertexBuffer** s = out ? slot(diVBOSTLCAMList(), h) : nullptr;
    // The cast is unchecked and relies on this list holding nothing but STLCAMVBO objects.
    auto* vb = s ? static_cast<PkDi::STLCAMVBO*>(*s) : nullptr;
    // A mesh whose build failed has no vertices and so no box to give; *out is then left
    // untouched.
    if (!vb || vb->count() == 0) return 0;
    *out = vb->limits();
    return 1;
}
