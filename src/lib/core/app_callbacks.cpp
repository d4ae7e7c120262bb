// The application callback block of each display environment and its setters.
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"

namespace {
// Casts the generic pointer to the hook's own function type. The compiler can't check the match,
// so the caller must pass a function that really has the slot's signature.
template <class Hook>
void store(Hook& h, DappAnyFn fn) {
    h = reinterpret_cast<typename Hook::Fn>(fn);
}

// The reverse cast; the receiver must cast back to the slot's real type before calling.
template <class Hook>
DappAnyFn handOut(const Hook& h) {
    return reinterpret_cast<DappAnyFn>(h.fn);
}

// The two arguments are stored for slot 1 and ignored for the others. An unknown slot returns 1
// and leaves the block untouched.
i32 setInto(DspAppBlock& b, i32 slot, DappAnyFn fn, intptr_t a, intptr_t bv) {
    switch (slot) {
    case 0: store(b.appDrawWorld, fn); return 0;
    case 1:
        store(b.appPickTrav, fn);
        b.appPickArgA = a;
        b.appPickArgB = bv;
        return 0;
    case 2: store(b.appFunc2, fn); return 0;
    case 3: store(b.appFunc3, fn); return 0;
    case 4: store(b.appViewChanged, fn); return 0;
    case 5: store(b.appPostDraw5, fn); return 0;
    case 6: store(b.appPostDraw6, fn); return 0;
    case 7: store(b.appPostDraw7, fn); return 0;
    default: return 1;
    }
}
}  // namespace

// Also sets appEventFunc, which has no slot number in setInto. A null block is ignored.
void diAppFuncDefaults(DspAppBlock* b) {
    if (!b) return;
    b->appDrawWorld = DappDefault::drawWorld;
    b->appPickTrav = DappDefault::pickTrav;
    b->reserved = 0;
    b->appPickArgA = 0;
    b->appPickArgB = 0;
    b->appFunc2 = DappDefault::none;
    b->appEventFunc = DappDefault::event;
    b->appFunc3 = DappDefault::resize;
    b->appViewChanged = DappDefault::none;
    b->appPostDraw5 = DappDefault::none;
    b->appPostDraw6 = DappDefault::none;
    b->appPostDraw7 = DappDefault::none;
}

i32 diSetAppFuncPtr(i32 slot, DappAnyFn fn, intptr_t a, intptr_t b) {
    return setInto(QmDispPubVars::get()->app, slot, fn, a, b);
}

i32 diSetAppFuncPtrDoc(const char* docName, i32 slot, DappAnyFn fn, intptr_t a, intptr_t b) {
    return setInto(QmDispPubVars::get(docName)->app, slot, fn, a, b);
}

// Slots 0 and 1 can be set but not read back: they return 1, as unknown slots do, and *out keeps
// its old value.
i32 diGetAppFuncPtr(i32 slot, DappAnyFn* out) {
    if (!out) return 1;
    const DspAppBlock& b = QmDispPubVars::get()->app;
    switch (slot) {
    case 2: *out = handOut(b.appFunc2); return 0;
    case 3: *out = handOut(b.appFunc3); return 0;
    case 4: *out = handOut(b.appViewChanged); return 0;
    case 5: *out = handOut(b.appPostDraw5); return 0;
    case 6: *out = handOut(b.appPostDraw6); return 0;
    case 7: *out = handOut(b.appPostDraw7); return 0;
    default: return 1;
    }
}
