// Object matrix stack.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diMatPush(const _Dmatrix3* m);
DISP_API i32 diMatPop();
