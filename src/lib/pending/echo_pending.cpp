// Least behaviour of functions owned by other areas, replaced by their definitions at link time.
#include "disp/DynSection.h"
#include "disp/glscreen.h"
#include "disp/output.h"
#include "disp/util.h"

#define WEAK __attribute__((weak))

WEAK i32 diDShadowSave() { return 0; }
WEAK i32 diGLDevClearScreen(i32, const u8*, const void*, i32) { return 0; }
WEAK int DynSection::isEnabled() const { return 0; }

WEAK _Dlimit3* diDispLimitsInit(_Dlimit3* lim) {
    *lim = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    return lim;
}
