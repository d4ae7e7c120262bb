// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include "disp/api.h"
#include "disp/vars/app_vars.h"

DISP_API void diAppFuncDefaults(DspAppBlock* block);
