// Tile sizes of off-screen images: limited by the largest texture and by a quarter of the
// adapter's memory for one RGBA tile.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "RT/osr_internal.h"
#include "core/disp_err.h"
#include "disp/offscreen.h"
#include "disp/videocard.h"
#include "gl/context/gl_ready.h"
#include "norx_gl.h"

namespace {
constexpr i32 kNoMemoryMB = 2048;    // assumed when no adapter reports its memory
constexpr i32 kMinLimit = 256;       // tiles never get smaller than this

bool gLimitsKnown = false;
i32 gLimitW = 0, gLimitH = 0;
}  // namespace

void diOSRTilingLimits(i32 maxTex, i32 memMB, i32* limitW, i32* limitH) {
    i32 lw = maxTex, lh = maxTex;
    const i32 mb = memMB > 0 ? memMB : kNoMemoryMB;
    const i32 quarter = static_cast<i32>(mb * 0.25);
    const double tileBytes = double(lw) * double(lh) * 4.0;
    if ((static_cast<long long>(tileBytes) >> 20) > quarter) {
        const float f = std::sqrt(static_cast<float>(quarter * 1024.0 * 1024.0 / tileBytes));
        lw = static_cast<i32>(lw * f);
        lh = static_cast<i32>(lh * f);
    }
    // Under 4 MB the limits would reach 0 and the tile counts divide by them.
    const i32 floor = maxTex < kMinLimit ? maxTex : kMinLimit;
    *limitW = lw < floor ? floor : lw;
    *limitH = lh < floor ? floor : lh;
}

bool diOSRTileSplit(i32 w, i32 h, i32 limitW, i32 limitH, i32* tileW, i32* tileH, i32* nx, i32* ny) {
    *tileW = w;
    *tileH = h;
    *nx = *ny = 1;
    if (w <= limitW && h <= limitH) return false;
    // The counts as always (twice the limit gives three columns); the size rounded up so
    // the tiles cover the image, the last one clipped. Summed in 64 bits: w may be INT_MAX.
    const int64_t cols = int64_t(w) / limitW + 1, rows = int64_t(h) / limitH + 1;
    *nx = static_cast<i32>(cols);
    *ny = static_cast<i32>(rows);
    *tileW = static_cast<i32>((w + cols - 1) / cols);
    *tileH = static_cast<i32>((h + rows - 1) / rows);
    return true;
}

void diOSRTilingLimitsForget() { gLimitsKnown = false; }

i32 diOSRAdapterMemoryMB() {
    std::vector<std::string> names, dates, versions;
    std::vector<i32> memory, bits, horz, vert;
    if (diInqVideoCard(names, dates, versions, memory, bits, horz, vert) != 0) return 0;
    i32 smallest = 0;
    for (i32 mb : memory)
        if (mb > 0 && (smallest == 0 || mb < smallest)) smallest = mb;
    return smallest;
}

i32 diOSRTilingSize(i32 w, i32 h, i32& tileW, i32& tileH, i32& nx, i32& ny) {
    tileW = tileH = nx = ny = 0;
    if (w < 1 || h < 1) return -1;
    if (!gLimitsKnown) {
        // Without a context the largest texture reads 0: no limits, and none kept.
        const i32 maxTex = QmGLMaxTextureSize();
        if (maxTex < 1) {
            dspErr(kErrNoContext, "diOSRTilingSize: the largest texture size reads 0");
            return -1;
        }
        diOSRTilingLimits(maxTex, diOSRAdapterMemoryMB(), &gLimitW, &gLimitH);
        gLimitsKnown = true;
    }
    return diOSRTileSplit(w, h, gLimitW, gLimitH, &tileW, &tileH, &nx, &ny) ? 1 : 0;
}

i32 diOSRTilingIsNeed(i32 w, i32 h) {
    i32 tw, th, nx, ny;
    return diOSRTilingSize(w, h, tw, th, nx, ny);
}

void diOSRTilingBuffer2View(i32 fullW, i32 fullH, i32 tileW, i32 tileH, i32 col, i32 row, const void* tile,
                            void* image) {
    if (!tile || !image || fullW < 1 || fullH < 1 || tileW < 1 || tileH < 1 || col < 0 || row < 0) return;
    // A tile outside the grid has no place in the image; the products are taken in 64 bits.
    const int64_t x0 = int64_t(col) * tileW, y0 = int64_t(row) * tileH;
    if (x0 >= fullW || y0 >= fullH) return;
    const int64_t cw = fullW - x0 < tileW ? fullW - x0 : tileW;
    const int64_t ch = fullH - y0 < tileH ? fullH - y0 : tileH;
    const size_t bpp = 4;
    const unsigned char* s = static_cast<const unsigned char*>(tile);
    unsigned char* d = static_cast<unsigned char*>(image);
    for (int64_t y = 0; y < ch; ++y)
        std::memcpy(d + static_cast<size_t>((y0 + y) * fullW + x0) * bpp, s + static_cast<size_t>(y * tileW) * bpp,
                    static_cast<size_t>(cw) * bpp);
}
