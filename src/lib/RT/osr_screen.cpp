// The window rendered off-screen into pixels and files, in tiles when the GPU needs them.
#include <epoxy/gl.h>

#include <climits>
#include <cstring>

#include "LU/LuException.h"
#include "RT/osr_internal.h"
#include "RT/render_targets.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/config.h"
#include "disp/echo.h"
#include "disp/frame.h"
#include "disp/image.h"
#include "disp/offscreen.h"
#include "disp/util.h"
#include "disp/views.h"
#include "disp/zoom.h"
#include "gl/context/gl_ready.h"
#include "gl/context/pack_alignment.h"
#include "norx_core.h"

namespace {
// Bytes of a w x h RGBA buffer plus one, or 0 when that does not fit a positive 32-bit int.
size_t bufferBytes(i32 w, i32 h) {
    if (w < 1 || h < 1) return 0;
    const long long n = static_cast<long long>(w) * h * 4 + 1;
    return n > INT_MAX ? 0 : static_cast<size_t>(n);
}

// The frame around the whole image, in the tile's device coordinates (rows from the tile's
// top): it lands where it would on an untiled image.
void drawImageFrame(i32 W, i32 H, i32 tileW, i32 tileH, i32 col, i32 row) {
    QmDispPubVars* pub = QmDispPubVars::get();
    const _Dcolor& c = LgColorEnv.colors[kClrBorder1];
    const DwireAt at = {0, c.r, c.g, c.b, 0, 1};
    pub->dev.dev.devSetAttrib(&at);
    const float top = static_cast<float>((row + 1) * tileH - H);
    const float c1[2] = {static_cast<float>(1 - col * tileW), top};
    const float c2[2] = {static_cast<float>(W - col * tileW), top + static_cast<float>(H - 1)};
    diRect(c1, c2);
}

// Renders view `view` alone into a buffer of its own and copies it into the whole image.
i32 renderViewInto(i32 view, i32 w, i32 h, unsigned char* image) {
    const DviewRec& S = diOSRSavedView(view);
    const i32 x0 = static_cast<i32>(S.xmin * w), y0 = static_cast<i32>((1.0f - S.ymax) * h);
    i32 vw = static_cast<i32>((S.xmax - S.xmin) * w), vh = static_cast<i32>((S.ymax - S.ymin) * h);
    if (x0 + vw > w) vw = w - x0;
    if (y0 + vh > h) vh = h - y0;
    if (vw < 1 || vh < 1) return 0;
    unsigned char* buf = nullptr;
    if (const i32 r = LuMemAlloc(static_cast<size_t>(vw) * vh * 4 + 1, &buf)) return r;
    const i32 r = diOSRTiledRender(view, vw, vh, buf);
    for (i32 y = 0; r == 0 && y < vh; ++y)
        std::memcpy(image + (static_cast<size_t>(y0 + y) * w + x0) * 4, buf + static_cast<size_t>(y) * vw * 4,
                    static_cast<size_t>(vw) * 4);
    LuMemFree(&buf);
    return r;
}

i32 renderScreen(i32 w, i32 h, i32 zoomInside, unsigned char* px) {
    const i32 need = diOSRTilingIsNeed(w, h);
    if (need < 0) return 1;
    if (need == 0) {
        QM::OSR::RTCapture target(w, h, 1);
        target.startRender();
        diOSRViewSetupAll(w, h);
        if (zoomInside) diZoomAll(0);
        diDrawEachVu();
        diOSRReadRgba(px, w, h);
        target.endRender();
        return 0;
    }
    const OsrSlot& s1 = diOSRSlot(1);
    if (s1.win.visCount <= 1) return diOSRTiledRender(s1.win.active, w, h, px);
    // Every view of the list, the active one too, each alone at its place in the image.
    const bool widthCase = (h - s1.win.height) < (w - s1.win.width);
    diOSRViewSetupWidthCase(widthCase ? 1 : 0);
    i32 r = 0;
    for (i32 k = 0; r == 0 && k < s1.win.visCount; ++k) {
        const i32 view = s1.win.visList[k];
        if (view < 0) break;
        r = renderViewInto(view, w, h, px);
    }
    diOSRViewSetupWidthCase(-1);
    return r;
}
}  // namespace

