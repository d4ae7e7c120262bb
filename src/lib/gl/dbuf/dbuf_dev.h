// What the double-buffering code reads and writes of the GL device state and the settings.
#pragma once
#include "core/config/disp_config.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"

namespace dbufdev {

inline u8& backFlag() { return gGLDev.backDraw; }
inline u8& parity() { return gGLDev.swapParity; }
inline u8 bufferRegion() { return gGLDev.bufRegion; }
inline HDC dc() { return gGLDev.dc; }
inline u8 zbufferState() { return gGLDev.zbuffer; }
inline i32 windowRepair() { return gDispWindowRepair; }
// The frame time at or below which no picture is kept, and above which one can be copied.
inline i32 copyLow() { return gGLPixCopyLo; }
inline i32 copyHigh() { return gGLPixCopyHi; }

}  // namespace dbufdev
