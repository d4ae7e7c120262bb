// Start and stop of the image export module.
#include "core/startup/module_files.h"
#include "disp/output.h"
#include "norx_core.h"

namespace {
i32 gErrId = 0;
i32 gMsgId = 0;
}  // namespace

i32 LuImgGlobal() { return 0; }

i32 LuImgInit(i32, i32) { return dspStartModule("Img.ALERT", "Img.MSG", &gErrId, &gMsgId, LuImgGlobal); }

i32 LuImgExit() {
    LuErrDisplay(gErrId);
    LuMsgFree(gMsgId);
    return 0;
}

i32 LuImgMsgID() { return gMsgId; }
i32 LuImgErrID() { return gErrId; }
