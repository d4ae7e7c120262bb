// What the double-buffering code reads and writes of the GL device state and the settings.
#pragma once
#include "disp/QmDispVars.h"
#include "core/disp_config.h"
#include "pending/echo_pending.h"
#include "platform/types.h"

namespace dbufdev {

inline u8& backFlag() { return gEchoPendingGlDev.backBuf; }
inline u8& parity() { return gEchoPendingGlDev.parity; }
inline u8 bufferRegion() { return gEchoPendingGlDev.bufRegion; }
inline HDC dc() { return gEchoPendingGlDev.dc; }
// The pixel save buffer and the number of pixels it holds.
inline u8* saveBuffer() { return gEchoPendingGlDev.saveBuf; }
inline long savePixels() { return long(gEchoPendingGlDev.width) * gEchoPendingGlDev.height; }
inline u8 zbufferState() { return QmDispPubVars::get()->gldev.zbuffer; }
inline i32 windowRepair() { return gDispWindowRepair; }

}  // namespace dbufdev
