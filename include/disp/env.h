// Display environments: named sets of display state, one current at a time.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API void diEnvCreate(const char* name);
DISP_API void diEnvDelete(const char* name);
DISP_API bool diEnvRename(const char* oldName, const char* newName);
DISP_API void diEnvMakeCurrent(const char* name);
DISP_API void diEnvSaveCurrent();
DISP_API void diEnvDoneCurrent();
DISP_API i32* diEnvGetVariableI(const char* name);
DISP_API double* diEnvGetVariableD(const char* name);
