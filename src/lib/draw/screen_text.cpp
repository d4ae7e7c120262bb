// Screen-space texts at model anchors and window pixels. On the pick device a text is
// tested by a proxy (a point at its anchor); elsewhere the font layer draws it.
#include <cmath>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/fonts.h"
#include "disp/screen_utils.h"
#include "disp/tess.h"
#include "draw/screen_parts.h"
#include "norx_core.h"

namespace {

// Width and height of the first line of a text, 0 by 0 when it has none.
void firstLineBox(const char* font, i32 size, const char* text, float* w, float* h) {
    *w = *h = 0;
    i32 n = 0;
    char16_t** lines = nullptr;
    if (drStringToUTF16(text, &n, &lines) == 0 && n > 0) {
        float box[6];
        // The box holds three minima and then three maxima, so the width is 3 minus 0 and the
        // height 4 minus 1.
        glFontBBox(font, size, lines[0], box);
        *w = box[3] - box[0];
        *h = box[4] - box[1];
    }
    // The lines go before the array that holds their pointers. This runs on a failed conversion
    // too, where n decides how many are freed.
    for (i32 i = 0; i < n; ++i) LuMemFree(&lines[i]);
    LuMemFree(&lines);
}

}  // namespace

// A picked text is a single point at the anchor, so font, size and alignment have no effect there.
i32 diDrawText(const _Dpt3f* anchor, const char* text, const char* font, i32 size, i32 align) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!anchor || !text || !v) return 0;
    if (scr::pickDevice(pv)) {
        const _Dcolor c = pv->screen.textPickColor;
        Dpoint3Rec p{DwireAt{0, c.r, c.g, c.b, 16, 1}, anchor->x, anchor->y, anchor->z};
        return pv->dev.ent.entPoint3(&p);
    }
    const float a[3] = {anchor->x, anchor->y, anchor->z};
    float s[3];
    diObjToScr(a, s);
    // The pixel sizes are divided by the view scale because the draw call below multiplies it back
    // in: a width of 60 at scale 2 moves s by 15 when centred, by 30 when right-aligned.
    if (align >= 1) {
        float w, h;
        firstLineBox(font, size, text, &w, &h);
        if (align == 1) {
            s[0] -= w / 2 / v->sx;
            s[1] -= h / 2 / v->sy;
        } else {
            s[0] -= w / v->sx;
        }
    }
    glFontDispStr(font, size, text, v->sx * s[0], v->sy * s[1], s[2]);
    return 0;
}

i32 diDrawSysText(const _Dpt3f* anchor, i32 align, const char* text) {
    return diDrawText(anchor, text, DISP_SYSTEM_PIX_FONT, LgDefaultFontSize, align);
}

i32 diDrawCns2Text(const _Dpt3f* px, const char* text, const char* font, i32 size, u8 palette) {
    QmDispPubVars* pv = QmDispPubVars::get();
    const DviewRec* v = pv->curVu;
    if (!px || !text || !v) return 0;
    // Black with width 1 stays in force when there is no highlight and the palette index is
    // outside the table.
    DwireAt at{0, 0, 0, 0, 0, 1};
    // Highlighting wins over the palette and also raises the width from 1 to 3.
    if (LgDspPtrs.dspHiliteQuery()) {
        const _Dcolor c = LgDspPtrs.dspFrameColor(nullptr);
        at = DwireAt{0, c.r, c.g, c.b, 0, 3};
    } else if (palette < kColorCount) {
        const _Dcolor c = LgColorEnv.colors[palette];
        at = DwireAt{0, c.r, c.g, c.b, 0, 1};
    }
    // The string call takes no colour, so the attributes have to be applied before it.
    pv->dev.dev.devSetAttrib(&at);
    // Window pixels become offsets from the view centre: x 500 with a centre at 400 gives 100.
    glFontDispStr(font, size, text, px->x - v->cx, px->y - v->cy, px->z);
    return 0;
}
