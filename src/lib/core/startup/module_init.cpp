// Start and stop of the display library.
#include <cstdio>
#include <cstdlib>

#include "core/startup/module_internal.h"
#include "disp/colorpick.h"
#include "disp/dr.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/lstyle.h"
#include "disp/module.h"
#include "RT/osr_internal.h"
#include "disp/output.h"
#include "disp/shaders.h"
#include "disp/tess.h"
#include "disp/texture.h"
#include "disp/vbo.h"
#include "gl/context/gl_dev_state.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "RT/image_library.h"
#include "platform/platform.h"
#include "vbo/set_seams.h"

extern i32 gDispErrId;
extern i32 gDispMsgId;

DspStepHook gDspStepHook = nullptr;

namespace {
// Runs a step that reports nonzero for failure.
template <class F>
i32 step(const char* name, F run) {
    if (dspStepHooked(name)) return 1;
    return run() != 0 ? 1 : 0;
}

// Runs a step that cannot fail.
template <class F>
void call(const char* name, F run) {
    if (!dspStepHooked(name)) run();
}

// GL objects made in the probe's context go with it: nothing may keep a name of it.
void releaseProbeObjects() {
    diPointBuffersDelete();
    diShdrNoise3DDel();
    if (const DglProbe* p = diGLProbe()) diTxtrCtxDel(diGLContextId(p->ctx));
}
}  // namespace

i32 diStartUp(HDC* dc, i32 width, i32 height) {
    if (std::getenv("LUGL_STOP")) {
        std::printf("\nStopped in diStartUp()");
        std::fflush(stdout);
        std::getchar();
    }
    const bool probe = !dc;
    if (probe) {
        if (step("diGLProbeContextCreate", [&] { return (dc = diGLProbeContextCreate()) ? 0 : 1; })) {
            // A probe that failed half-way still holds a window and perhaps a context.
            diGLProbeContextDelete();
            return 1;
        }
    }
    if (step("diGLDevStateInit", [&] { return diGLDevStateInit(dc, width, height); })) {
        if (probe) {
            releaseProbeObjects();
            diGLProbeContextDelete();
        }
        return 1;
    }
    call("diDispCardGLLevelInit", diDispCardGLLevelInit);
    call("diVBOInit", diVBOInit);
    LgNoiseId = 0;
    call("diShdrNoise3DCreate", diShdrNoise3DCreate);
    if (probe) {
        releaseProbeObjects();
        call("diGLProbeContextDelete", diGLProbeContextDelete);
    }
    return 0;
}

i32 diShutDown() {
    call("diVBOClearAll", diVBOClearAll);
    if (step("diGLStringsFree", diGLStringsFree)) return 1;
    call("diFreePmark", diFreePmark);
    call("drTriStrip3BufFree", drTriStrip3BufFree);
    return 0;
}

i32 LuDispInit(i32, HDC* dc) {
    if (step("Disp.ALERT", [] { return LuErrLoadFile("Disp.ALERT", &gDispErrId); })) return 1;
    if (step("Disp.MSG", [] { return LuMsgLoadFile("Disp.MSG", &gDispMsgId); })) return 1;
    if (step("LuHpglInit", [] { return LuHpglInit(0, 0); })) return 1;
    if (step("LuEpsInit", [] { return LuEpsInit(0, 0); })) return 1;
    if (step("LuPclInit", [] { return LuPclInit(0, 0); })) return 1;
    if (step("LuEmfInit", [] { return LuEmfInit(0, 0); })) return 1;
    if (step("LuImgInit", [] { return LuImgInit(0, 0); })) return 1;
    if (step("LuGlInit", [] { return LuGlInit(0, 0); })) return 1;
    if (step("diModInit", [] { return diModInit() ? 0 : 1; })) return 1;
    call("LuDispGlobal", LuDispGlobal);
    if (step("diStartUp",
             [&] { return diStartUp(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }))
        return 1;
    call("diEchoSetAttrib", [] {
        const DwireAt echo = {0, 255, 255, 0, 0, 1};
        diEchoSetAttrib(&echo);
    });
    call("SetErrorHandler", [] {
        SetErrorHandler(diMagickErrorHandler);
        SetWarningHandler(diMagickWarningHandler);
    });
    diGLSetStarted(true);
    return 0;
}

i32 LuDispExit() {
    call("diShutDown", diShutDown);
    // Sets are the host's to delete, but none may outlive the library: a handle kept over a
    // restart would reach buffer names that belong to someone else by then.
    call("diVBOSetReleaseAll", diVBOSetReleaseAll);
    call("glFontClear", glFontClear);
    call("glDrawFree", glDrawFree);
    call("diRTEchoDel", diRTEchoDel);
    call("diImageBufferDel", diImageBufferDel);
    call("diDShadowBufferDel", diDShadowBufferDel);
    // The off-screen caches hold GL objects of this context.
    call("diOSRCachesDel", [] {
        diOSRViewDepthDel();
        diOSRCachesDel();
    });
    call("diShdrDelAllShaders", diShdrDelAllShaders);
    call("diShdrNoise3DDel", diShdrNoise3DDel);
    call("diTxtrCtxDelAll", [] { diTxtrCtxDelAll(1); });
    call("diColorPickBufferDel", diColorPickBufferDel);
    call("diFreePmark", diFreePmark);
    call("diImageFileListClear", diImageFileListClear);
    call("drTriStrip3BufsFree", drTriStrip3BufsFree);
    call("diModExit", diModExit);
    diGLSetStarted(false);
    // Output modules stop in the reverse order of their start.
    if (step("LuImgExit", LuImgExit)) return 1;
    if (step("LuEmfExit", LuEmfExit)) return 1;
    if (step("LuPclExit", LuPclExit)) return 1;
    if (step("LuEpsExit", LuEpsExit)) return 1;
    if (step("LuHpglExit", LuHpglExit)) return 1;
    return 0;
}