void diOSRReadRgba(unsigned char* out, i32 w, i32 h) {
    const PackAlignment packed(4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

void diOSRScaleWords(bool on) {
    DspOsrVars& o = QmDispPubVars::get()->osr;
    o.scaleActive = on ? 1 : 0;
    o.scaleNum = on ? o.imageWidth : 1;
    o.scaleDen = on && o.tileWidth > 0 ? o.tileWidth : 1;
}

i32 diOSRTiledRender(i32 view, i32 W, i32 H, unsigned char* pixels) {
    QmDispPubVars* pub = QmDispPubVars::get();
    DspOsrVars& o = pub->osr;
    i32 tileW, tileH, nx, ny;
    if (diOSRTilingSize(W, H, tileW, tileH, nx, ny) < 0) return 1;
    o.imageHeight = H;
    o.imageWidth = W;
    o.tileWidth = tileW;
    o.tileHeight = tileH;
    unsigned char* tile = nullptr;
    if (const i32 r = LuMemAlloc(static_cast<size_t>(tileW) * tileH * 4 + 1, &tile)) return r;
    const OsrSlot& s1 = diOSRSlot(1);
    i32 result = 0;
    try {
        QM::OSR::RTCapture target(tileW, tileH, 1);
        target.startRender();
        o.tiling = 1;
        diOSRScaleWords(true);
        for (i32 row = 0; row < ny; ++row)
            for (i32 col = 0; col < nx; ++col) {
                DwinRec* win = pub->win;
                win->width = s1.win.width;
                win->height = s1.win.height;
                win->views[view] = s1.win.views[view];
                // The view is drawn alone, over the whole tile.
                win->visCount = 1;
                win->visList[0] = view;
                o.tileCol = col;
                o.tileRow = row;
                diOSRViewSetup(view, tileW, tileH, col, row, W, H);
                win->views[0] = win->views[view];
                win->active = 0;
                win->visList[0] = 0;
                // The set-up above built the pipe and viewport from the current view, which
                // for any view but 0 still held the previous tile: build them again from the
                // copy, since the host's diSetVu(0) does nothing when view 0 is active.
                diUpdVu();
                diDrawActVuNoDblBuff();
                if (s1.win.visCount > 0) drawImageFrame(W, H, tileW, tileH, col, row);
                diOSRReadRgba(tile, tileW, tileH);
                diOSRTilingBuffer2View(W, H, tileW, tileH, col, row, tile, pixels);
            }
        target.endRender();
    } catch (const LU::LuException&) {
        diFBOBind(0);
        result = 1;
    }
    o.tiling = o.tileCol = o.tileRow = 0;
    diOSRScaleWords(false);
    LuMemFree(&tile);
    return result;
}

i32 diOSRRenderBracketed(bool withBackground, const std::function<void()>& before,
                         const std::function<i32()>& render) {
    const i32 printNoBg = LgPrintNoBackground;
    diOSRInit2();
    LgPrintNoBackground = withBackground ? 0 : 1;
    i32 r = 0;
    try {
        if (before) before();
        diOSRInit();
        r = render();
        diOSRReset();
    } catch (const LU::LuException&) {
        diFBOBind(0);
        diOSRReset();
        r = 1;
    }
    LgPrintNoBackground = printNoBg;
    diOSRReset2();
    return r;
}

i32 diOSRScreen2Pixels(i32 w, i32 h, i32 zoomBefore, i32 zoomInside, i32 withBackground, unsigned char** pixels) {
    if (!pixels) return 1;
    *pixels = nullptr;
    if (!diGLReady("diOSRScreen2Pixels")) return 1;
    const size_t bytes = bufferBytes(w, h);
    if (!diFBOAvail() || bytes == 0) return 1;
    unsigned char* px = nullptr;
    if (LuMemAlloc(bytes, &px) != 0) return 1;
    const i32 r = diOSRRenderBracketed(
        withBackground != 0,
        [&] {
            if (zoomBefore) {
                diDispLimitsInit(&QmDispPubVars::get()->lim.drawn);
                diZoomAll(0);
            }
        },
        [&] { return renderScreen(w, h, zoomInside, px); });
    // A failed render hands out no buffer.
    if (r != 0) {
        LuMemFree(&px);
        return 1;
    }
    *pixels = px;
    return 0;
}

namespace {
i32 screenToFile(i32 w, i32 h, i32 zoomBefore, i32 withBackground, const char* file, bool grey) {
    unsigned char* px = nullptr;
    i32 r = diOSRScreen2Pixels(w, h, zoomBefore, 0, withBackground, &px);
    if (r == 0) {
        if (grey) diPixelEffect_GreyScale(w, h, px);
        r = diOSRPixels2File(w, h, px, file);
    }
    LuMemFree(&px);
    return r;
}
}  // namespace

i32 diOSRScreen2File(i32 w, i32 h, i32 zoomBefore, i32 withBackground, const char* file) {
    return screenToFile(w, h, zoomBefore, withBackground, file, false);
}

i32 diOSRScreenGrayScale2File(i32 w, i32 h, i32 zoomBefore, i32 withBackground, const char* file) {
    return screenToFile(w, h, zoomBefore, withBackground, file, true);
}
