// Section caps: the stencil set-up of the capping passes and the section clip planes.
#include <epoxy/gl.h>

#include "disp/sectcap.h"
#include "norx_gl.h"

i32 LgActClipPln = -1;

void diSectStart() {
    glClearStencil(0);
    QmGLStencilMask(255);
    QmGLStencilFunc(GL_ALWAYS, 0, 255);
    QmGLStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Not built yet: the section-plane functions; no section plane exists.
i32 diSectPlaneId(i32, i32* id) {
    *id = -1;
    return 1;
}

void diClipPlnEqUpd(i32) {}
