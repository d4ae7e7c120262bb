// Calls into the host's global callback table that the attribute code makes. An entry the
// host has cleared behaves as its default.
#pragma once
#include "disp/callbacks.h"

inline i32 dspHostOption(i32 option) {
    auto f = reinterpret_cast<DspHostOptionFn>(LgDspPtrs[2]);
    return f ? f(option) : 0;
}

inline i32 dspHostOverrideColor() {
    auto f = reinterpret_cast<DspOverrideColorFn>(LgDspPtrs[10]);
    return f ? f() : 0;
}

inline _Dcolor dspHostFrameColor(const void* recAddr) {
    auto f = reinterpret_cast<DspFrameColorFn>(LgDspPtrs[29]);
    return f ? f(recAddr) : _Dcolor{0, 0, 0};
}
