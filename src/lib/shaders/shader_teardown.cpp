// Teardown of every shader the library made.
#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "disp/shaders.h"

void diShdrDelAllShaders() {
    if (LgDisplayLevel < 20) return;
    // Not built yet: deleting the library's shader programs; the program in use is switched off.
    if (LgDspShdrActiveId) glUseProgram(0);
    LgDspShdrActiveId = 0;
    DspShdrActive = nullptr;
}
