// Test helpers: a fresh display state, and host entries of the global callback table.
#pragma once
#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "norx_core.h"
#include "reset_globals.h"

extern i32 gDispErrId;

namespace screentest {

// Puts chosen entries of LgDspPtrs in place for one test and restores them afterwards.
class HostTable {
public:
    HostTable() : saved_(LgDspPtrs) { install(); }
    ~HostTable() { LgDspPtrs = saved_; }
    HostTable(const HostTable&) = delete;
    HostTable& operator=(const HostTable&) = delete;

    // Puts the entries in place (again, after a fixture's reset of the globals).
    void install() {
        LgDspPtrs.dspHostMode = &transDisplay;
        LgDspPtrs.dspOverrideFlag = &faceOverride;
        LgDspPtrs.dspAlignFlag = &noTransPass;
        LgDspPtrs.dspAllTransparent = &allTransparent;
    }

    void option(i32 (*f)(i32)) { LgDspPtrs.dspOptionQuery = f; }
    void triangulator(i32 (*f)(const _Dpt3d*, i32, i32**, i32*)) { LgDspPtrs.dspTriangulatePolygon = f; }
    void color(_Dcolor (*f)(const void*)) { LgDspPtrs.dspFrameColor = f; }
    void overrideFace(DfaceDspAt* f) { LgDspPtrs.dspOverrideFace = f; }

    // The host's words the transparency decision reads.
    i32 transDisplay = 0;    // transparent entities may be drawn in the opaque passes
    i32 faceOverride = 0;    // the override face stands for every face
    i32 noTransPass = 0;     // the transparent passes draw nothing
    i32 allTransparent = 0;  // every entity counts as transparent

private:
    DspPtrs saved_;
};

// The display module's error texts, loaded once as start-up loads them.
inline void loadDispTexts() {
    if (!gDispErrId) LuErrLoadFile("Disp.ALERT", &gDispErrId);
}

// Each test starts from the display state of a freshly started application.
class DispState : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
    }
    QmDispPubVars* pub = nullptr;
};

}  // namespace screentest
