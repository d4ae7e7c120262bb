// A fresh display state with the recording device in the matrix and view slots: those slots,
// the host's view-changed callback, the view-modified notification and the view log append
// their names to calls().
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "disp/coords.h"
#include "disp/matstack.h"
#include "disp/views.h"
#include "norx_core.h"
#include "recorder.h"
#include "test_env.h"
#include "reset_globals.h"

extern i32 gDispErrId;

namespace viewtest {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}
inline int count(const std::string& name) {
    const auto& c = calls();
    return static_cast<int>(std::count(c.begin(), c.end(), name));
}
inline void note(const std::string& s) { calls().push_back(s); }

// The device slots the view code calls go through the recording device; setView and
// clearView note the active view with their name.
inline void noteSlot(const rec::Call& c) {
    if (c.slot == "devSetView" || c.slot == "devClearView")
        note(c.slot + ":" + std::to_string(QmDispPubVars::get()->win->active));
    else
        note(c.slot);
}
inline i32 recViewChanged() { note("appViewChanged"); return 0; }
inline i32 recViewModified() {
    note("viewModified:" + std::to_string(QmDispPubVars::get()->win->active));
    return 0;
}
inline i32 recViewLog(i32 cmd, i32 enable) {
    note("log(" + std::to_string(cmd) + "," + std::to_string(enable) + ")");
    return 0;
}

// The host's view-modified notification.
inline void setViewModified(i32 (*fn)()) { LgDspPtrs.dspViewModified = fn; }

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 8; ++k) diMatEnable();
        disptest::resetGlobals();
        QmDispPubVars* p = pv();
        p->dev.devCode = kDspDevScreen;
        rec::reset();
        rec::install<0>(p->dev.dev, {"devLoadMatrix", "devPushMatrix", "devPopMatrix", "devResetMatrix",
                                     "devSetView", "devClearView"});
        rec::onCall() = noteSlot;
        p->app.appViewChanged = recViewChanged;
        setViewModified(recViewModified);
        diLogViewFn(nullptr);
        diMatZero();
        DspSetVu();
        calls().clear();
        log_.clear();
    }
    void TearDown() override {
        for (int k = 0; k < 8; ++k) diMatEnable();
        diMatZero();
        diLogViewFn(nullptr);
        setViewModified(nullptr);
        rec::reset();
        disptest::resetGlobals();
    }

    // Window size and placement; the views follow.
    void setWindow(int width, int height, int x = 0, int y = 0) {
        win()->width = width;
        win()->height = height;
        win()->x = x;
        win()->y = y;
        diResetVuPort();
    }

    QmDispPubVars* pv() const { return QmDispPubVars::get(); }
    DwinRec* win() const { return pv()->win; }
    DviewRec* view(int i) const { return &pv()->win->views[i]; }
    DviewRec* cur() const { return pv()->curVu; }
    std::vector<std::string> takeCalls() {
        std::vector<std::string> c = calls();
        calls().clear();
        return c;
    }
    disptest::ErrorLog log_;
};

// Identity flagged or not, with the given values.
inline _Dmatrix3 mat(const double (&v)[3][4], u8 flag = 0) {
    _Dmatrix3 m = {};
    m.ident = flag;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m.m[r][c] = v[r][c];
    return m;
}

inline _Dmatrix3 translation(double x, double y, double z) {
    return mat({{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}});
}

}  // namespace viewtest
