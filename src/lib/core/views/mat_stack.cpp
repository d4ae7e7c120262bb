// The object matrix, its stack and the library-wide lock that freezes them.
#include <cstring>

#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/coords.h"
#include "disp/globals.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/shaders.h"
#include "norx_core.h"

namespace {

constexpr i32 kErrStackFull = 113;

// Shared by every display environment.
i32 gMatLock = 0;
// Pushes refused under the lock whose pops have not come yet: their pops are refused as
// well, so that a push made under the lock and popped after it keeps the stack balanced.
i32 gSkippedPushes = 0;

inline DspMatVars& mat() { return QmDispPubVars::get()->mat; }
inline DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }

i32 push(const _Dmatrix3* m) {
    DspMatVars& s = mat();
    if (s.depth >= kMatStackMax) {
        dspErr(kErrStackFull);
        return 1;
    }
    s.stack[s.depth++] = s.obj;
    dev().devPushMatrix();
    diMultMat(&s.obj, m, &s.obj);
    diShdrSetActMat();
    diViewSetPipe();
    dev().devLoadMatrix();
    return 0;
}

// Object matrix identity, depth 0; the device drops its own stack.
void clearStack() {
    DspMatVars& s = mat();
    s.obj = LgIdentMat;
    s.depth = 0;
    gSkippedPushes = 0;
    dev().devResetMatrix();
}

void loadObject(const _Dmatrix3& m) {
    mat().obj = m;
    diViewSetPipe();
    dev().devLoadMatrix();
}

}  // namespace

i32 diMatPush(const _Dmatrix3* m) {
    if (gMatLock) {
        ++gSkippedPushes;
        return 0;
    }
    return push(m);
}

i32 diMatPop() {
    if (gSkippedPushes > 0) {
        --gSkippedPushes;
        return 0;
    }
    DspMatVars& s = mat();
    if (gMatLock || s.depth <= 0) return 0;
    s.obj = s.stack[--s.depth];
    diViewSetPipe();
    dev().devPopMatrix();
    return 0;
}

void diMatZero() {
    if (gMatLock) return;
    clearStack();
    diViewSetPipe();
    dev().devLoadMatrix();
}

i32 diMatSetAct(const _Dmatrix3* m) {
    if (gMatLock) return 0;
    clearStack();
    return push(m);
}

void diInitMatStk() { loadObject(LgIdentMat); }

void diMatDisable() { ++gMatLock; }

// An enable without its disable must not leave the counter negative, which would lock.
void diMatEnable() {
    if (gMatLock > 0) --gMatLock;
}

i32 diMatSave(i32* count, _Dmatrix3** buffer) {
    DspMatVars& s = mat();
    *count = s.depth + 1;
    *buffer = nullptr;
    if (LuMemAlloc(sizeof(_Dmatrix3) * static_cast<size_t>(*count), buffer)) {
        // No records to restore: a count here would send a caller into a null buffer.
        *count = 0;
        return 1;
    }
    _Dmatrix3* b = *buffer;
    b[s.depth] = s.obj;
    if (s.depth > 0) {
        std::memcpy(b, s.stack, sizeof(_Dmatrix3) * static_cast<size_t>(s.depth));
        diMatZero();
    }
    return 0;
}

i32 diMatRestore(i32 count, const _Dmatrix3* buffer) {
    // Nothing was saved (a failed save): the stack stays as the save left it.
    if (!buffer) return 0;
    if (!gMatLock) {
        clearStack();
        diViewSetPipe();
        dev().devLoadMatrix();
        for (i32 k = 0; k + 1 < count; ++k) {
            mat().obj = buffer[k];
            push(&buffer[k + 1]);
        }
    }
    if (count > 0) loadObject(buffer[count - 1]);
    return 0;
}
