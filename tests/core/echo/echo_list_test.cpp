/*
 * Logs echoes in the three-slot list and counts how often the list erases and redraws each one.
 * Every slot keeps a count of open brackets: an echo is erased when its count leaves 0 and redrawn
 * when it returns to 0. The list, the enable switch and the device kind are shared state, so the
 * fixture puts them back before and after each test.
 */
#include <gtest/gtest.h>

#include "disp/QmDispVars.h"
#include "disp/echo.h"
#include "test_env.h"

namespace {

// The callbacks take no arguments, so the template parameter tells them which counter to raise.
int erased[3], redrawn[3];
template <int N>
i32 erase() {
    ++erased[N];
    return 0;
}
template <int N>
i32 redraw() {
    ++redrawn[N];
    return 0;
}

class EchoList : public ::testing::Test {
protected:
    void SetUp() override {
        QmDispPubVars::get()->dev.dev.kind = 0;
        diEchoEnable();
        diEchoInitList();
        for (int i = 0; i < 3; ++i) erased[i] = redrawn[i] = 0;
    }
    void TearDown() override {
        diEchoEnable();
        diEchoInitList();
        QmDispPubVars::get()->dev.dev.kind = 0;
    }
    // An empty list hands out its lowest slot first, so callback pair N lands in slot N, which the
    // tests rely on when they index the counters.
    void logThree() {
        i32 s = -1;
        ASSERT_EQ(diEchoLog(erase<0>, redraw<0>, &s), 0);
        ASSERT_EQ(diEchoLog(erase<1>, redraw<1>, &s), 0);
        ASSERT_EQ(diEchoLog(erase<2>, redraw<2>, &s), 0);
    }
    disptest::ErrorLog log;
};

TEST_F(EchoList, FourthEchoFindsNoSlot) {
    i32 s[4] = {9, 9, 9, 9};
    EXPECT_EQ(diEchoLog(erase<0>, redraw<0>, &s[0]), 0);
    EXPECT_EQ(diEchoLog(erase<1>, redraw<1>, &s[1]), 0);
    EXPECT_EQ(diEchoLog(erase<2>, redraw<2>, &s[2]), 0);
    // A full list answers 1, overwrites the caller's 9 with -1 and logs error 173 once.
    EXPECT_EQ(diEchoLog(erase<0>, redraw<0>, &s[3]), 1);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(s[2], 2);
    EXPECT_EQ(s[3], -1);
    EXPECT_EQ(log.count(173), 1);
}

TEST_F(EchoList, RemovedSlotIsTakenAgain) {
    logThree();
    EXPECT_EQ(diEchoRm(1), 0);
    i32 s = -1;
    EXPECT_EQ(diEchoLog(erase<1>, redraw<1>, &s), 0);
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(EchoList, BadSlotIsRefused) {
    logThree();
    EXPECT_EQ(diEchoRm(3), 1);
    // As a u32, -1 becomes the largest value and is refused like any other number past the last
    // slot.
    EXPECT_EQ(diEchoRm(static_cast<u32>(-1)), 1);
    EXPECT_EQ(diEchoEnd(3), 1);
    EXPECT_EQ(log.count(174), 3);
    EXPECT_EQ(erased[0] + erased[1] + erased[2], 0);
    EXPECT_NE(QmDispPubVars::get()->echo.slots[2].erase, nullptr);
}

TEST_F(EchoList, OffAndResumeNest) {
    logThree();
    // The counts go 0, 1, 2 and back to 0: the first call erases, the last matching resume
    // redraws, and a further resume finds 0 and does nothing.
    diEchoOff();
    diEchoOff();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(erased[i], 1) << i;
    diEchoResume();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(redrawn[i], 0) << i;
    diEchoResume();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(redrawn[i], 1) << i;
    diEchoResume();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(redrawn[i], 1) << i;
}

TEST_F(EchoList, ResumeWithoutOffCallsNothing) {
    logThree();
    diEchoResume();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(redrawn[i] + erased[i], 0) << i;
}

TEST_F(EchoList, EndedEchoCountsAsOneOpenBracket) {
    logThree();
    EXPECT_EQ(diEchoEnd(1), 0);
    EXPECT_EQ(erased[1], 1);
    // Slot 1 already stands at 1 after diEchoEnd, so this raises it to 2 and it takes two resumes
    // to redraw it.
    diEchoOff();
    EXPECT_EQ(erased[0], 1);
    EXPECT_EQ(erased[1], 1);   // already off: not erased twice
    diEchoResume();
    EXPECT_EQ(redrawn[0], 1);
    EXPECT_EQ(redrawn[1], 0);
    diEchoResume();
    EXPECT_EQ(redrawn[1], 1);
}

TEST_F(EchoList, DisabledEchoesAreLeftAlone) {
    logThree();
    diEchoDisable();
    diEchoDisable();   // a switch, not a counter
    diEchoOff();
    EXPECT_EQ(diEchoEnd(0), 0);
    // Slot 7 does not exist, yet the answer is 0 and no error is logged: the switch is looked at
    // before the slot number.
    EXPECT_EQ(diEchoEnd(7), 0);
    diEchoResume();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(erased[i] + redrawn[i], 0) << i;
        EXPECT_EQ(QmDispPubVars::get()->echo.slots[i].offCount, 0) << i;
    }
    EXPECT_TRUE(log.empty());
    diEchoEnable();
    diEchoOff();
    EXPECT_EQ(erased[0], 1);
}

// Echoes belong to the screen: with the extents or a pick device installed last, none of the
// three brackets moves a count, so the counts agree again once the screen is back.
TEST_F(EchoList, OtherDeviceLeavesCountsBalanced) {
    logThree();
    for (i32 kind : {1, 5, 8}) {
        QmDispPubVars::get()->dev.dev.kind = kind;
        diEchoOff();
        EXPECT_EQ(diEchoEnd(2), 0);
        diEchoResume();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(erased[i] + redrawn[i], 0) << kind << " " << i;
            EXPECT_EQ(QmDispPubVars::get()->echo.slots[i].offCount, 0) << kind << " " << i;
        }
    }
    // The kind is still 8 here, so a bad slot is refused even when another device is installed.
    EXPECT_EQ(diEchoEnd(5), 1);
    QmDispPubVars::get()->dev.dev.kind = 0;
    diEchoOff();
    diEchoResume();
    // The sum is 11 just when the echo was erased once and redrawn once.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(erased[i] * 10 + redrawn[i], 11) << i;
}

TEST_F(EchoList, InitEmptiesEverySlot) {
    logThree();
    diEchoOff();
    diEchoInitList();
    for (const DechoSlot& s : QmDispPubVars::get()->echo.slots) {
        EXPECT_EQ(s.offCount, 0);
        EXPECT_EQ(s.erase, nullptr);
        EXPECT_EQ(s.redraw, nullptr);
    }
}

}  // namespace
