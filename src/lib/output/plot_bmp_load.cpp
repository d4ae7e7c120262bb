// The background bitmap of a plot: a BMP file as a DIB section with a palette for it.
#include <cstring>

#include "disp/plotdc.h"
#include "norx/mem.h"
#include "platform/platform.h"

namespace {

constexpr int kPaletteSize = 256;

// A palette of 256 entries from the colour table; entries past the table are black.
HPALETTE tablePalette(HBITMAP bitmap) {
    // Starts black, and n stays 0 if the bitmap cannot be selected, so an unreadable table still
    // gives a valid all-black palette.
    RGBQUAD table[kPaletteSize] = {};
    UINT n = 0;
    if (HDC mem = CreateCompatibleDC(nullptr)) {
        // GetDIBColorTable reads from the DIB section selected in the DC; the old object goes back
        // before DeleteDC so the bitmap is no longer held there.
        HGDIOBJ old = SelectObject(mem, bitmap);
        if (old) {
            n = GetDIBColorTable(mem, 0, kPaletteSize, table);
            SelectObject(mem, old);
        }
        DeleteDC(mem);
    }
    LOGPALETTE* lp = nullptr;
    // LOGPALETTE already contains one entry, hence room for 255 more.
    if (LuMemAlloc(sizeof(LOGPALETTE) + (kPaletteSize - 1) * sizeof(PALETTEENTRY), &lp) != 0) return nullptr;
    lp->palVersion = 0x300;
    lp->palNumEntries = kPaletteSize;
    for (int i = 0; i < kPaletteSize; ++i) {
        const RGBQUAD c = UINT(i) < n ? table[i] : RGBQUAD{0, 0, 0, 0};
        lp->palPalEntry[i] = PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    }
    HPALETTE pal = CreatePalette(lp);
    LuMemFree(&lp);
    return pal;
}

}  // namespace

i32 diPlotBmpLoad(const char* path, HBITMAP* bitmap, HPALETTE* palette, i32 width, i32 height, i32 transparent) {
    if (bitmap) *bitmap = nullptr;
    if (palette) *palette = nullptr;
    if (!path || !bitmap || !palette) return 1;
    const UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | (transparent ? UINT(LR_LOADTRANSPARENT) : 0u);
    // LR_CREATEDIBSECTION matters here: the colour table read in tablePalette exists for DIB
    // sections, not for device bitmaps.
    HBITMAP bmp = LoadImageA(nullptr, path, IMAGE_BITMAP, width, height, flags);
    if (!bmp) return 1;
    BITMAP info{};
    HPALETTE pal = nullptr;
    if (GetObjectA(bmp, sizeof info, &info) != 0) {
        // A 24-bit image has no colour table and gets the halftone palette; a 4-bit one goes
        // through tablePalette, with at most 16 entries of its own and 240 black.
        if (info.bmPlanes * info.bmBitsPixel > 8) {
            HDC screen = GetDC(nullptr);
            if (screen) {
                pal = CreateHalftonePalette(screen);
                ReleaseDC(nullptr, screen);
            }
        } else {
            pal = tablePalette(bmp);
        }
    }
    // A bitmap without a palette is no result: it is deleted and both outputs stay null. On
    // success the caller owns both handles.
    if (!pal) {
        DeleteObject(bmp);
        return 1;
    }
    *bitmap = bmp;
    *palette = pal;
    return 0;
}
