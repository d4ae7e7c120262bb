// Least behaviour of functions owned by other areas, replaced by their definitions at link time.
#include "disp/output.h"

#define WEAK __attribute__((weak))

WEAK i32 diDShadowSave() { return 0; }
