/*
 * Gives the time in microseconds and sleeps through one replaceable clock, gClock, so a clock put
 * in by LuClockSet also drives gettimeofday, Usleep and both stopwatches.
 */
#include "norx/time.h"

#include <chrono>
#include <thread>

namespace {
int64_t realNow(void*) {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
void realSleep(void*, int64_t us) {
    if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

LuClock gClock{realNow, realSleep, nullptr};
int64_t gTstStart = 0;
int64_t gWallStart = 0;

double secondsSince(int64_t start) {
    // The floor of one microsecond keeps the result above zero, so a caller can divide by it even
    // when both readings are equal.
    double s = static_cast<double>(LuTimeNowUs() - start) / 1e6;
    return s < 1e-6 ? 1e-6 : s;
}
}  // namespace

int64_t LuTimeNowUs() { return gClock.now(gClock.ctx); }

int gettimeofday(LuTimeval* tv, void*) {
    if (!tv) return -1;
    int64_t us = LuTimeNowUs();
    tv->tv_sec = static_cast<int32_t>(us / 1000000);
    tv->tv_usec = static_cast<int32_t>(us % 1000000);
    return 0;
}

void Usleep(int64_t us) {
    if (us > 0) gClock.sleep(gClock.ctx, us);
}

void LuTimeTstBeg() { gTstStart = LuTimeNowUs(); }
double LuTimeTstEnd() { return secondsSince(gTstStart); }
void LuTimeWallBeg() { gWallStart = LuTimeNowUs(); }
double LuTimeWallEnd() { return secondsSince(gWallStart); }

void LuClockSet(const LuClock* clock) {
    // A clock that lacks either function is refused whole, and the real clock comes back, as it
    // does for null.
    if (clock && clock->now && clock->sleep)
        gClock = *clock;
    else
        gClock = LuClock{realNow, realSleep, nullptr};
}
