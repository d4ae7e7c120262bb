// Start and stop of the PCL output module.
#include "core/startup/module_files.h"
#include "disp/output.h"

namespace {
i32 gErrId = 0;
i32 gMsgId = 0;
}  // namespace

i32 LuPclGlobal() { return 0; }

i32 LuPclInit(i32, i32) { return dspStartModule("Pcl.ALERT", "Pcl.MSG", &gErrId, &gMsgId, LuPclGlobal); }
i32 LuPclExit() { return 0; }
i32 LuPclMsgID() { return gMsgId; }
i32 LuPclErrID() { return gErrId; }
