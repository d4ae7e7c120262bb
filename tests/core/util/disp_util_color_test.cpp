/*
 * Tests conversion between RGB and HSL, with hue in degrees and the other components from 0 to 1,
 * and the packing of a palette number and a value into one byte.
 */
#include <gtest/gtest.h>

#include "disp/util.h"

namespace {

struct HslCase {
    float r, g, b, h, s, l;
};

TEST(ColorRGB2HSL, KnownColours) {
    // The last case by hand: lightness is (0.2 + 0.1) / 2 = 0.15 and saturation (0.2 - 0.1) / (0.2
    // + 0.1) = 1/3. Greys get hue 0.
    const HslCase cases[] = {
        {1, 0, 0, 0, 1, 0.5f},  {0, 0, 1, 240, 1, 0.5f},   {0.5f, 0.5f, 0.5f, 0, 0, 0.5f},
        {0, 1, 0, 120, 1, 0.5f}, {1, 0, 1, 300, 1, 0.5f}, {0.2f, 0.1f, 0.1f, 0, 1.0f / 3, 0.15f},
    };
    for (const auto& c : cases) {
        float h, s, l;
        diColorRGB2HSL(c.r, c.g, c.b, &h, &s, &l);
        EXPECT_NEAR(h, c.h, 1e-4) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-5);
        EXPECT_NEAR(l, c.l, 1e-6);
    }
    float h, s, l;
    diColorIntRGB2HSL(0, 0, 255, &h, &s, &l);
    EXPECT_NEAR(h, 240, 1e-4);
}

TEST(ColorHSL2RGB, RoundTripsAndGreys) {
    float r, g, b;
    diColorHSL2RGB(120, 1, 0.5f, &r, &g, &b);
    EXPECT_NEAR(r, 0, 1e-6);
    EXPECT_NEAR(g, 1, 1e-6);
    EXPECT_NEAR(b, 0, 1e-6);
    // With saturation 0 the hue has no influence, and each channel equals the lightness exactly.
    diColorHSL2RGB(200, 0, 0.3f, &r, &g, &b);
    EXPECT_EQ(r, 0.3f);
    EXPECT_EQ(g, 0.3f);
    EXPECT_EQ(b, 0.3f);
    const float in[3] = {0.8f, 0.3f, 0.55f};
    float h, s, l;
    diColorRGB2HSL(in[0], in[1], in[2], &h, &s, &l);
    diColorHSL2RGB(h, s, l, &r, &g, &b);
    EXPECT_NEAR(r, in[0], 1e-5);
    EXPECT_NEAR(g, in[1], 1e-5);
    EXPECT_NEAR(b, in[2], 1e-5);
}

TEST(ColorHSL2UcharRGB, Truncates) {
    u8 r, g, b;
    // Lightness 0.999 and saturation 0: every channel is 0.999 * 255 = 254.7, truncated.
    diColorHSL2UcharRGB(0, 0, 0.999f, &r, &g, &b);
    EXPECT_EQ(r, 254);
    EXPECT_EQ(g, 254);
    EXPECT_EQ(b, 254);
    diColorHSL2UcharRGB(240, 1, 0.5f, &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
}

TEST(Clr2in1, DecodesAndEncodes) {
    u8 pal, val, packed;
    // The top three bits hold a palette code and the low five the value: 255 is 7 * 32 + 31, and
    // code 7 stands for palette 6.
    diDecodeClr2in1(&pal, &val, 255);
    EXPECT_EQ(pal, 6);
    EXPECT_EQ(val, 31);
    diDecodeClr2in1(&pal, &val, 0x45);  // code 2, value 5
    EXPECT_EQ(pal, 17);
    EXPECT_EQ(val, 5);
    diEncodeClr2in1(2, 40, &packed);
    EXPECT_EQ(packed, 40);  // code 1, value 8
    diEncodeClr2in1(19, 3, &packed);
    EXPECT_EQ(packed, 3);
}

// Code 7 decodes to palette 6, so palette 200 does not survive a round trip.
TEST(Clr2in1, PaletteBeyondTheTableGetsTheCatchAllCode) {
    u8 packed = 0;
    diEncodeClr2in1(200, 1, &packed);
    EXPECT_EQ(packed, (7 << 5) + 1);
}

}  // namespace
