#include <gtest/gtest.h>

#include <vector>

#include "gl/screen/gl_dev_face.h"
#include "host_table.h"
#include "norx_core.h"

namespace {
using screentest::DispState;

// The default view draws 2 pixels a unit: one pixel is 0.5 units.
class SilChains : public DispState {
protected:
    std::vector<std::vector<i32>> chains(const std::vector<float>& pts) {
        i32** c = nullptr;
        i32 n = 0;
        EXPECT_EQ(diGLSilChains(static_cast<i32>(pts.size() / 3), pts.data(), &c, &n), 0);
        std::vector<std::vector<i32>> out;
        for (i32 i = 0; i < n; ++i) out.emplace_back(c[i] + 1, c[i] + 1 + c[i][0]);
        diGLSilChainsFree(c, n);
        return out;
    }
};

TEST_F(SilChains, TouchingSegmentsFormOneChain) {
    const long blocks = LuMemBlockCount();
    // (0,0)-(10,0) and (10.1,0)-(10,10): the joint is a fifth of a pixel apart.
    auto c = chains({0, 0, 0, 10, 0, 0, 10.1f, 0, 0, 10, 10, 0});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_GE(c[0].size(), 3u);
    EXPECT_LE(c[0].size(), 4u);
    // The chain runs from one free end to the other.
    const i32 first = c[0].front(), last = c[0].back();
    EXPECT_TRUE((first == 0 && last == 3) || (first == 3 && last == 0));
    EXPECT_EQ(LuMemBlockCount(), blocks);
}

TEST_F(SilChains, SegmentsMoreThanAPixelApartStaySeparate) {
    auto c = chains({0, 0, 0, 10, 0, 0, 10.6f, 0, 0, 10.6f, 10, 0});
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].size(), 2u);
    EXPECT_EQ(c[1].size(), 2u);
}

TEST_F(SilChains, ClosedLoopIsOneChain) {
    // Three segments of a triangle, given in no particular order or direction.
    auto c = chains({0, 0, 0, 10, 0, 0, 5, 8, 0, 10, 0, 0, 0, 0, 0, 5, 8, 0});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_GE(c[0].size(), 3u);
}

TEST_F(SilChains, TooFewPoints) {
    EXPECT_TRUE(chains({}).empty());
    EXPECT_TRUE(chains({1, 2, 3}).empty());
}

TEST_F(SilChains, EveryPointIsUsedOnce) {
    // Five separate short segments along a line with gaps of two pixels.
    std::vector<float> pts;
    for (int i = 0; i < 5; ++i) {
        pts.insert(pts.end(), {float(3 * i), 0, 0, float(3 * i + 1), 0, 0});
    }
    auto c = chains(pts);
    ASSERT_EQ(c.size(), 5u);
    std::vector<int> seen(10, 0);
    for (const auto& ch : c)
        for (i32 p : ch) ++seen[p];
    for (int i = 0; i < 10; ++i) EXPECT_EQ(seen[i], 1) << i;
}

}  // namespace
