// Typed reads of the global callback table LgDspPtrs, in one place.
#pragma once
#include "disp/types.h"

// Entry 2: the host option query.
i32 dspHostOption(i32 code);
// Pointer entries 30 to 45 that point to an i32: the word, 0 when the entry is unset.
i32 dspHostWord(int entry);
// Entry 46: the host's override face record (null when unset).
const DfaceDspAt* dspHostOverrideFace();
// Entry 14: the host triangulator; writes an index list (LuMemAlloc) of three indices a triangle.
i32 dspHostTriangulate(const double* pts, i32 n, i32** index, i32* count);
// Entry 29: the host colour for a record, given the address of the record pointer.
_Dcolor dspHostColor(const void* recAddr);
