// Object matrix stack.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Saves the object matrix and makes it object * m; 1 when the stack is full.
DISP_API i32 diMatPush(const _Dmatrix3* m);
DISP_API i32 diMatPop();
