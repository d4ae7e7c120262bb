// Each view's history: pushing, stepping back and forth, the 20-entry limit and the
// notifications of the view-log function.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {
using viewtest::calls;
using Calls = std::vector<std::string>;

// Log notifications land in the same list as the device and host calls, so the tests can check
// their order against each other. In log(cmd,enable), cmd 0 stands for stepping back and 1 for
// stepping forward.
class History : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The base set-up removes the log function, so this has to come after it.
        diLogViewFn(viewtest::recViewLog);
    }
    // Gives direct access to the stored history. After plain pushes position and top both equal
    // the number of entries; a step back lowers position and leaves the later entries in place for
    // stepping forward.
    DspVuHist& hist(int i) { return QmDispPriVars::get()->hist[i]; }
    // A view change the history can tell apart.
    void setExtent(int i, float e) { view(i)->extent = e; }
};

TEST_F(History, PushPrevNextSequence) {
    setExtent(0, 10);
    EXPECT_EQ(diViewPush(0), 0);
    EXPECT_EQ(takeCalls(), (Calls{"log(0,1)", "log(1,0)"}));
    setExtent(0, 20);
    diViewPush(0);
    calls().clear();
    EXPECT_EQ(hist(0).position, 2);
    EXPECT_EQ(hist(0).top, 2);
    setExtent(0, 30);  // the view the user is looking at

    // The current view, 30, was never pushed, so it goes into entries[2] before position drops to
    // 1 and entry 20 is loaded.
    EXPECT_EQ(diViewPrev(0), 0);
    EXPECT_EQ(cur()->extent, 20.0f);
    EXPECT_EQ(hist(0).entries[2].extent, 30.0f) << "the current view is kept for the way back";
    EXPECT_EQ(hist(0).savedCurrent, 1);
    EXPECT_EQ(takeCalls(), (Calls{"log(1,1)", "devSetView:0", "appViewChanged", "viewModified:0"}));

    diViewPrev(0);
    EXPECT_EQ(cur()->extent, 10.0f);
    EXPECT_EQ(hist(0).position, 0);
    // Position has reached 0, so stepping back is switched off, after the view has been restored.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged", "viewModified:0", "log(0,0)"}));

    diViewPrev(0);
    EXPECT_EQ(takeCalls(), Calls{}) << "nothing before the first entry";

    diViewNext(0);
    EXPECT_EQ(cur()->extent, 20.0f);
    EXPECT_EQ(takeCalls(), (Calls{"log(0,1)", "devSetView:0", "appViewChanged", "viewModified:0"}));
    diViewNext(0);
    EXPECT_EQ(cur()->extent, 30.0f);
    // Back on the kept view at the top, so stepping forward is switched off.
    EXPECT_EQ(takeCalls(), (Calls{"devSetView:0", "appViewChanged", "viewModified:0", "log(1,0)"}));
    EXPECT_EQ(diViewNext(0), 0);
    EXPECT_EQ(takeCalls(), Calls{}) << "next at the top does nothing";
}

// A view equal to the newest entry is not added, so a later step back does not land on the view
// already shown.
TEST_F(History, SameViewIsNotSavedTwice) {
    diViewPush(0);
    diViewPush(0);
    EXPECT_EQ(hist(0).position, 1);
    cur()->border = 3;  // not compared
    diViewPush(0);
    EXPECT_EQ(hist(0).position, 1);
}

TEST_F(History, KeepsTheLastTwenty) {
    for (int k = 1; k <= 25; ++k) {
        setExtent(0, static_cast<float>(k));
        diViewPush(0);
    }
    EXPECT_EQ(hist(0).position, 20);
    EXPECT_EQ(hist(0).top, 20);
    // Pushes 1 to 5 have fallen off the front, which leaves 6 to 25 in entries 0 to 19.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(hist(0).entries[k].extent, static_cast<float>(k + 6)) << k;

    // All 20 entries are taken, so keeping the current view costs another old one: 6 goes, 25
    // moves to index 18 and 99 takes index 19.
    setExtent(0, 99);
    diViewPrev(0);
    EXPECT_EQ(hist(0).top, 19) << "the oldest entry is dropped to keep the current view";
    EXPECT_EQ(hist(0).entries[0].extent, 7.0f);
    EXPECT_EQ(hist(0).entries[19].extent, 99.0f);
    EXPECT_EQ(hist(0).position, 18);
    EXPECT_EQ(cur()->extent, 25.0f);
    diViewNext(0);
    EXPECT_EQ(cur()->extent, 99.0f);
    EXPECT_EQ(hist(0).position, 19);
}

