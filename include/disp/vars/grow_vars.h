// The two grow buffers; the first is the shared point buffer (float pairs) of the
// arc and circle tessellators.
#pragma once
#include "disp/types.h"

constexpr int kGrowBufInitial = 1024;

// Owned by their set and freed by appExit / docExit. A copy never shares the buffers; a set
// without a buffer takes the other's capacity, which docInit allocates with.
struct DspGrowBufs {
    DspGrowBufs() = default;
    DspGrowBufs(const DspGrowBufs&) = delete;
    DspGrowBufs& operator=(const DspGrowBufs& o) {
        if (!pts) ptsCap = o.ptsCap;
        if (!buf2) buf2Cap = o.buf2Cap;
        printArcStep = o.printArcStep;
        return *this;
    }

    float* pts = nullptr;    // pairs of floats
    i32 ptsCap = 0;          // capacity in pairs
    void* buf2 = nullptr;    // 8-byte entries
    i32 buf2Cap = 0;
    float printArcStep = 1.0f;   // degrees; used instead of a computed step while printing
};

