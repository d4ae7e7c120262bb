// The blurs, depth to grey and grey scale on RGBA8 buffers.
#include <gtest/gtest.h>

#include <vector>

#include "disp/image.h"

namespace {

TEST(Blur, AUniformImageStaysTheSameCornersIncluded) {
    const int w = 7, h = 5;
    std::vector<unsigned char> src(w * h * 4), dst(w * h * 4, 0);
    // Red, green, blue and alpha hold 37, 38, 39 and 200, so swapped channels would show. The
    // image only stays equal at the borders if the sum is divided by the weights of the offsets
    // inside it.
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<unsigned char>(i % 4 == 3 ? 200 : 37 + i % 4);
    diPixelEffect_BoxBlur(w, h, src.data(), dst.data());
    EXPECT_EQ(dst, src);
    diPixelEffect_GaussianBlur(w, h, src.data(), dst.data());
    EXPECT_EQ(dst, src);
}

TEST(Blur, GaussianCornerWeighsTheNineInsideOffsets) {
    // One bright pixel next to the corner: the corner's value is its weight over 132.
    const int w = 5, h = 5;
    std::vector<unsigned char> src(w * h * 4, 0), dst(w * h * 4, 0);
    // The nine weights reaching inside from a corner are 41, 26, 7, 26, 16, 4, 7, 4 and 1, which
    // add up to 132. A pixel of 132 therefore makes the result the weight itself: 132 * 16 / 132 =
    // 16.
    src[(1 * w + 1) * 4] = 132;   // offset (1, 1) from corner (0, 0): weight 16
    diPixelEffect_GaussianBlur(w, h, src.data(), dst.data());
    EXPECT_EQ(dst[0], 16);
    src.assign(src.size(), 0);
    src[(2 * w + 2) * 4] = 132;   // offset (2, 2): weight 1
    diPixelEffect_GaussianBlur(w, h, src.data(), dst.data());
    EXPECT_EQ(dst[0], 1);
    // The centre sees all 25 offsets: 273 in all.
    src.assign(src.size(), 0);
    src[(2 * w + 2) * 4] = 255;
    diPixelEffect_GaussianBlur(w, h, src.data(), dst.data());
    // 10455 / 273 is about 38.3, and the cast cuts it to 38.
    EXPECT_EQ(dst[(2 * w + 2) * 4], static_cast<int>(41.0f * 255 / 273));
}

TEST(Blur, BoxTruncatesTheMeanOfTheInsideOffsets) {
    const int w = 3, h = 1;
    std::vector<unsigned char> src = {10, 0, 0, 0, 20, 0, 0, 0, 31, 0, 0, 0}, dst(12, 0);
    diPixelEffect_BoxBlur(w, h, src.data(), dst.data());
    EXPECT_EQ(dst[0], 20);   // 61 / 3
    // The middle pixel averages the same three pixels as the first one, as the box reaches at
    // least two pixels sideways.
    EXPECT_EQ(dst[4], 20);
}

TEST(GreyScale, RedBecomesSeventySixAndAlphaStays) {
    std::vector<unsigned char> px = {255, 0, 0, 9, 0, 255, 0, 8, 0, 0, 255, 7};
    diPixelEffect_GreyScale(3, 1, px.data());
    // Fractions are cut, not rounded: 0.3 * 255 = 76.5 gives 76 and 0.1 * 255 = 25.5 gives 25.
    EXPECT_EQ(px, (std::vector<unsigned char>{76, 76, 76, 9, 153, 153, 153, 8, 25, 25, 25, 7}));
}

TEST(DepthToColor, EmptyIsBlackOutsideIsClampedAndAFlatRangeDividesByNothing) {
    const float limits[6] = {0, 0, 0, 0, 0.2f, 0.6f};
    // The last two limits, 0.2 and 0.6, are the range mapped to 0 to 255. A depth of 1.0 marks an
    // empty pixel and gives black, while 0.9 is merely out of range and clamps to 255; -5 clamps
    // to 0.
    const float depth[5] = {1.0f, 0.2f, 0.6f, -5.0f, 0.9f};
    std::vector<unsigned char> px(5 * 4, 1);
    EXPECT_EQ(diPixelEffect_Depth2Color(5, 1, limits, depth, px.data()), 0);
    const int grey[5] = {0, 0, 255, 0, 255};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(px[i * 4], grey[i]) << i;
        EXPECT_EQ(px[i * 4 + 3], 255);
    }
    // Equal limits make the range 0.5 - 0.5 = 0, which would be the divisor; the expected grey is
    // 0.
    const float flat[6] = {0, 0, 0, 0, 0.5f, 0.5f};
    const float d[1] = {0.5f};
    diPixelEffect_Depth2Color(1, 1, flat, d, px.data());
    EXPECT_EQ(px[0], 0);
    const std::vector<float> ones(16, 1.0f);
    // The buffer starts at 9, so a byte left unwritten fails the check, even when every pixel is
    // empty.
    std::vector<unsigned char> black(16 * 4, 9);
    diPixelEffect_Depth2Color(4, 4, limits, ones.data(), black.data());
    for (size_t i = 0; i < black.size(); ++i) EXPECT_EQ(black[i], i % 4 == 3 ? 255 : 0);
}

}  // namespace
