/*
 * Decides once from the stored version and extensions whether framebuffer objects exist, then
 * keeps the answer until told to forget it.
 */
#include "disp/glcontext.h"
#include "gl/context/context_strings.h"
#include "gl/context/fbo_avail.h"

namespace {
i32 gFboAvail = -1;
}  // namespace

i32 diFBOAvail() {
    if (gFboAvail < 0) gFboAvail = (LgGLVerNum >= 3.0 || diGLHasExtension("GL_EXT_framebuffer_object")) ? 1 : 0;
    return gFboAvail;
}

void diFBOAvailForget() { gFboAvail = -1; }
