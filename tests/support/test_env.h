// Test helpers for configuration keys, the error log and the clock.
//
//   TEST(Aperture, SmallKey) {
//       disptest::ScopedConfig cfg{{"Lu.AperSize", "small"}};   // keys for this test only
//       disptest::ErrorLog log;                                  // starts empty
//       disptest::FakeClock clock;                               // Usleep returns at once
//       runCodeUnderTest();
//       EXPECT_TRUE(log.has(134));                               // by message number
//       EXPECT_EQ(log.entries().at(0).module, "Disp");
//       EXPECT_EQ(clock.slept(), 33333);                         // microseconds waited
//   }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "norx_core.h"

namespace disptest {

// Configuration keys set in memory for the life of the object (on top of the test
// configuration file); at the end every in-memory setting is dropped.
class ScopedConfig {
public:
    ScopedConfig() = default;
    ScopedConfig(std::initializer_list<std::pair<const char*, const char*>> keys);
    ~ScopedConfig();
    ScopedConfig(const ScopedConfig&) = delete;
    ScopedConfig& operator=(const ScopedConfig&) = delete;
    void set(const char* key, const char* value);
    void unset(const char* key);
};

// The error log's entries since the object was made (or since clear()).
class ErrorLog {
public:
    ErrorLog();
    std::vector<LuErrLogEntry> entries() const;
    std::vector<int32_t> numbers() const;
    // Entries with message number num (of any module, or of the module named).
    int count(int32_t num, const char* module = nullptr) const;
    bool has(int32_t num, const char* module = nullptr) const { return count(num, module) > 0; }
    bool empty() const { return entries().empty(); }
    void clear();
};

// Replaces the clock for the life of the object: time stands still unless advance() moves
// it, and Usleep moves it by what is asked at once.
class FakeClock {
public:
    explicit FakeClock(int64_t startUs = 1000000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void advance(int64_t us) { now_ += us; }
    int64_t now() const { return now_; }
    int64_t slept() const { return slept_; }   // total microseconds of Usleep calls
    int sleeps() const { return sleeps_; }     // number of Usleep calls

private:
    static int64_t nowOf(void* self);
    static void sleepOf(void* self, int64_t us);
    int64_t now_;
    int64_t slept_ = 0;
    int sleeps_ = 0;
};

}  // namespace disptest
