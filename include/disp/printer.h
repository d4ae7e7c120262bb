// Printer settings the host keeps between runs, and the length unit of the user's locale.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Writes "Name", "Size" and "Color" under "Software\<company>\Printer" of the current
// user. 0, or 1 when the store cannot be written.
DISP_API i32 diPrinterDefaultSet(const char* name, i32 colour, i32 size);
// The length unit of the user's measurement system: "mm" and 1.0, or "inch" and 25.4. The
// name goes to name (size bytes, terminated); the answer is asked once and kept for the run.
DISP_API double diPrinterLocaleUnitsGet(char* name, i32 size);
