// Colour conversions between RGB and HSL, and the two-in-one colour byte.
#include <algorithm>

#include "disp/util.h"

const u8 DecodeClrTable[8] = {0, 2, 17, 16, 16, 8, 18, 6};
const u8 EncodeClrTable[20] = {7, 5, 1, 6, 2, 7, 7, 7, 3, 7, 7, 7, 7, 7, 7, 7, 4, 2, 7, 0};

// Takes channels from 0 to 1 and gives the hue in degrees, the others from 0 to 1. For (1, 0.5,
// 0), l is 0.5, d is 1, s is 1 / (2 - 1 - 0) = 1 and the hue is 0.5 * 60 = 30.
void diColorRGB2HSL(float r, float g, float b, float* h, float* s, float* l) {
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    *l = (mx + mn) * 0.5f;
    // A grey has no hue, and leaving here also keeps the divisions by d and by mx + mn away from
    // zero.
    if (mx == mn) {
        *s = 0.0f;
        *h = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
    float hue;
    if (r == mx) hue = (g - b) / d;
    else if (g == mx) hue = 2.0f + (b - r) / d;
    else hue = 4.0f + (r - g) / d;
    hue *= 60.0f;
    // Red as the largest channel with blue above green gives a negative angle: (1, 0, 0.5) comes
    // to -30 and is stored as 330.
    if (hue < 0.0f) hue += 360.0f;
    *h = hue;
}

void diColorIntRGB2HSL(i32 r, i32 g, i32 b, float* h, float* s, float* l) {
    diColorRGB2HSL(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0), h, s,
                   l);
}

namespace {
// One wrap each way is enough while the hue is within 0 to 360, as the caller shifts t by only a
// third of a turn.
float channel(float m1, float m2, float t) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (6.0f * t < 1.0f) return m1 + (m2 - m1) * 6.0f * t;
    if (2.0f * t < 1.0f) return m2;
    if (3.0f * t < 2.0f) return m1 + (m2 - m1) * 6.0f * (0.6666667f - t);
    return m1;
}

// Truncation towards zero, keeping the low byte; out-of-range inputs are held to the int range.
u8 lowByte(float v) {
    // Converting a float beyond the i32 range is undefined, so the value is bounded before the
    // cast.
    const float c = std::clamp(v, -2.0e9f, 2.0e9f);
    return static_cast<u8>(static_cast<i32>(c) & 0xFF);
}
}  // namespace

// Inverse of diColorRGB2HSL. With h 30, s 1 and l 0.5, m2 is 1 and m1 is 0, and the three shifted
// hues give back (1, 0.5, 0).
void diColorHSL2RGB(float h, float s, float l, float* r, float* g, float* b) {
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float m2 = l < 0.5f ? (1.0f + s) * l : l + s - l * s;
    const float m1 = 2.0f * l - m2;
    const float k = h / 360.0f;
    constexpr float third = 0.33333334f;
    *r = channel(m1, m2, k + third);
    *g = channel(m1, m2, k);
    *b = channel(m1, m2, k - third);
}

void diColorHSL2UcharRGB(float h, float s, float l, u8* r, u8* g, u8* b) {
    float fr, fg, fb;
    diColorHSL2RGB(h, s, l, &fr, &fg, &fb);
    *r = lowByte(fr * 255.0f);
    *g = lowByte(fg * 255.0f);
    *b = lowByte(fb * 255.0f);
}

// The top three bits select the table entry and the low five hold the value: 0x45 reads entry 2
// and gives the value 5.
void diDecodeClr2in1(u8* palette, u8* value, u8 packed) {
    *palette = DecodeClrTable[packed >> 5];
    *value = packed & 31;
}

void diEncodeClr2in1(u8 palette, u8 value, u8* packed) {
    // Indices beyond the table take the code that stands for every other colour.
    const u8 code = palette < sizeof EncodeClrTable ? EncodeClrTable[palette] : 7;
    *packed = static_cast<u8>((code << 5) + (value & 31));
}
