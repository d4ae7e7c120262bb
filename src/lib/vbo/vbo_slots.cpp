// Slot lists, the draw gate and the group limit.
#include "vbo/vbo_slots.h"

#include <cmath>
#include <new>

#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/vbo.h"

namespace {
constexpr size_t kGroupFloats = 1000000;
constexpr i32 kExtentsDevice = 5;
}  // namespace

// The || binds tighter than the ?:, so either condition alone gives 1. With buffers off the device
// kind is not looked at.
i32 diVBOSkipDraw() { return !LgVBODisp || QmDispPubVars::get()->dev.dev.kind == kExtentsDevice ? 1 : 0; }

// The limit itself still fits: 1000000 floats give 0, 1000001 give 1.
i32 diVBOGroupFull(size_t floats) { return floats > kGroupFloats ? 1 : 0; }

int diVBOListIdx(DvboList& list) {
    try {
        list.push_back(nullptr);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Read after the append: a list that grows to three entries gives -3, whose complement is
    // index 2, the new entry.
    return -static_cast<int>(list.size());
}

void diVBOListDel(int index, DvboList& list) {
    if (!LgVBODisp || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    delete list[static_cast<size_t>(index)];
    // The slot is emptied, not erased, because erasing would shift later entries and make their
    // handles point at the wrong buffers.
    list[static_cast<size_t>(index)] = nullptr;
}

int diVBOListDraw(int index, DvboList& list) {
    if (index < 0 || diVBOSkipDraw() || static_cast<size_t>(index) >= list.size()) return 0;
    PkDi::VertexBuffer* vb = list[static_cast<size_t>(index)];
    if (!vb) return 0;
    try {
        return vb->draw();
    } catch (...) {
        return 0;
    }
}

void diVBOListClear(DvboList& list) {
    for (PkDi::VertexBuffer* vb : list) delete vb;
    list.clear();
}

DvboList& diVBOLineList() {
    static DvboList list;
    return list;
}

DvboList& diVBOSTLCAMList() {
    static DvboList list;
    return list;
}

void diVBOLine_Clear() { diVBOListClear(diVBOLineList()); }
void diVBOSTLCAM_Clear() { diVBOListClear(diVBOSTLCAMList()); }

i32 diMatrixEqual(const _Dmatrix3* a, const _Dmatrix3* b) {
    // Matrices whose ident flags differ are unequal even when their elements agree. The negated
    // comparison below also makes a NaN element count as unequal.
    if (a->ident != b->ident) return 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(std::fabs(a->m[r][c] - b->m[r][c]) < 1e-12)) return 0;
    return 1;
}
