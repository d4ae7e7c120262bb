// Release of the strip scratch buffers, and the empty callback of the composite entities.
#include "disp/tess.h"
#include "draw/dr_strip_bufs.h"
#include "norx_core.h"

void drTriStrip3BufFree() {
    DrStripBufs& b = drStripBufs();
    LuMemFree(&b.pts);
    b.cap = 0;
}

void drTriStrip3BufsFree() {
    DrStripBufs& b = drStripBufs();
    LuMemFree(&b.pts);
    LuMemFree(&b.verts);
    b.cap = 0;
}

i32 diNullFunc(...) { return 0; }
