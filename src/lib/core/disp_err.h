// Error reporting of the display module.
#pragma once
#include "disp/types.h"

// Logs a message number of the display module's alert file, with an optional detail text.
void dspErr(i32 msgNum, const char* detail = "");
