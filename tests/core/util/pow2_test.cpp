/*
 * Checks that dspPow2AtLeast rounds a value up to a power of two, never below 1 before the cap is
 * applied.
 */
#include <gtest/gtest.h>

#include "core/util/pow2.h"

namespace {

struct Pow2Row {
    double v;
    i32 cap;
    i32 want;
};

// The cap is applied after rounding and need not be a power of two: with cap 1000, 300 gives 512,
// but 700 would give 1024 and is held to 1000.
TEST(Pow2AtLeast, RoundsUpToAPowerOfTwoHeldToTheCap) {
    const Pow2Row rows[] = {
        {0, 1 << 30, 1},           {1, 1 << 30, 1},        {2, 1 << 30, 2},        {3, 1 << 30, 4},
        {64, 1 << 30, 64},         {65, 1 << 30, 128},     {160.5, 1 << 30, 256},  {-5, 1 << 30, 1},
        {3e9, 1 << 30, 1 << 30},   {300, 256, 256},        {300, 1000, 512},       {700, 1000, 1000},
        {10, 0, 0},                {1, 16384, 1},
    };
    for (const Pow2Row& r : rows) EXPECT_EQ(dspPow2AtLeast(r.v, r.cap), r.want) << r.v << " cap " << r.cap;
    EXPECT_EQ(dspPow2AtLeast(1025), 2048) << "the cap is 2^30 when none is given";
}

}  // namespace
