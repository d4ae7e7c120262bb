// Fixture of the table and frame tests: a fresh default environment with the library's
// default callbacks, the display module's alert file loaded and an empty recording log.
#pragma once

#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/frame.h"
#include "disp/output.h"
#include "norx_base.h"
#include "norx_core.h"
#include "recorder.h"
#include "reset_globals.h"

extern i32 gDispErrId;

// Puts the default environment and the globals the tests touch back to their start state;
// false when the alert file cannot be loaded.
inline bool resetTablesState() {
    static const bool once = [] {
        rec::registerNames();
        return LuErrLoadFile("Disp.ALERT", &gDispErrId) == 0;
    }();
    disptest::resetGlobals();
    diSetAppDefaults();
    rec::reset();
    NxAppBase::instance()->clearFunctions();
    return once;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(resetTablesState()) << "Disp.ALERT not found"; }
    void TearDown() override {
        rec::onCall() = nullptr;
        NxAppBase::instance()->clearFunctions();
    }
    static QmDispPubVars* pub() { return QmDispPubVars::get(); }
    static DspDevTable& dev() { return pub()->dev.dev; }
    static DspEntTable& ent() { return pub()->dev.ent; }
};
