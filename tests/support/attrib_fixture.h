// A fresh display state for each test, with the display module's alert file loaded, and a
// device whose light slot records what it is given.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/attrib/colors.h"
#include "core/attrib/lights_init.h"
#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "gl/screen/gl_dev_setup.h"
#include "norx_core.h"
#include "recorder.h"
#include "test_env.h"
#include "reset_globals.h"

extern i32 gDispErrId;

namespace attribtest {

struct LightCall {
    i32 index;
    DlightRec rec;
};

inline std::vector<LightCall>& lightCalls() {
    static std::vector<LightCall> calls;
    return calls;
}

// The recorders' hook: each light call kept with a copy of its record.
inline void noteLight(const rec::Call& c) {
    if (c.slot == "devSetLight") lightCalls().push_back({c.a, *static_cast<const DlightRec*>(c.p)});
}
// The light slot on the recording device.
inline void recordLights(DspDevTable& t) {
    rec::reset();
    rec::install<0>(t, {"devSetLight"});
    rec::onCall() = noteLight;
}

// A white light of the kind, on or off, with the constant attenuation the library uses.
inline DlightRec lightRec(u8 kind, float intensity, u8 on = 1) {
    DlightRec L;
    std::memset(&L, 0, sizeof L);
    L.on = on;
    L.kind = kind;
    L.color[0] = L.color[1] = L.color[2] = 255;
    L.intensity = intensity;
    L.attConst = 1.0f;
    return L;
}

inline void resetDisplayState() {
    disptest::resetGlobals();
    LgDisplayLevel = 15;
    lightCalls().clear();
}

class AttribTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDisplayState();
        recordLights(QmDispPubVars::get()->dev.dev);
        log_.clear();
    }
    void TearDown() override { rec::reset(); }
    QmDispPubVars* pub() const { return QmDispPubVars::get(); }
    disptest::ErrorLog log_;
};

}  // namespace attribtest
