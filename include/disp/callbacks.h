// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include "disp/api.h"
#include "disp/vars/app_vars.h"

DISP_API void diAppFuncDefaults(DspAppBlock* block);

// Host callbacks shared by all documents (0 to 29) and pointers to display options (30 to 47).
constexpr int kDspPtrsCount = 48;
DISP_API extern void* LgDspPtrs[kDspPtrsCount];
