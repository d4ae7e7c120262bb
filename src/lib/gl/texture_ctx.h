#pragma once
#include "disp/types.h"

// The number of texture contexts and whether one with the id exists (for tests and checks).
int diTxtrCtxCount();
bool diTxtrCtxHas(u32 id);
