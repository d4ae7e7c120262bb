// Events and screen miscellany.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

DISP_API i32 diClearScreen(i32 imageAllowed);
