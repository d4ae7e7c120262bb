// Colour-ID picking state.
#include "disp/colorpick.h"
#include "disp/types.h"

namespace {
i32 gLayer = 0;
i32 gWidth = 0;
i32 gHeight = 0;
}  // namespace

void diColorPickBufferDel() {
    // Not built yet: the colour-pick layer set; what is remembered of it is forgotten.
    gLayer = gWidth = gHeight = 0;
}
