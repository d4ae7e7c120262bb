// Display attributes: face attributes, the wire-attribute override and the per-environment
// attribute tables.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The screen's face-attribute entry.
DISP_API i32 diSetAt_Face(const DfaceDspAt* r);

// Pushes (rec given) or pops (null) the wire-attribute override; returns the new depth.
DISP_API i32 diOrWireAt(const DwireAt* rec, i32 mode);
// out = in with the override applied by the override mode.
DISP_API DwireAt* diOrGetWireAt(DwireAt* out, const DwireAt* in);

// Changes a face record in place for drawing as fast echo.
DISP_API void diFastEchoSetFaceAt(DfaceDspAt* r);

DISP_API i32 diSetHitype(u32 type);
DISP_API i32 diSetLstyleDef(u32 index, const char* text);
