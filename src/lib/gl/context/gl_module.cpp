// Start of the OpenGL module and of its window module: their message files.
#include "core/startup/module_files.h"
#include "disp/module.h"

namespace {
i32 gGlErrId = 0;
i32 gGlMsgId = 0;
i32 gGlwErrId = 0;
i32 gGlwMsgId = 0;

// The window module's own set-up; the arguments are passed on and not read.
i32 glwSetup(i32, i32) { return 0; }
}  // namespace

i32 LuGlGlobal() { return 0; }

i32 LuGlwInit(i32 a, i32 b) {
    if (dspLoadModuleFiles("Glw.ALERT", "Glw.MSG", &gGlwErrId, &gGlwMsgId) != 0) return 1;
    return glwSetup(a, b);
}

i32 LuGlInit(i32 a, i32 b) {
    if (dspLoadModuleFiles("Gl.ALERT", "Gl.MSG", &gGlErrId, &gGlMsgId) != 0) return 1;
    if (LuGlGlobal() != 0) return 1;
    return LuGlwInit(a, b) != 0 ? 1 : 0;
}

i32 LuGlMsgID() { return gGlMsgId; }
i32 LuGlErrID() { return gGlErrId; }
