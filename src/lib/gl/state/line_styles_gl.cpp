#include "gl/state/line_styles_gl.h"

#include <cstring>

#include "core/disp_err.h"
#include "disp/glscreen.h"

uint16_t LnStipplePtrn[16] = {};

namespace {

i32 gFactor[16] = {};

// First mask of a pattern of T units repeated across the 16 bits: unit k sets bits k, k + T, ...
uint32_t firstMask(int T) {
    switch (T) {
    case 1: return 0xFFFF;
    case 2: return 0x5555;
    case 4: return 0x1111;
    case 8: return 0x0101;
    case 16: return 0x0001;
    default: return 0;
    }
}

}  // namespace

i32 dspStippleFactor(int i) { return gFactor[i]; }
uint16_t dspStipplePattern(int i) { return LnStipplePtrn[i]; }

i32 diRegLstyleDef(u32 index, const char* text) {
    if (index > 15) {
        dspErr(160);
        return 1;
    }
    const size_t n = std::strlen(text);
    if (n >= 18) {
        dspErr(143);
        return 1;
    }
    // Runs are signed bytes; a negative run has no meaning as a number of pattern bits.
    int T = 0;
    bool negative = false;
    for (size_t k = 1; k < n; ++k) {
        const int run = static_cast<signed char>(text[k]);
        negative = negative || run < 0;
        T += run;
    }
    const uint32_t start = firstMask(T);
    if (negative || !start) {
        dspErr(191);
        return 1;
    }
    uint32_t mask = start;
    uint32_t pattern = 0;
    bool on = true;
    for (size_t k = 1; k < n; ++k) {
        for (int b = 0; b < static_cast<signed char>(text[k]); ++b) {
            if (on) pattern |= 0xFFFF & mask;
            mask <<= 1;
        }
        on = !on;
    }
    gFactor[index] = static_cast<unsigned char>(text[0]);
    LnStipplePtrn[index] = static_cast<uint16_t>(pattern);
    return 0;
}
