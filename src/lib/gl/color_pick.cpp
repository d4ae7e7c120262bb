// Colour-ID picking over the layer manager of the current environment.
#include <epoxy/gl.h>

#include <algorithm>

#include "disp/LayerManager.h"
#include "disp/QmDispVars.h"
#include "disp/colorpick.h"
#include "disp/offscreen.h"
#include "gl/color_pick_state.h"
#include "gl/context/gl_ready.h"
#include "norx_core.h"
#include "norx_gl.h"

namespace {
// The start of a pass clears to white, so this value means no entity; an id whose low 24 bits are
// all ones cannot be picked.
constexpr u32 kWhite = 0xFFFFFF;

i32 gActive = 0;
i32 gLayer = 0;
i32 gWidth = 0;
i32 gHeight = 0;

// Creates the environment's manager on first use. diColorPickEnd and diColorPickFreeAllLayers read
// the pointer themselves, so they never create one just to release it.
LayerManager& manager() {
    QmDispPriVars* pri = QmDispPriVars::get();
    if (!pri->layerMgr) pri->layerMgr = new LayerManager;
    return *pri->layerMgr;
}

bool validLayer(i32 layer) { return layer >= 0 && layer < manager().getLayerCount(); }

// Undoes diColorPickGetColor: id 0x010203 is drawn as the bytes 3, 2, 1 and put together again
// from them. The fourth byte of a pixel is ignored.
u32 idAt(const u8* px, i32 w, i32 x, i32 y) {
    const u8* p = px + (static_cast<size_t>(y) * w + x) * 4;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// The layer's pixels in a new buffer, or null.
u8* layerPixels(i32 layer) {
    LayerManager& m = manager();
    const size_t bytes = static_cast<size_t>(m.getLayerWidth()) * m.getLayerHeight() * 4 + 1;
    u8* px = nullptr;
    if (LuMemAlloc(bytes, &px) != 0) return nullptr;
    m.GetPixels(layer, &px);
    return px;
}

// The checks both inquiries make after their readiness; false leaves the outputs as they were.
bool inquiryAllowed(i32 layer, i32* count, u32** ids) {
    if (!ids || !count || gActive || !validLayer(layer)) return false;
    *count = 0;
    *ids = nullptr;
    return true;
}
}  // namespace

bool diColorPickRunning() { return gActive != 0; }

i32 diColorPickBufferInit(i32 width, i32 height, i32 count, i32 layer) {
    if (!diGLReady("diColorPickBufferInit") || !diGLTexSizeOk(width, height, "diColorPickBufferInit")) return 1;
    // This must come before the two assignments, because diColorPickBufferDel sets the stored size
    // back to 0.
    if (width != gWidth || height != gHeight) diColorPickBufferDel();
    gWidth = width;
    gHeight = height;
    LayerManager& m = manager();
    if (m.getLayerCount() < count) m.Initialize(count, width, height);
    return diColorPickMakeCurLayer(layer);
}

i32 diColorPickMakeCurLayer(i32 layer) {
    if (!diGLReady("diColorPickMakeCurLayer") || !validLayer(layer)) return 1;
    return manager().AttachLayer(layer) ? 0 : 1;
}

i32 diColorPickStart(i32 layer) {
    // Without frame buffers nothing would be drawn into the layers: they would read as id 0.
    if (!diGLReady("diColorPickStart") || !diFBOAvail()) return 1;
    const DwinRec* w = QmDispPubVars::get()->win;
    const i32 ww = w ? w->width : 0, wh = w ? w->height : 0;
    // A window no layer can cover starts no pass: the clear would reach the window itself.
    if (!diGLTexSizeOk(ww, wh, "diColorPickStart")) return 1;
    // Asks for one layer only, so a layer above 0 needs an earlier diColorPickBufferInit that made
    // enough of them at the same size.
    const i32 r = diColorPickBufferInit(ww, wh, 1, layer);
    QmGLClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gLayer = layer;
    gActive = 1;
    return r;
}

i32 diColorPickSetID(i32 layer, u32 id) {
    if (!diGLReady("diColorPickSetID") || layer >= manager().getLayerCount()) return 1;
    u8 c[3];
    // Only the low 24 bits reach the picture: id 300 becomes (44, 1, 0). The colour goes both to
    // GL and to the face attributes, so drawing that uses either one carries the id.
    diColorPickGetColor(id, c);
    QmGLColor(c[0], c[1], c[2]);
    DfaceDspAt at{};
    at.width = 1;   // byte 2
    at.emission = 100;
    at.front = {c[0], c[1], c[2]};
    QmDispPubVars* pub = QmDispPubVars::get();
    if (pub->dev.dev.devSetFaceAttrib) pub->dev.dev.devSetFaceAttrib(&at);
    return 0;
}

i32 diColorPickEnd() {
    QmDispPriVars* pri = QmDispPriVars::get();
    // Detaching is skipped without a current context, but the pass still ends, since a set gActive
    // would keep blocking the inquiries.
    if (pri->layerMgr && diGLCurrent()) pri->layerMgr->DetachLayer();
    gActive = 0;
    return 0;
}

i32 diColorPickGetColor(u32 id, u8* rgb) {
    if (!rgb) return 1;
    rgb[0] = static_cast<u8>(id & 0xff);
    rgb[1] = static_cast<u8>((id >> 8) & 0xff);
    rgb[2] = static_cast<u8>((id >> 16) & 0xff);
    return 0;
}

i32 diColorPickGetCurLayerRect(i32 layer, i32* width, i32* height) {
    if (!validLayer(layer)) return 1;
    if (width) *width = manager().getLayerWidth();
    if (height) *height = manager().getLayerHeight();
    return 0;
}

i32 diColorPickInqPickedIDs(i32 x, i32 y, i32 width, i32 height, i32 layer, i32* count, u32** ids) {
    if (!diGLReady("diColorPickInqPickedIDs") || !ids || !count || gActive || !validLayer(layer)) return 1;
    const i32 W = manager().getLayerWidth(), H = manager().getLayerHeight();
    if (x < 0 || x >= W || y < 0 || y >= H) return 1;
    // The checks have already passed; this call clears the outputs, which stay untouched when the
    // point is off the layer.
    inquiryAllowed(layer, count, ids);
    // The box is half-open: x 10 with width 4 or 5 covers 8 to 11, and width 1 covers pixel 10
    // alone through the minimum of 1 below.
    const i32 x0 = std::max(0, x - width / 2), y0 = std::max(0, y - height / 2);
    const i32 x1 = std::min(W, x + width / 2), y1 = std::min(H, y + height / 2);
    const i32 nx = std::max(1, x1 - x0), ny = std::max(1, y1 - y0);
    u8* px = layerPixels(layer);
    if (!px) return 1;
    u32* list = nullptr;
    if (LuMemAlloc((static_cast<size_t>(nx) * ny + 1) * sizeof(u32), &list) != 0) {
        LuMemFree(&px);
        return 1;
    }
    i32 n = 0;
    // Only repeats of the last listed id are dropped, and white does not reset prev: A, white, A
    // gives A once, but A, B, A gives all three.
    u32 prev = kWhite;
    for (i32 yy = y0; yy < y0 + ny && yy < H; ++yy)
        for (i32 xx = x0; xx < x0 + nx && xx < W; ++xx) {
            const u32 id = idAt(px, W, xx, yy);
            if (id != kWhite && id != prev) {
                list[n++] = id;
                prev = id;
            }
        }
    LuMemFree(&px);
    *count = n;
    *ids = list;
    // The caller now owns the list, which is non-null even when the count is 0.
    return 0;
}

// Searches square rings outward from the point, so nearness is the larger of the x and y
// distances. Within a ring the top row goes first, then bottom, left and right, and the first id
// met is the one returned.
i32 diColorPickInqClosestPickedIDs(i32 x, i32 y, i32 width, i32 height, i32 layer, i32* count, u32** ids) {
    if (!diGLReady("diColorPickInqClosestPickedIDs") || !inquiryAllowed(layer, count, ids)) return 1;
    const i32 W = manager().getLayerWidth(), H = manager().getLayerHeight();
    const i32 x0 = std::max(0, x - width / 2), y0 = std::max(0, y - height / 2);
    const i32 x1 = std::min(W - 1, x + width / 2), y1 = std::min(H - 1, y + height / 2);
    u8* px = layerPixels(layer);
    if (!px) return 1;
    u32* list = nullptr;
    if (LuMemAlloc(sizeof(u32) * 2, &list) != 0) {
        LuMemFree(&px);
        return 1;
    }
    auto inside = [&](i32 xx, i32 yy) { return xx >= x0 && xx <= x1 && yy >= y0 && yy <= y1; };
    bool found = false;
    auto test = [&](i32 xx, i32 yy) {
        if (found || !inside(xx, yy)) return;
        const u32 id = idAt(px, W, xx, yy);
        if (id != kWhite) {
            list[0] = id;
            found = true;
        }
    };
    // Taking the largest distance to a side lets the last ring reach the whole box, even where the
    // layer's edge cuts it off centre.
    const i32 R = std::max({x - x0, x1 - x, y - y0, y1 - y});
    for (i32 k = 0; k <= R && !found; ++k) {
        const i32 L = x - k, Rt = x + k, T = y - k, B = y + k;
        for (i32 xx = L; xx <= Rt; ++xx) test(xx, T);
        for (i32 xx = L; xx <= Rt; ++xx) test(xx, B);
        // The rows have covered the corners, so the columns skip them.
        for (i32 yy = T + 1; yy <= B - 1; ++yy) test(L, yy);
        for (i32 yy = T + 1; yy <= B - 1; ++yy) test(Rt, yy);
    }
    LuMemFree(&px);
    *count = found ? 1 : 0;
    *ids = list;
    return 0;
}

void diColorPickBufferDel() {
    diColorPickFreeAllLayers();
    gLayer = gWidth = gHeight = 0;
}

// The manager object itself stays in place for the next diColorPickBufferInit.
void diColorPickFreeAllLayers() {
    QmDispPriVars* pri = QmDispPriVars::get();
    if (pri->layerMgr) pri->layerMgr->Uninitialize();
}
