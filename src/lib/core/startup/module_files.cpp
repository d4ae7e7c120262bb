/*
 * Loads the alert file before the message file and stops at the first failure, so the module's
 * entry runs only with both loaded.
 */
#include "core/startup/module_files.h"

#include "norx_core.h"

i32 dspLoadModuleFiles(const char* alertFile, const char* msgFile, i32* errId, i32* msgId) {
    if (LuErrLoadFile(alertFile, errId) != 0) return 1;
    return LuMsgLoadFile(msgFile, msgId) != 0 ? 1 : 0;
}

i32 dspStartModule(const char* alertFile, const char* msgFile, i32* errId, i32* msgId, i32 (*global)()) {
    if (dspLoadModuleFiles(alertFile, msgFile, errId, msgId) != 0) return 1;
    return global() > 0 ? 1 : 0;
}
