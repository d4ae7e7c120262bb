// Ids of the display module's alert and message files, handed out when they are loaded.
#include "disp/module.h"

i32 gDispErrId = 0;
i32 gDispMsgId = 0;

i32 LuDispErrID() { return gDispErrId; }
i32 LuDispMsgID() { return gDispMsgId; }
