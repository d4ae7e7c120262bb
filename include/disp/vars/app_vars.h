// The per-document application callback block.
#pragma once
#include <cstdint>
#include "disp/types.h"

typedef i32 (*DappDrawWorldFn)(i32 view);
typedef i32 (*DappPickTravFn)(i32 view, intptr_t argA, intptr_t argB);
typedef i32 (*DappFn)();
typedef i32 (*DappEventFn)(const char* text, intptr_t arg1, intptr_t arg2);

struct DspAppBlock {
    DappDrawWorldFn appDrawWorld = nullptr;
    DappPickTravFn appPickTrav = nullptr;
    intptr_t reserved = 0;
    intptr_t appPickArgA = 0;
    intptr_t appPickArgB = 0;
    DappFn appFunc2 = nullptr;
    DappEventFn appEventFunc = nullptr;
    DappFn appFunc3 = nullptr;
    DappFn appViewChanged = nullptr;
    DappFn appPostDraw5 = nullptr;
    DappFn appPostDraw6 = nullptr;
    DappFn appPostDraw7 = nullptr;
};
