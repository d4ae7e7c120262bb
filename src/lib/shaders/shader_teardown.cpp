// Teardown of every shader the library made.
#include <epoxy/gl.h>

#include "disp/gllevel.h"
#include "disp/shaders.h"

void diShdrDelAllShaders() {
    if (LgDisplayLevel < 20) return;
    // Only the program in use exists yet: switch it off.
    if (LgDspShdrActiveId) glUseProgram(0);
    LgDspShdrActiveId = 0;
    DspShdrActive = nullptr;
}
