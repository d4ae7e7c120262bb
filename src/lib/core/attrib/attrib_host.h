// Calls into the host's global callback table that the attribute code makes. An entry the
// host has cleared behaves as its default.
#pragma once
#include "disp/callbacks.h"

inline i32 dspHostOption(i32 option) { return LgDspPtrs.dspOptionQuery(option); }

inline i32 dspHostOverrideColor() { return LgDspPtrs.dspHiliteQuery(); }

inline _Dcolor dspHostFrameColor(const void* recAddr) { return LgDspPtrs.dspFrameColor(recAddr); }
