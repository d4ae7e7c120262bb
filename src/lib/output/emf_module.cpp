// Start and stop of the Emf output module.
#include "core/startup/module_files.h"
#include "disp/output.h"

namespace {
i32 gErrId = 0;
i32 gMsgId = 0;
}  // namespace

i32 LuEmfInit(i32, i32) { return dspLoadModuleFiles("Emf.ALERT", "Emf.MSG", &gErrId, &gMsgId); }
i32 LuEmfExit() { return 0; }
i32 LuEmfMsgID() { return gMsgId; }
i32 LuEmfErrID() { return gErrId; }
