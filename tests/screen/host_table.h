// Test helpers: a fresh display state, and host entries of the global callback table.
#pragma once
#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "norx_core.h"

extern i32 gDispErrId;

namespace screentest {

// Puts chosen entries of LgDspPtrs in place for one test and restores them afterwards.
class HostTable {
public:
    HostTable() {
        for (int i = 0; i < kDspPtrsCount; ++i) saved_[i] = LgDspPtrs[i];
        for (int i = 0; i < kWords; ++i) words_[i] = 0;
        for (int e = 30; e < 30 + kWords; ++e) LgDspPtrs[e] = &words_[e - 30];
    }
    ~HostTable() {
        for (int i = 0; i < kDspPtrsCount; ++i) LgDspPtrs[i] = saved_[i];
    }
    HostTable(const HostTable&) = delete;
    HostTable& operator=(const HostTable&) = delete;

    // The i32 that pointer entry e (30 to 45) points to.
    i32& word(int e) { return words_[e - 30]; }
    void option(i32 (*f)(i32)) { LgDspPtrs[2] = reinterpret_cast<void*>(f); }
    void triangulator(i32 (*f)(const double*, i32, i32**, i32*)) { LgDspPtrs[14] = reinterpret_cast<void*>(f); }
    void color(_Dcolor (*f)(const void*)) { LgDspPtrs[29] = reinterpret_cast<void*>(f); }
    void overrideFace(DfaceDspAt* f) { LgDspPtrs[46] = f; }

private:
    static constexpr int kWords = 16;
    void* saved_[kDspPtrsCount];
    i32 words_[kWords];
};

// The display module's error texts, loaded once as start-up loads them.
inline void loadDispTexts() {
    if (!gDispErrId) LuErrLoadFile("Disp.ALERT", &gDispErrId);
}

// Each test starts from the display state of a freshly started application.
class DispState : public ::testing::Test {
protected:
    void SetUp() override {
        loadDispTexts();
        pub = QmDispPubVars::get();
        pub->appInit();
        QmDispPriVars::get()->appInit();
    }
    QmDispPubVars* pub = nullptr;
};

}  // namespace screentest
