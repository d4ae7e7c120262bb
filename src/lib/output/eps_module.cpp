// Start and stop of the Eps output module.
#include "core/startup/module_files.h"
#include "disp/output.h"

namespace {
i32 gErrId = 0;
i32 gMsgId = 0;
}  // namespace

i32 LuEpsInit(i32, i32) { return dspLoadModuleFiles("Eps.ALERT", "Eps.MSG", &gErrId, &gMsgId); }
i32 LuEpsExit() { return 0; }
i32 LuEpsMsgID() { return gMsgId; }
i32 LuEpsErrID() { return gErrId; }
