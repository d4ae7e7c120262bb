// The object matrix and its stack of up to 20 saved matrices.
//
// One lock counter for the whole library freezes push, pop, zero and set-active while it
// is nonzero; disable/enable calls nest.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The object matrix becomes object.m (m applies first); error 113 when 20 are saved.
DISP_API i32 diMatPush(const _Dmatrix3* m);
DISP_API i32 diMatPop();
DISP_API void diMatZero();
DISP_API i32 diMatSetAct(const _Dmatrix3* m);
DISP_API void diInitMatStk();
DISP_API void diMatDisable();
DISP_API void diMatEnable();
// Saves the stack and the object matrix into a new block of count records (freed by the
// caller with LuMemFree) and empties the stack; diMatRestore puts them back.
DISP_API i32 diMatSave(i32* count, _Dmatrix3** buffer);
DISP_API i32 diMatRestore(i32 count, const _Dmatrix3* buffer);
