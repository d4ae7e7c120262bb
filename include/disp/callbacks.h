// Application callbacks: the per-document callback block and the global callback tables.
#pragma once
#include "disp/api.h"
#include "disp/vars/app_vars.h"

DISP_API void diAppFuncDefaults(DspAppBlock* block);

// Library defaults of the global callback table, the GL-level tables and the escape hooks.
DISP_API void diSetAppDefaults();
