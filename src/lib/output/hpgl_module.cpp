// Start and stop of the Hpgl output module.
#include "core/startup/module_files.h"
#include "disp/output.h"

namespace {
i32 gErrId = 0;
i32 gMsgId = 0;
}  // namespace

i32 LuHpglInit(i32, i32) { return dspLoadModuleFiles("Hpgl.ALERT", "Hpgl.MSG", &gErrId, &gMsgId); }
i32 LuHpglExit() { return 0; }
i32 LuHpglMsgID() { return gMsgId; }
i32 LuHpglErrID() { return gErrId; }
