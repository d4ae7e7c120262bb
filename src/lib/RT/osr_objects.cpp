// Host objects rendered off-screen in a standard view.
#include <epoxy/gl.h>

#include <climits>

#include "LU/LuException.h"
#include "RT/osr_internal.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/camera.h"
#include "disp/config.h"
#include "disp/image.h"
#include "disp/offscreen.h"
#include "disp/stdviews.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"

namespace {
// Draws a list of wire objects into an off-screen capture and returns the image as RGBA pixels or
// writes it to a file. The file entry goes through the pixel entry, which saves the display state,
// sets up the active view, draws, reads back and restores the state, also after a LuException.
constexpr int kItemSize = 12;

void drawList(const LuList* list) {
    const int n = LuListCount(list);
    // A list of other items is reported once, not once for each of its items.
    if (LuListItemSize(list) != kItemSize) {
        LuListSizeError(list, kItemSize);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const i32* item = nullptr;
        // The first i32 of an item is what gets drawn; an entry that can't be fetched is skipped.
        if (LuListGetPtr(list, i, &item) == 0 && item) LgDspPtrs.dspWirePixels(static_cast<intptr_t>(item[0]));
    }
}
}  // namespace

i32 diOSRWireObj2Pixels(i32 w, i32 h, const float* area, i32 withBackground, i32 stdView, i32 zoom,
                        const LuList* list, unsigned char** pixels) {
    if (!pixels) return 1;
    *pixels = nullptr;
    if (!diGLReady("diOSRWireObj2Pixels")) return 1;
    // Computed in 64 bits so the INT_MAX check below works: 30000 x 20000 needs 2400000001 bytes
    // and is refused.
    const long long bytes = static_cast<long long>(w) * h * 4 + 1;
    if (!diFBOAvail() || !list || LuListCount(list) < 1 || w < 1 || h < 1 || bytes > INT_MAX) return 1;
    // One capture of the whole size: it must be a texture the context can make.
    if (!diGLTexSizeOk(w, h, "diOSRWireObj2Pixels")) return 1;
    unsigned char* px = nullptr;
    if (LuMemAlloc(static_cast<size_t>(bytes), &px) != 0) return 1;
    QmDispPubVars* pub = QmDispPubVars::get();
    diOSRInit();
    // The slot that diOSRInit fills doesn't hold this switch, so it is kept here and put back by
    // hand.
    const i32 printNoBg = LgPrintNoBackground;
    LgPrintNoBackground = withBackground ? 0 : 1;
    i32 r = 0;
    try {
        diOSRViewSetup(0, w, h);
        DwinRec* win = pub->win;
        const i32 act = win->active;
        win->views[act].visible = 0;
        diSetVuPort(act, 0, 0, 1, 1);
        win->views[act].visible = 1;
        diSetStdVu(act, stdView, 0);
        if (area) diSetVuArea(pub->curVu, area);
        diSetVuExt(pub->curVu->extent);
        if (zoom) diZoomAll(0);
        // The constructor throws LuException when its frame buffer can't be completed, which ends
        // in the catch below.
        QM::OSR::RTCapture target(w, h, 0);
        target.startRender();
        diClearActVu();
        drawList(list);
        // Reads the bound frame buffer, so it must come before endRender binds 0.
        diOSRReadRgba(px, w, h);
        target.endRender();
    } catch (const LU::LuException&) {
        // The exception may have skipped endRender, leaving the capture's frame buffer bound.
        diFBOBind(0);
        r = 1;
    }
    LgPrintNoBackground = printNoBg;
    diOSRReset();
    if (r) {
        LuMemFree(&px);
        return 1;
    }
    *pixels = px;
    return 0;
}

i32 diOSRWireObj2File(i32 w, i32 h, const float* area, i32 withBackground, i32 stdView, i32 zoom,
                      const LuList* list, const char* file) {
    unsigned char* px = nullptr;
    i32 r = diOSRWireObj2Pixels(w, h, area, withBackground, stdView, zoom, list, &px);
    if (r == 0) r = diOSRPixels2File(w, h, px, file);
    LuMemFree(&px);
    return r;
}
