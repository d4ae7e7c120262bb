// Application callback block defaults.
#include "disp/callbacks.h"

namespace {
i32 defDrawWorld(i32) { return 0; }
i32 defPickTrav(i32, intptr_t, intptr_t) { return 0; }
i32 defFn() { return 0; }
i32 defEvent(const char*, intptr_t, intptr_t) { return 0; }
}  // namespace

void diAppFuncDefaults(DspAppBlock* b) {
    if (!b) return;
    b->appDrawWorld = defDrawWorld;
    b->appPickTrav = defPickTrav;
    b->reserved = 0;
    b->appPickArgA = 0;
    b->appPickArgB = 0;
    b->appFunc2 = defFn;
    b->appEventFunc = defEvent;
    b->appFunc3 = defFn;
    b->appViewChanged = defFn;
    b->appPostDraw5 = defFn;
    b->appPostDraw6 = defFn;
    b->appPostDraw7 = defFn;
}
