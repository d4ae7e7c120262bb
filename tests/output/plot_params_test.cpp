// The plot parameter record and the plot area start out zero.
#include <gtest/gtest.h>

#include <cstring>

#include "disp/plot.h"

namespace {

TEST(PlotParams, BothRecordsAreZeroAtStartUpAndThePclTextsFollowInOrder) {
    static const DplotParam zero{};
    EXPECT_EQ(std::memcmp(&LgPlotParam, &zero, sizeof zero), 0);
    for (float v : LgPlotArea) EXPECT_EQ(v, 0.0f);
    // The start text, then the third text, then the end text.
    EXPECT_LT(offsetof(DplotParam, pclInitText), offsetof(DplotParam, pclMidOn));
    EXPECT_LT(offsetof(DplotParam, pclMidText), offsetof(DplotParam, pclEndOn));
    EXPECT_EQ(sizeof LgPlotParam.pclInitText, 2640u);
    EXPECT_EQ(sizeof LgPlotParam.pclEndText, 256u);
}

}  // namespace
