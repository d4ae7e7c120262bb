// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include "disp/api.h"
#include "disp/vars/app_vars.h"

DISP_API void diAppFuncDefaults(DspAppBlock* block);

// The global callback table: entries 0 to 29 are host callbacks, 30 to 47 pointers to
// display option variables the host may redirect to its own.
constexpr int kDspPtrsCount = 48;
DISP_API extern void* LgDspPtrs[kDspPtrsCount];
