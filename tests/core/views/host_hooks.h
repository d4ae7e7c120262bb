// Host entries of the global callback table for the view-operation tests: counters for the
// view-modified notification and settable model limits, zoom mode and standard-view answer.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "reset_globals.h"

namespace echotest {

struct Host {
    int viewModified = 0;
    float limits[6] = {1e12f, -1e12f, 1e12f, -1e12f, 1e12f, -1e12f};
    i32 zoomMode = 0;
    std::function<void()> onViewModified;
};

inline Host& host() {
    static Host h;
    return h;
}

inline i32 hostViewModified() {
    ++host().viewModified;
    if (host().onViewModified) host().onViewModified();
    return 0;
}
inline i32 hostModelLimits(float* lim) {
    for (int i = 0; i < 6; ++i) lim[i] = host().limits[i];
    return 0;
}
inline i32 hostZoomMode() { return host().zoomMode; }

// Installs the host entries with fresh state; restores the table when it goes.
class ScopedHost {
public:
    ScopedHost() : saved_(LgDspPtrs) { install(); }
    // Puts the entries in place with fresh state (again, after a fixture's reset of the globals).
    void install() {
        host() = Host{};
        LgDspPtrs.dspViewModified = hostViewModified;
        LgDspPtrs.dspModelLimits = hostModelLimits;
        LgDspPtrs.dspZoomMode = hostZoomMode;
    }
    ~ScopedHost() { LgDspPtrs = saved_; }
    void setStdBase(_Dmatrix3* m) { LgDspPtrs.dspStdViewBase = m; }
    void setStdView(i32 (*f)(_Dmatrix3*)) { LgDspPtrs.dspStdViewQuery = f; }

private:
    DspPtrs saved_;
};

// Counts the device's view set-ups.
inline int& viewSetups() {
    static int n = 0;
    return n;
}
inline i32 countSetView() {
    ++viewSetups();
    return 0;
}

// The display state as start-up leaves it, with the view set-up counted.
inline void freshState() {
    disptest::resetGlobals();
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->dev.devCode = kDspDevScreen;
    pv->dev.dev.devSetView = countSetView;
    viewSetups() = 0;
}

}  // namespace echotest

namespace echotest {

// The display state as start-up leaves it, the host entries installed, and the current view.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshState();
        hooks.install();
        pv = QmDispPubVars::get();
        v = pv->curVu;
    }
    void TearDown() override { disptest::resetGlobals(); }
    ScopedHost hooks;
    QmDispPubVars* pv = nullptr;
    DviewRec* v = nullptr;
};

}  // namespace echotest
