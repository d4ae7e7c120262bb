// Tessellation and entity text.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Splits a multi-byte text into UTF-16 lines (LuMemAlloc); 0 or 1.
DISP_API i32 drStringToUTF16(const char* text, i32* count, char16_t*** lines);
