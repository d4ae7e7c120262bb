// Host entries of the global callback table for the view-operation tests: counters for the
// view-modified notification and settable model limits, zoom mode and standard-view answer.
#pragma once
#include <functional>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"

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
    ScopedHost() {
        for (int i = 0; i < kDspPtrsCount; ++i) saved_[i] = LgDspPtrs[i];
        host() = Host{};
        set(5, hostViewModified);
        set(6, hostModelLimits);
        set(7, hostZoomMode);
    }
    ~ScopedHost() {
        for (int i = 0; i < kDspPtrsCount; ++i) LgDspPtrs[i] = saved_[i];
    }
    void setStdBase(_Dmatrix3* m) { LgDspPtrs[47] = m; }
    void setStdView(i32 (*f)(_Dmatrix3*)) { set(9, f); }

private:
    template <class F>
    static void set(int i, F f) {
        LgDspPtrs[i] = reinterpret_cast<void*>(f);
    }
    void* saved_[kDspPtrsCount];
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
    QmDispPubVars* pv = QmDispPubVars::get();
    pv->appInit();
    pv->dev.devCode = 0;
    pv->dev.dev.devSetView = countSetView;
    viewSetups() = 0;
}

}  // namespace echotest
