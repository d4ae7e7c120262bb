/*
 * Tests the noise texture and the function for single points through ranges and averages rather
 * than a stored image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shaders/noise3d.h"

namespace {

constexpr size_t kTexels = 64 * 64 * 64;

TEST(NoiseTexels, FollowTheOctavesAndRepeat) {
    std::vector<u8> a(kTexels * 4), b(kTexels * 4);
    diShdrNoise3DTexels(a.data());
    diShdrNoise3DTexels(b.data());
    EXPECT_EQ(a, b) << "deterministic";
    EXPECT_EQ(a[0], 64) << "(noise(0,0,0) + 1) * 0.5 * 128";
    // Each channel has half the range of the one before. For channel 0 the peak must lie above 96
    // and at most at 128, and the mean within 64 ± 16.
    const int limit[4] = {128, 64, 32, 16};
    for (int c = 0; c < 4; ++c) {
        u8 hi = 0;
        double sum = 0;
        for (size_t i = 0; i < kTexels; ++i) {
            hi = std::max(hi, a[i * 4 + c]);
            sum += a[i * 4 + c];
        }
        EXPECT_LE(hi, limit[c]) << "channel " << c;
        EXPECT_GT(hi, limit[c] * 3 / 4) << "channel " << c << " spans most of its range";
        EXPECT_NEAR(sum / kTexels, limit[c] / 2.0, limit[c] / 8.0) << "channel " << c;
    }
}

TEST(NoiseFunction, IsSimplexNoise) {
    EXPECT_DOUBLE_EQ(diShdrNoise3(0, 0, 0), 0.0);
    double lo = 0, hi = 0;
    // Unequal steps per axis spread the samples through space. They must stay within -1 to 1 and
    // pass 0.5 on both sides, so a flat result fails.
    for (int i = 0; i < 2000; ++i) {
        const double v = diShdrNoise3(i * 0.37, i * 0.11, i * 0.73);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.0);
    EXPECT_LE(hi, 1.0);
    EXPECT_LT(lo, -0.5);
    EXPECT_GT(hi, 0.5);
}

}  // namespace
