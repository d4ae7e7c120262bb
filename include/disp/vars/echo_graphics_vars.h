// The echo list of one display environment and the scratch outline of the library's echoes.
#pragma once
#include "disp/types.h"

// Takes an echo off the screen or puts it back; the result is ignored.
typedef i32 (*DechoFn)();

struct DechoSlot {
    i32 offCount = 0;           // outstanding erase requests; the echo is shown while 0
    DechoFn erase = nullptr;    // null: the slot is free
    DechoFn redraw = nullptr;
};

constexpr int kEchoSlots = 3;

struct DspEchoGfxVars {
    i32 outline[5][2] = {};     // device points handed to devPolylineDev
    DechoSlot slots[kEchoSlots];
};
