// The per-document application callback block.
#pragma once
#include <cstdint>
#include "disp/hook.h"
#include "disp/types.h"

typedef i32 (*DappDrawWorldFn)(i32 view);
typedef i32 (*DappPickTravFn)(i32 view, intptr_t argA, intptr_t argB);
typedef i32 (*DappFn)();
// Three words, each wide enough for a pointer: hosts hand texts and records through them.
typedef i32 (*DappEventFn)(intptr_t a, intptr_t b, intptr_t c);
typedef i32 (*DappResizeFn)(i32 width, i32 height);
// How diSetAppFuncPtr and diGetAppFuncPtr pass a callback of any slot.
typedef void (*DappAnyFn)();

// What every entry of a fresh block does: nothing, answering 0.
namespace DappDefault {
inline i32 drawWorld(i32) { return 0; }
inline i32 pickTrav(i32, intptr_t, intptr_t) { return 0; }
inline i32 none() { return 0; }
inline i32 event(intptr_t, intptr_t, intptr_t) { return 0; }
inline i32 resize(i32, i32) { return 0; }
}  // namespace DappDefault

struct DspAppBlock {
    Dhook<&DappDefault::drawWorld> appDrawWorld;   // slot 0; its result is the frame's
    Dhook<&DappDefault::pickTrav> appPickTrav;     // slot 1
    intptr_t reserved = 0;
    intptr_t appPickArgA = 0;                        // handed to appPickTrav
    intptr_t appPickArgB = 0;
    Dhook<&DappDefault::none> appFunc2;            // slot 2; only handed back
    Dhook<&DappDefault::event> appEventFunc;       // written by the host directly
    Dhook<&DappDefault::resize> appFunc3;          // slot 3: after a window resize
    Dhook<&DappDefault::none> appViewChanged;      // slot 4
    Dhook<&DappDefault::none> appPostDraw5;        // slot 5: frame end, third
    Dhook<&DappDefault::none> appPostDraw6;        // slot 6: frame end, first
    Dhook<&DappDefault::none> appPostDraw7;        // slot 7: frame end, second
};
static_assert(sizeof(DspAppBlock) == 12 * sizeof(void*), "twelve words");
