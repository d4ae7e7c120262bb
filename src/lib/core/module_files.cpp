/*
 * Loads the alert file, then the message file; the first failure returns 1.
 */
#include "core/module_files.h"

#include "norx_core.h"

i32 dspLoadModuleFiles(const char* alertFile, const char* msgFile, i32* errId, i32* msgId) {
    if (LuErrLoadFile(alertFile, errId) != 0) return 1;
    return LuMsgLoadFile(msgFile, msgId) != 0 ? 1 : 0;
}
