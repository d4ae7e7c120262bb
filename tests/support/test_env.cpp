/*
 * Forwards to the library's process-wide configuration, error log and clock, so two live helpers
 * of one kind share the same state. The configuration and clock helpers end by resetting it, not
 * by bringing back what an outer helper had set.
 */
#include "test_env.h"

#include <cstring>

namespace disptest {

ScopedConfig::ScopedConfig(std::initializer_list<std::pair<const char*, const char*>> keys) {
    for (const auto& kv : keys) set(kv.first, kv.second);
}

ScopedConfig::~ScopedConfig() { LuConfigReload(); }

void ScopedConfig::set(const char* key, const char* value) { LuConfigSet(key, value); }

void ScopedConfig::unset(const char* key) { LuConfigSet(key, nullptr); }

ErrorLog::ErrorLog() { clear(); }

std::vector<LuErrLogEntry> ErrorLog::entries() const {
    std::vector<LuErrLogEntry> out;
    for (size_t i = 0; i < LuErrLogCount(); ++i) out.push_back(*LuErrLogGet(i));
    return out;
}

std::vector<int32_t> ErrorLog::numbers() const {
    std::vector<int32_t> out;
    for (const auto& e : entries()) out.push_back(e.num);
    return out;
}

int ErrorLog::count(int32_t num, const char* module) const {
    int n = 0;
    for (const auto& e : entries())
        if (e.num == num && (!module || e.module == module)) ++n;
    return n;
}

void ErrorLog::clear() { LuErrLogClear(); }

FakeClock::FakeClock(int64_t startUs) : now_(startUs) {
    // The callbacks get this object's address, so it must stay in place while installed; copying
    // is deleted for that reason.
    LuClock c{&FakeClock::nowOf, &FakeClock::sleepOf, this};
    LuClockSet(&c);
}

FakeClock::~FakeClock() { LuClockSet(nullptr); }

int64_t FakeClock::nowOf(void* self) { return static_cast<FakeClock*>(self)->now_; }

void FakeClock::sleepOf(void* self, int64_t us) {
    auto* c = static_cast<FakeClock*>(self);
    // A sleep of 33333 from 1000000 gives now 1033333, slept 33333 and one sleep; advance() moves
    // only now.
    c->now_ += us;
    c->slept_ += us;
    ++c->sleeps_;
}

}  // namespace disptest
