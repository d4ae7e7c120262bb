/*
 * Checks how light records are stored in the published array and which ones are passed on to the
 * device, where lightCalls() logs them. Of the kind 5 records, the eye lights, one may be on at a
 * time, and the tests expect the first in the array to win. After a call they compare the stored
 * record with the one sent; for the temporary eye light the two differ. The log keeps growing, so
 * tests clear it before the step they want to look at.
 */
#include <cstring>

#include "attrib_fixture.h"
#include "disp/colors.h"
#include "disp/lights.h"

namespace {
using attribtest::AttribTest;
using attribtest::lightCalls;

DlightRec light(u8 kind, u8 on) { return attribtest::lightRec(kind, 1.0f, on); }

bool sameRec(const DlightRec& a, const DlightRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Lights : public AttribTest {};

TEST_F(Lights, EnvironmentStartsWithDefaultSetTwo) {
    const DlightRec* L = pub()->lights;
    EXPECT_EQ(L[0].on, 0);
    EXPECT_EQ(L[0].kind, 0);
    struct Want {
        int i;
        float intensity;
        float dir[3];
    };
    // Default set two fills lights 1 to 3 with kind 6 records; light 0 is off and 4 to 7 stay at
    // kind 0.
    const Want want[] = {{1, 0.94f, {-0.052f, -0.754f, -0.654f}},
                         {2, 0.899f, {0.633f, 0.755f, -0.169f}},
                         {3, 0.32f, {-0.747f, 0.572f, -0.338f}}};
    for (const Want& w : want) {
        EXPECT_EQ(L[w.i].on, 1);
        EXPECT_EQ(L[w.i].kind, 6);
        EXPECT_EQ(L[w.i].color[0], 255);
        // Compared exactly: a value that went through arithmetic on its way into the record could
        // miss by a bit.
        EXPECT_EQ(L[w.i].intensity, w.intensity);
        EXPECT_EQ(L[w.i].attConst, 1.0f);
        EXPECT_EQ(std::memcmp(L[w.i].dir, w.dir, sizeof w.dir), 0);
    }
    for (int i = 4; i < 8; ++i) EXPECT_EQ(L[i].kind, 0);
    EXPECT_TRUE(lightCalls().empty()) << "no device hears of the start values";
}

TEST_F(Lights, IndexAboveSevenIsRefused) {
    DlightRec before[kMaxLights];
    std::memcpy(before, pub()->lights, sizeof before);
    const DlightRec L = light(3, 1);
    // The index is unsigned, so -1 arrives as 4294967295 and a single upper limit refuses it along
    // with 8. Two indexes and two calls each make the four log entries below.
    for (u32 i : {8u, static_cast<u32>(-1)}) {
        EXPECT_EQ(diSetLite(i, &L), 1);
        EXPECT_EQ(diSwLite(i, 1), 1);
    }
    EXPECT_EQ(log_.count(150, "Disp"), 4);
    EXPECT_EQ(std::memcmp(before, pub()->lights, sizeof before), 0);
    EXPECT_TRUE(lightCalls().empty());
}

TEST_F(Lights, SecondEyeLightIsSwitchedOffInTheRecordAndOnTheDevice) {
    const DlightRec eye = light(5, 1);
    EXPECT_EQ(diSetLite(2, &eye), 0);
    EXPECT_EQ(diSetLite(5, &eye), 0);
    EXPECT_EQ(pub()->lights[2].on, 1);
    // The record passed in says on; the store turns it off because light 2 already shines.
    EXPECT_EQ(pub()->lights[5].on, 0);
    ASSERT_EQ(lightCalls().size(), 2u);
    EXPECT_EQ(lightCalls()[1].index, 5);
    EXPECT_EQ(lightCalls()[1].rec.on, 0) << "the device gets the stored record, so only one eye light shows";
}

TEST_F(Lights, SwitchingOnALaterEyeLightSendsItOff) {
    const DlightRec first = light(5, 1), later = light(5, 0);
    diSetLite(1, &first);
    diSetLite(4, &later);
    // Drops the two calls of the set-up, so that entry 0 below belongs to diSwLite.
    lightCalls().clear();
    // The call reports success although the light stays off. Light 1 still shines, so record 4 is
    // put back to off and sent in that state.
    EXPECT_EQ(diSwLite(4, 1), 0);
    EXPECT_EQ(pub()->lights[4].on, 0);
    ASSERT_EQ(lightCalls().size(), 1u);
    EXPECT_EQ(lightCalls()[0].rec.on, 0);
    EXPECT_EQ(diSwLite(1, 0), 0);
    EXPECT_EQ(diSwLite(4, 1), 0);
    EXPECT_EQ(pub()->lights[4].on, 1) << "with the first one off, the later one may shine";
}

TEST_F(Lights, ResetSendsEveryStoredRecordInOrder) {
    // The records of lights that are off or of kind 0 are sent too, which makes eight calls.
    EXPECT_EQ(diResetLites(), 0);
    ASSERT_EQ(lightCalls().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lightCalls()[i].index, i);
        EXPECT_TRUE(sameRec(lightCalls()[i].rec, pub()->lights[i]));
    }
}

TEST_F(Lights, DefaultSetsWriteOnlyTheirLights) {
    const DlightRec marker = light(3, 1);
    // Written straight into the array, so nothing reaches the call log, and a record that a
    // default set leaves alone can be recognised by the marker.
    for (int i = 0; i < 8; ++i) pub()->lights[i] = marker;
    LgColorEnv.colors[kClrLight] = {10, 20, 30};
    EXPECT_EQ(diLiteDefaultSet(1), 0);
    ASSERT_EQ(lightCalls().size(), 2u);
    EXPECT_EQ(lightCalls()[0].index, 1);
    EXPECT_EQ(lightCalls()[1].index, 2);
    EXPECT_EQ(pub()->lights[1].intensity, 0.94f);
    EXPECT_EQ(pub()->lights[2].intensity, 0.88f);
    EXPECT_EQ(pub()->lights[2].color[2], 30) << "the light colour of the active table";
    for (int i : {0, 3, 4, 5, 6, 7}) EXPECT_TRUE(sameRec(pub()->lights[i], marker)) << i;

    lightCalls().clear();
    // Set 7 is a single eye light in slot 0, looking along -z; the lights written by set 1 are not
    // sent again.
    EXPECT_EQ(diLiteDefaultSet(7), 0);
    ASSERT_EQ(lightCalls().size(), 1u);
    EXPECT_EQ(lightCalls()[0].index, 0);
    const DlightRec& eye = pub()->lights[0];
    EXPECT_EQ(eye.kind, 5);
    EXPECT_EQ(eye.on, 1);
    EXPECT_EQ(eye.intensity, 1.0f);
    EXPECT_EQ(eye.dir[2], -1.0f);
    EXPECT_EQ(eye.spotAngle, 0.0f);
    EXPECT_TRUE(sameRec(pub()->lights[3], marker));
}

TEST_F(Lights, UpdEyeLiteKeepsTheFirstEyeLight) {
    for (int i : {3, 4, 6}) pub()->lights[i] = light(5, 1);
    // Works on the stored records alone. The device does not learn that 4 and 6 went off until the
    // records are sent, for example by diResetLites.
    EXPECT_EQ(diUpdEyeLite(), 0);
    EXPECT_EQ(pub()->lights[3].on, 1);
    EXPECT_EQ(pub()->lights[4].on, 0);
    EXPECT_EQ(pub()->lights[6].on, 0);
    EXPECT_TRUE(lightCalls().empty());
}

TEST_F(Lights, TemporaryEyeLightNotNeededWhenOneShines) {
    const DlightRec eye = light(5, 1);
    diSetLite(0, &eye);
    lightCalls().clear();
    EXPECT_EQ(diEyeLiteTmp(1), 0);
    EXPECT_TRUE(lightCalls().empty());
    EXPECT_EQ(diEyeLiteTmp(0), 0) << "it was never switched on";
}

TEST_F(Lights, TemporaryEyeLightTakesSlotSixAndGivesItBack) {
    EXPECT_EQ(diEyeLiteTmp(0), 0) << "off before any switch-on does nothing";
    // The result tells whether anything changed: 1 for a real switch, 0 when the light was already
    // in the wanted state or is not needed.
    EXPECT_EQ(diEyeLiteTmp(1), 1);
    ASSERT_EQ(lightCalls().size(), 1u);
    EXPECT_EQ(lightCalls()[0].index, 6);
    EXPECT_EQ(lightCalls()[0].rec.on, 1);
    EXPECT_EQ(lightCalls()[0].rec.kind, 5);
    EXPECT_EQ(lightCalls()[0].rec.dir[2], -1.0f);
    // The device now has slot 6 on while the array says off, so a diResetLites at this point would
    // send it as off.
    EXPECT_EQ(pub()->lights[6].on, 0) << "the slot is stored as off";
    EXPECT_EQ(diEyeLiteTmp(1), 0) << "already on";

    EXPECT_EQ(diEyeLiteTmp(0), 1);
    ASSERT_EQ(lightCalls().size(), 2u);
    EXPECT_EQ(lightCalls()[1].index, 6);
    EXPECT_EQ(lightCalls()[1].rec.on, 0);

    EXPECT_EQ(diEyeLiteTmp(1), 1) << "it can be switched on again";
}

TEST_F(Lights, TemporaryEyeLightUsesTheLastEyeSlot) {
    pub()->lights[2] = light(5, 0);
    pub()->lights[4] = light(5, 0);
    // Slots 2 and 4 both hold eye lights that are off. The higher one is taken, and slot 6 is not
    // used as long as there is such a slot.
    EXPECT_EQ(diEyeLiteTmp(1), 1);
    ASSERT_EQ(lightCalls().size(), 1u);
    EXPECT_EQ(lightCalls()[0].index, 4);
}

}  // namespace
