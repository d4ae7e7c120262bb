// The library's rendering context: pixel format, creation, adoption and the GL state a
// new context starts with.
#include <epoxy/gl.h>

#include <algorithm>

#include "core/disp_err.h"
#include "disp/glcontext.h"
#include "disp/passes.h"
#include "disp/texture.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/pixel_save.h"
#include "gl/context/pixel_format.h"
#include "norx_core.h"
#include "norx_gl.h"
#include "platform/platform.h"

DglDevState gGLDev;
i32 gGLPixCopyLo = 0;
i32 gGLPixCopyHi = 1;
i32 LgOpenGLdriver = 0;

namespace {
u8* gPixBuf = nullptr;
size_t gPixBufBytes = 0;
}  // namespace

// The buffer only grows. A 100 x 50 request needs 20000 bytes; a later 10 x 10 needs 400, keeps
// the same block, and still reports 20000. A larger request can replace the block, so a pointer
// from an earlier call must not be kept across this one.
u8* diGLPixelSaveBuffer(i32 width, i32 height, size_t* bytes) {
    // Negative sides count as zero, and the product is formed in size_t so that large sides do not
    // overflow i32.
    size_t want = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
    if (!gPixBuf || want > gPixBufBytes) {
        u8* p = gPixBuf;
        // The resize works on a copy of the pointer, so gPixBuf and gPixBufBytes change together
        // and only after success. An empty size still asks for one byte, because a null result
        // means failure.
        if (LuMemResize(want ? want : 1, &p) != 0) {
            if (bytes) *bytes = gPixBufBytes;
            return nullptr;
        }
        gPixBuf = p;
        gPixBufBytes = want;
    }
    if (bytes) *bytes = gPixBufBytes;
    return gPixBuf;
}

void diGLPixelSaveBufferFree() {
    LuMemFree(&gPixBuf);
    gPixBufBytes = 0;
}

// Keyed by the platform's serial, which no other context ever gets: handle bits cut to 32
// could name two contexts alike.
u32 diGLContextId(HGLRC ctx) { return static_cast<u32>(PfContextSerial(ctx)); }

// ChoosePixelFormat treats this as a request and returns the nearest format, so the depth and
// stencil bits obtained can differ.
PIXELFORMATDESCRIPTOR diGLPixelFormat() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.size = sizeof pfd;
    pfd.version = 1;
    pfd.flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_COPY | PFD_GENERIC_ACCELERATED;
    pfd.pixelType = PFD_TYPE_RGBA;
    pfd.colorBits = 24;
    pfd.depthBits = 24;
    pfd.stencilBits = 1;
    pfd.layerType = PFD_MAIN_PLANE;
    return pfd;
}

// The pixel format must be set before wglCreateContext, which takes it from the device context.
// gGLDev.ctx is written only once the new context is current, and gGLDev.dc is left alone.
i32 diContextInit(HDC* dc) {
    if (!dc || !*dc) return 1;
    PIXELFORMATDESCRIPTOR pfd = diGLPixelFormat();
    int format = ChoosePixelFormat(*dc, &pfd);
    if (!format || !SetPixelFormat(*dc, format, &pfd)) return 1;
    HGLRC ctx = wglCreateContext(*dc);
    if (!ctx) return 1;
    if (!wglMakeCurrent(*dc, ctx)) {
        wglDeleteContext(ctx);
        return 1;
    }
    gGLDev.ctx = ctx;
    return 0;
}

i32 diContextRelease() {
    if (gGLDev.ctx) wglDeleteContext(gGLDev.ctx);
    // Forget the handle: it names nothing once deleted.
    gGLDev.ctx = nullptr;
    return 0;
}

i32 diContextReset() { return 0; }

void diGLInitialState() {
    glMatrixMode(GL_MODELVIEW);
    QmGLClearDepth(1.0);
    // With GL_LEQUAL a fragment at the stored depth still passes, so geometry drawn again in the
    // same place shows.
    QmGLDepthFunc(GL_LEQUAL);
    // GL starts with a scene ambient of 0.2; zero leaves lit faces no light beyond that of the
    // lights and their own emission.
    const GLfloat ambient[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    QmGLCullFace(0);
    QmGLLightModel2Side(1);
    diMultiSample(1);
    QmGLBlendFuncTrans();
    glReadBuffer(GL_BACK);
    QmGLDither(0);
    glRasterPos2i(0, 0);
    QmGLDither(1);
    glDrawBuffer(GL_BACK);
}

// Mode 1 creates a context on gGLDev.dc and makes it current; other modes adopt the current one.
// The GL calls further down rely on that context.
i32 diGLContextSetup(i32 mode) {
    gGLDev.matFrozen = 0;
    gGLDev.swapParity = 1;
    if (mode == 1) {
        HGLRC ctx = wglCreateContext(gGLDev.dc);
        if (!ctx || !wglMakeCurrent(gGLDev.dc, ctx)) {
            if (ctx) wglDeleteContext(ctx);
            dspErr(188);
            return 1;
        }
        gGLDev.ctx = ctx;
    } else {
        // Reading GL state needs a current context: with none to adopt, set-up fails.
        gGLDev.ctx = wglGetCurrentContext();
        if (!gGLDev.ctx) {
            dspErr(188, "no current context");
            return 1;
        }
    }
    gGLPixCopyLo = 0;
    gGLPixCopyHi = 1;
    if (gGLDev.dc) SelectObject(gGLDev.dc, GetStockObject(DEFAULT_GUI_FONT));
    QmGLResetStates();
    diGLInitialState();
    if (diGLStringsInit(mode) != 0) return 1;
    return diTxtrCtxSet(diGLContextId(gGLDev.ctx), 1) != 0 ? 1 : 0;
}

// The window's device context and size are stored before set-up, which reads gGLDev.dc. The zeros
// for logicOp and bufRegion are provisional: diGLStringsStore decides both during set-up.
i32 diGLDevStateInit(HDC* dc, i32 width, i32 height) {
    gGLDev.zbuffer = 0;
    gGLDev.backDraw = 0;
    gGLDev.logicOp = 0;
    gGLDev.backFaces = 0;
    gGLDev.bufRegion = 0;
    gGLDev.dc = dc ? *dc : nullptr;
    gGLDev.width = width;
    gGLDev.height = height;
    // Value 2 is what diInqGfxDevice reports as "full hardware".
    LgOpenGLdriver = 2;
    if (!diGLPixelSaveBuffer(width, height)) return 1;
    // A failed set-up leaves no usable context: report it.
    if (diGLContextSetup(0) != 0) return 1;
    // Interval 0 lets buffer swaps go ahead without waiting for the vertical retrace. The WGL
    // names are in the list only from GL 1.5, so an older driver skips this call.
    if (diGLHasExtension("WGL_EXT_swap_control")) wglSwapIntervalEXT(0);
    return 0;
}
