/*
 * Checks which clip uniforms diShdrClipPlaneValues hands out for a given section state, using a
 * callback in place of a GL program. clipValues records each call in order, and the tests compare
 * the whole list or chosen entries, so order counts as well as value. The fixture puts the shared
 * display state into a known form before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PkDi/GLSLProgram.h"
#include "disp/DynSection.h"
#include "disp/QmDispVars.h"
#include "reset_globals.h"
#include "shaders/shader_setters.h"

namespace {

// One value as the setters would send it: a plane's d when it is a plane.
struct Sent {
    std::string name;
    int value;
    bool plane;
    float d;
    bool operator==(const Sent& o) const {
        return name == o.name && value == o.value && plane == o.plane && d == o.d;
    }
};

std::vector<Sent> clipValues() {
    std::vector<Sent> out;
    diShdrClipPlaneValues([&out](const PkDi::UniformKey& key, int v, const _Dplanef* p) {
        // The plane pointer is null for integer values. Of a plane only d is kept, which is enough
        // because the fixture gives each plane its own.
        out.push_back(Sent{key.name(), v, p != nullptr, p ? p->d : 0.0f});
    });
    return out;
}

class ClipValues : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
        for (int i = 0; i < 6; ++i) {
            // Plane i gets d = 10 + i, so a recorded 14 can only be plane 4.
            pub->sect.planes[i] = _Dplanef{0, 0, 1, static_cast<float>(10 + i)};
            pub->sect.flags[i] = 0;
        }
        pub->sect.compExclude = 0;
    }
    void TearDown() override {
        pub->dyn.setEnabled(0);
        pub->dyn.setMode(0);
        pub->sect.compExclude = 0;
        disptest::resetGlobals();
    }
    QmDispPubVars* pub = nullptr;
};

TEST_F(ClipValues, AnOffSectionSendsOnlyTheSwitch) {
    pub->dyn.setEnabled(0);
    // A plane is flagged on purpose: with the section off, its flag must not be sent either.
    pub->sect.flags[0] = 1;
    EXPECT_EQ(clipValues(), (std::vector<Sent>{{"qmuClipIsOn", 0, false, 0}}));
}

TEST_F(ClipValues, TheBoxSendsEveryPlaneFlagAndTheOnesInUse) {
    pub->dyn.setEnabled(1);
    pub->dyn.setMode(1);
    pub->sect.flags[0] = 1;
    // A flag of 2 shows that the value is passed on as it is, and that any non-zero flag brings
    // its plane along.
    pub->sect.flags[4] = 2;
    const std::vector<Sent> want = {
        {"qmuClipIsOn", 1, false, 0},      {"qmuClipMode", 1, false, 0},     {"qmuCompIsExclude", 0, false, 0},
        {"qmuClipPlane0IsOn", 1, false, 0}, {"qmuClipPlane0", 0, true, 10},  {"qmuClipPlane1IsOn", 0, false, 0},
        {"qmuClipPlane2IsOn", 0, false, 0}, {"qmuClipPlane3IsOn", 0, false, 0}, {"qmuClipPlane4IsOn", 2, false, 0},
        {"qmuClipPlane4", 0, true, 14},     {"qmuClipPlane5IsOn", 0, false, 0},
    };
    EXPECT_EQ(clipValues(), want);
}

TEST_F(ClipValues, TheSecondSetSendsThreePlanes) {
    pub->dyn.setEnabled(1);
    pub->dyn.setMode(4);
    pub->sect.flags[2] = 1;
    pub->sect.flags[5] = 1;   // beyond the set: never sent
    const std::vector<Sent> got = clipValues();
    // Three leading values, three plane flags and one plane. The flags of planes 0 and 1 take
    // places 3 and 4, so plane 2 has its flag at 5 and its equation at 6.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[1], (Sent{"qmuClipMode", 4, false, 0}));
    EXPECT_EQ(got[5], (Sent{"qmuClipPlane2IsOn", 1, false, 0}));
    EXPECT_EQ(got[6], (Sent{"qmuClipPlane2", 0, true, 12}));
}

TEST_F(ClipValues, ExcludedComponentsStopAfterTheExcludeFlag) {
    pub->dyn.setEnabled(1);
    pub->dyn.setMode(2);
    pub->sect.flags[0] = 1;
    // Plane 0 stays flagged, so its absence from the list is due to the exclude flag alone.
    pub->sect.compExclude = 1;
    const std::vector<Sent> want = {
        {"qmuClipIsOn", 1, false, 0}, {"qmuClipMode", 2, false, 0}, {"qmuCompIsExclude", 1, false, 0}};
    EXPECT_EQ(clipValues(), want);
}

}  // namespace