TEST_F(History, PushAfterSteppingBackForgetsWhatLayAhead) {
    for (float e : {1.0f, 2.0f, 3.0f}) {
        setExtent(0, e);
        diViewPush(0);
    }
    diViewPrev(0);  // keeps the current view at the top
    diViewPrev(0);
    EXPECT_EQ(hist(0).position, 1);
    setExtent(0, 50);
    // Position goes from 1 to 2 and top is cut to the same value, so the entries that lay ahead
    // can no longer be reached.
    diViewPush(0);
    EXPECT_EQ(hist(0).position, 2);
    EXPECT_EQ(hist(0).top, 2);
    EXPECT_EQ(hist(0).savedCurrent, 0);
    calls().clear();
    diViewNext(0);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(History, RestoredViewsBringTheirVisibleAndBorderBytes) {
    view(2)->visible = 1;
    view(2)->border = 3;
    diViewPush(2);
    view(2)->visible = 0;
    view(2)->border = 1;
    setExtent(2, 5);
    calls().clear();
    diViewPrev(2);
    EXPECT_EQ(view(2)->visible, 1);
    EXPECT_EQ(view(2)->border, 3);
    // 200 is the start extent, in force when the view was pushed; the 5 set afterwards is undone.
    EXPECT_EQ(view(2)->extent, 200.0f);
    EXPECT_EQ(win()->active, 0);
    EXPECT_EQ(win()->visList[1], 2);
    // View 2 is not active, so the step switches to it, restores and notifies, then sets up view 0
    // again. The push left one entry, so back is off at the end.
    EXPECT_EQ(takeCalls(), (Calls{"log(1,1)", "devSetView:2", "appViewChanged", "viewModified:2", "devSetView:0",
                                  "appViewChanged", "log(0,0)"}));
}

TEST_F(History, ViewsKeepSeparateHistories) {
    setExtent(3, 1);
    diViewPush(3);
    EXPECT_EQ(hist(3).position, 1);
    EXPECT_EQ(hist(0).position, 0);
    EXPECT_EQ(hist(4).position, 0);
}

TEST_F(History, GuiSync) {
    diLogViewFn(nullptr);
    EXPECT_EQ(diViewGuiSync(0), 1);
    EXPECT_EQ(takeCalls(), Calls{});
    diLogViewFn(viewtest::recViewLog);
    EXPECT_EQ(diViewGuiSync(0), 0);
    // Both directions are switched on first, then those with nowhere to go are switched off. The
    // history is empty here, so that is both.
    EXPECT_EQ(takeCalls(), (Calls{"log(0,1)", "log(1,1)", "log(0,0)", "log(1,0)"}));
    diViewPush(0);
    setExtent(0, 1);
    diViewPrev(0);
    calls().clear();
    diViewGuiSync(0);
    // One step back from the only entry leaves a way forward, so just the back direction is
    // switched off.
    EXPECT_EQ(takeCalls(), (Calls{"log(0,1)", "log(1,1)", "log(0,0)"}));
}

TEST_F(History, Emptying) {
    diViewPush(0);
    setExtent(1, 1);
    diViewPush(1);
    calls().clear();
    EXPECT_EQ(diVuStackZero(0), 0);
    EXPECT_EQ(hist(0).position, 0);
    EXPECT_EQ(hist(1).position, 1);
    EXPECT_EQ(takeCalls(), (Calls{"log(0,0)", "log(1,0)"}));
    diVuStackZeroAll();
    EXPECT_EQ(hist(1).position, 0);
    EXPECT_EQ(hist(1).top, 0);
    // Emptying all the histories sends one pair of notifications, not a pair for each view.
    EXPECT_EQ(takeCalls(), (Calls{"log(0,0)", "log(1,0)"}));
}

TEST_F(History, NoNotificationsWithoutALogFunction) {
    diLogViewFn(nullptr);
    diViewPush(0);
    setExtent(0, 1);
    diViewPrev(0);
    diViewNext(0);
    diVuStackZeroAll();
    // A search from the end that may start no later than position 0 can match only at the
    // beginning of the string.
    for (const std::string& c : calls()) EXPECT_EQ(c.rfind("log", 0), std::string::npos) << c;
}

TEST_F(History, BadIndices) {
    for (i32 i : {12, -1}) {
        // Emptied for each index, so that the count of 5 below covers one index: one entry per
        // call.
        log_.clear();
        EXPECT_EQ(diViewPush(i), 1);
        EXPECT_EQ(diViewPrev(i), 1);
        EXPECT_EQ(diViewNext(i), 1);
        EXPECT_EQ(diViewGuiSync(i), 1);
        EXPECT_EQ(diVuStackZero(i), 1);
        EXPECT_EQ(log_.count(102, "Disp"), 5);
    }
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(diLogViewFn(nullptr), nullptr);
}

}  // namespace
