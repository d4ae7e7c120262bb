// Loading a module's alert and message files.
#pragma once
#include "disp/types.h"

// Loads both files, keeping the ids; 1 when either cannot be loaded (ids already kept stay).
i32 dspLoadModuleFiles(const char* alertFile, const char* msgFile, i32* errId, i32* msgId);

// Loads both files, then runs the module's global entry: 1 when a load fails or the entry
// returns a positive value.
i32 dspStartModule(const char* alertFile, const char* msgFile, i32* errId, i32* msgId, i32 (*global)());
