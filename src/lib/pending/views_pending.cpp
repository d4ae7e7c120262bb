// Stand-ins for entries of other parts of the library that the view code calls; each is
// replaced by its owner's definition.
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/camera.h"
#include "disp/events.h"
#include "disp/frame.h"
#include "disp/shaders.h"
#include "disp/util.h"


__attribute__((weak)) void diShdrSetActMat() {}
__attribute__((weak)) void diShdrSetMat_ModelView() {}
__attribute__((weak)) void diShdrSetMat_ProjModelView() {}



__attribute__((weak)) i32 diClearScreen(i32) { return 0; }

__attribute__((weak)) i32 diClearActVu() {
    static const u8 black[3] = {0, 0, 0};
    return QmDispPubVars::get()->dev.dev.devClearView(0, 1, 0, black, nullptr);
}
