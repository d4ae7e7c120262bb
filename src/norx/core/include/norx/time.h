// Timing. Every reading comes from one clock that tests can replace, so that code which
// waits or measures runs exactly and fast under test.
#pragma once

#include <cstdint>

// Seconds and microseconds of the clock (a steady clock: it never jumps back).
struct LuTimeval {
    int32_t tv_sec;
    int32_t tv_usec;
};
// Fills *tv from the clock; returns 0. (Not the C library's gettimeofday: it takes a
// LuTimeval.)
int gettimeofday(LuTimeval* tv, void* tz = nullptr);

// Waits us microseconds (on a test clock, just moves it on).
void Usleep(int64_t us);

// Microseconds of the clock.
int64_t LuTimeNowUs();

// Frame timers: Beg starts, End answers the seconds since the start (at least 1e-6).
void LuTimeTstBeg();
double LuTimeTstEnd();
void LuTimeWallBeg();
double LuTimeWallEnd();

// A replacement clock: now() answers microseconds, sleep() waits. Null restores the real one.
struct LuClock {
    int64_t (*now)(void* ctx);
    void (*sleep)(void* ctx, int64_t us);
    void* ctx;
};
void LuClockSet(const LuClock* clock);
