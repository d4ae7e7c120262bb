// Texture contexts: the library's textures per rendering context.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diTxtrCtxNew(u32 id);
DISP_API i32 diTxtrCtxSet(u32 id, i32 create);
DISP_API i32 diTxtrCtxDel(u32 id);
DISP_API i32 diTxtrCtxDelAll(i32 free);
