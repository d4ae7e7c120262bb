// Release of the strip scratch buffers, and the empty callback of the composite entities.
#include "disp/tess.h"
#include "draw/strip_scratch.h"
#include "norx_core.h"

void drTriStrip3BufFree() {
    LuMemFree(&gDrStripScratch.pts);
    gDrStripScratch.cap = 0;
}

void drTriStrip3BufsFree() {
    LuMemFree(&gDrStripScratch.pts);
    LuMemFree(&gDrStripScratch.index);
    gDrStripScratch.cap = 0;
}

i32 diNullFunc(...) { return 0; }
