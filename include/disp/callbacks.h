// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include "disp/api.h"
#include "disp/vars/app_vars.h"

DISP_API void diAppFuncDefaults(DspAppBlock* block);

// The global callback table: entries 0 to 29 are host callbacks, 30 to 47 pointers to
// display option variables. Each entry is stored as an untyped word; the callers know its type.
constexpr int kDspPtrsCount = 48;
DISP_API extern void* LgDspPtrs[kDspPtrsCount];
typedef i32 (*DspHostOptionFn)(i32 option);          // entry 2
typedef i32 (*DspOverrideColorFn)();                 // entry 10
typedef _Dcolor (*DspFrameColorFn)(const void* rec);  // entry 29: given the address of the record pointer
