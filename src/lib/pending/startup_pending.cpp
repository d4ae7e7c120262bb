// Least behaviour of functions and data that other areas own, as the start-up relies on
// it. Each definition is weak: the owner's replaces it.
#include <cstring>

#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "disp/passes.h"
#include "disp/views.h"

#define DISP_PENDING __attribute__((weak))


DISP_PENDING i32 diEchoSetAttrib(const DwireAt*) { return 0; }
DISP_PENDING i32 diEchoInitList() { return 0; }
