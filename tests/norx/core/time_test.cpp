/*
 * Runs the clock functions on a fake clock, where times can be compared exactly, then on the real
 * one, and finally swaps an escape hook and restores it.
 */
#include <gtest/gtest.h>

#include "norx_core.h"
#include "test_env.h"

namespace {
TEST(Clock, AFakeClockDrivesEveryReading) {
    disptest::FakeClock clock(5'250'000);
    LuTimeval tv;
    ASSERT_EQ(gettimeofday(&tv), 0);
    EXPECT_EQ(tv.tv_sec, 5);
    EXPECT_EQ(tv.tv_usec, 250000);
    LuTimeTstBeg();
    Usleep(33333);
    Usleep(0);
    Usleep(-5);
    EXPECT_EQ(clock.sleeps(), 1) << "nothing to wait is no wait";
    EXPECT_EQ(clock.slept(), 33333);
    clock.advance(66667);
    // 33,333 slept and 66,667 advanced make 100,000 microseconds.
    EXPECT_DOUBLE_EQ(LuTimeTstEnd(), 0.1);
    EXPECT_EQ(LuTimeNowUs(), 5'350'000);
    LuTimeWallBeg();
    EXPECT_DOUBLE_EQ(LuTimeWallEnd(), 1e-6) << "never zero, so 1 / time stays finite";
}

TEST(Clock, TheRealClockMovesOn) {
    LuTimeval a, b;
    gettimeofday(&a);
    Usleep(2000);
    gettimeofday(&b);
    // The microsecond part may be negative when a second boundary was crossed; the seconds part
    // makes up for it.
    long long us = (b.tv_sec - a.tv_sec) * 1000000LL + (b.tv_usec - a.tv_usec);
    EXPECT_GE(us, 2000);
}

int gChecks = 0;
int countingCheck() { return ++gChecks > 2; }

TEST(Escape, HooksDefaultToNoEscapeAndCanBeReplaced) {
    EXPECT_EQ(LuEscCheck(), 0);
    EXPECT_EQ(LuEscCnt(), 0);
    LuEscStart();
    LuEscEnd();
    LuEscCheck = countingCheck;
    EXPECT_EQ(LuEscCheck(), 0);
    EXPECT_EQ(LuEscCheck(), 0);
    EXPECT_NE(LuEscCheck(), 0);
    // The hook is a global, so without this reset later tests would still call countingCheck.
    LuEscResetHooks();
    EXPECT_EQ(LuEscCheck(), 0);
    EXPECT_EQ(LgEscapeFlag, 0);
    EXPECT_EQ(LgEscapeDisable, 0);
}
}  // namespace
