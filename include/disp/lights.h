// The eight lights of the display state.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

DISP_API i32 diSetLite(u32 i, const DlightRec* rec);
DISP_API i32 diSwLite(u32 i, u8 on);
DISP_API i32 diResetLites();
DISP_API i32 diUpdEyeLite();
DISP_API i32 diLiteDefaultSet(u32 set);
DISP_API i32 diEyeLiteTmp(i32 on);
