/*
 * Calls the event, clear-screen and screen-measuring functions and checks what reaches the host
 * callback, the recorded device slots and the echo list. The callbacks are plain functions, so
 * they store what they saw in file-level variables that the fixture empties before each test. The
 * fixture also resets the library's globals on both sides of a test and installs the event
 * callback after the reset. Tests that need a device slot or a particular screen set it up
 * themselves.
 */
#include "disp/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/callbacks.h"
#include "disp/colors.h"
#include "disp/echo.h"
#include "disp/fonts.h"
#include "norx_core.h"
#include "platform/platform.h"
#include "platform/test_hooks.h"
#include "font_scope.h"
#include "recorder.h"
#include "reset_globals.h"

namespace {

// What the host's event callback and entry 11 saw.
std::vector<std::vector<intptr_t>> gEvents;
// Runs in step with gEvents: entry i is the text of event i, or empty if it carried none.
std::vector<std::string> gEventTexts;
i32 gShiftAnswer = 0;
int gShiftQueries = 0;

i32 hostEvent(intptr_t a, intptr_t b, intptr_t c) {
    gEvents.push_back({a, b, c});
    // The third argument may be a small number or the address of a string; just values above 4096
    // are read as text. The copy is taken here, while the string is known to be alive.
    gEventTexts.push_back(c > 4096 ? reinterpret_cast<const char*>(c) : "");
    return 7;
}
i32 shiftQuery() {
    ++gShiftQueries;
    return gShiftAnswer;
}

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        pub = QmDispPubVars::get();
        pub->app.appEventFunc = hostEvent;
        gEvents.clear();
        gEventTexts.clear();
        gShiftQueries = 0;
        rec::reset();
    }
    // The screen tests change platform state through PfSetScreen and PfFailStep, so PfReset
    // belongs to every teardown.
    void TearDown() override {
        disptest::resetGlobals();
        rec::reset();
        PfReset();
    }
    QmDispPubVars* pub = nullptr;
};

TEST_F(Events, StringEventsGoToTheHostUnchanged) {
    const char* text = "pick";
    EXPECT_EQ(diStrEvt(1, -2, reinterpret_cast<intptr_t>(text)), 0) << "the callback's 7 is ignored";
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0], (std::vector<intptr_t>{1, -2, reinterpret_cast<intptr_t>(text)}));
    EXPECT_EQ(diDummyFunc(), 0);
    EXPECT_EQ(diDummyStrFunc(), 0);
}

// The result is 1 when the shift key, 16, is not passed on, because entry 11 is the default or
// answers 0. It is 0 both for an event that was sent and for another key such as 17, which does
// not even query the host.
struct KeyCase {
    const char* name;
    bool hostSet;        // entry 11 installed
    i32 answer;          // what entry 11 answers
    intptr_t clicked, key;
    i32 result;
    int queries;
    const char* sent;    // null: nobody is called
};

class KeyEvents : public Events, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEvents, OnlyTheShiftKeyReachesTheHost) {
    const KeyCase& k = GetParam();
    if (k.hostSet) LgDspPtrs.dspImageFillQuery = shiftQuery;
    gShiftAnswer = k.answer;
    // The 99 must not travel on: the event arrives with 0 in its first two words, and a nonzero
    // clicked value changes just the text.
    EXPECT_EQ(diKeyEvt(99, k.clicked, k.key), k.result);
    EXPECT_EQ(gShiftQueries, k.queries);
    if (!k.sent) {
        EXPECT_TRUE(gEvents.empty());
        return;
    }
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0][0], 0);
    EXPECT_EQ(gEvents[0][1], 0);
    EXPECT_EQ(gEventTexts[0], k.sent);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyEvents,
                         ::testing::Values(KeyCase{"OtherKey", true, 1, 0, 17, 0, 0, nullptr},
                                           KeyCase{"ShiftDefaultEntry", false, 0, 0, 16, 1, 0, nullptr},
                                           KeyCase{"ShiftRefused", true, 0, 0, 16, 1, 1, nullptr},
                                           KeyCase{"ShiftPress", true, 1, 0, 16, 0, 1, "PntShiftPress"},
                                           KeyCase{"ShiftClicked", true, 1, 5, 16, 0, 1, "PntShiftClicked"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the third argument is compared with the stored code, so 41 leaves both flags down and 42
// raises them.
TEST_F(Events, TravExitRaisesBothFlagsOnlyForTheStoredCode) {
    pub->frame.travExitCode = 42;
    LgEscapeFlag = 0;
    LgEchoEscaped = 0;
    EXPECT_EQ(diTravExit(1, 2, 41), 0);
    EXPECT_EQ(LgEscapeFlag, 0);
    EXPECT_EQ(LgEchoEscaped, 0);
    EXPECT_EQ(diTravExit(0, 0, 42), 0);
    EXPECT_EQ(LgEscapeFlag, 1);
    EXPECT_EQ(LgEchoEscaped, 1);
    // The flags are lowered again because frames and echoes elsewhere in the program share them.
    LgEscapeFlag = 0;
    LgEchoEscaped = 0;
}

TEST_F(Events, RevVisTogglesTheWordAndWritesTheNotice) {
    rec::install<0>(pub->dev.dev, {"devSetAttrib", "devText2"});
    LgColorEnv.colors[kClrHighlight] = _Dcolor{1, 2, 3};
    // A value other than 1, so the check below shows that diRevVis sets the mode itself.
    pub->drawMode = 5;
    ASSERT_EQ(pub->frame.blankedView, 0);
    struct Step {
        i32 before, after;
        const char* notice;
    };
    // Only the lowest bit flips, so 3 becomes 2. The notice follows the whole new word: 1 and 2
    // are nonzero and give the blanked text, 0 gives the other.
    const Step steps[] = {{0, 1, "Blanked entities are shown"}, {1, 0, "Unblanked entities are shown"},
                          {3, 2, "Blanked entities are shown"}};
    for (const Step& s : steps) {
        rec::reset();
        pub->frame.blankedView = s.before;
        EXPECT_EQ(diRevVis(), 0);
        EXPECT_EQ(pub->frame.blankedView, s.after) << s.before;
        EXPECT_EQ(pub->drawMode, 1);
        ASSERT_EQ(rec::slots(), (std::vector<std::string>{"devSetAttrib", "devText2"}));
        // The order is flags, red, green, blue, style, width, so 1, 2, 3 is the highlight colour
        // set above.
        EXPECT_EQ(rec::calls()[0].v, (std::vector<int>{0, 1, 2, 3, 0, 1}));
        EXPECT_EQ(rec::calls()[1].pts, (std::vector<float>{10.0f, 25.0f}));
        EXPECT_EQ(rec::calls()[1].text, s.notice);
    }
}

// The order in which the echoes and the device were called.
std::vector<std::string> gOrder;
i32 echoErase() {
    gOrder.push_back("erase");
    return 0;
}
i32 echoRedraw() {
    gOrder.push_back("redraw");
    return 0;
}

TEST_F(Events, ClearScreenUsesTheSheetRuleBetweenEchoOffAndResume) {
    rec::install<0>(pub->dev.dev, {"devClearScreen"});
    // Echo brackets count only while the screen, kind 0, is installed; otherwise neither erase nor
    // redraw would appear in the order.
    pub->dev.dev.kind = 0;
    diEchoEnable();
    diEchoInitList();
    i32 slot = -1;
    ASSERT_EQ(diEchoLog(echoErase, echoRedraw, &slot), 0);
    // The device call goes into the same list as the echo callbacks, which is what makes their
    // relative order visible.
    rec::onCall() = [](const rec::Call& c) { gOrder.push_back(c.slot); };
    LgColorEnv.gradient = 1;
    LgColorEnv.colors[kClrBackground] = _Dcolor{10, 20, 30};
    LgColorEnv.colors[kClrSheetBg] = _Dcolor{200, 210, 220};
    struct Case {
        u8 sheet;
        i32 gradient;
        _Dcolor color;
    };
    // The gradient is requested in both cases, but a sheet background suppresses it and brings its
    // own colour.
    for (const Case& k : {Case{1, 0, {200, 210, 220}}, Case{0, 1, {10, 20, 30}}}) {
        gOrder.clear();
        rec::calls().clear();
        pub->lim.sheetBg = k.sheet;
        EXPECT_EQ(diClearScreen(1), 0);
        EXPECT_EQ(gOrder, (std::vector<std::string>{"erase", "devClearScreen", "redraw"}));
        ASSERT_EQ(rec::calls().size(), 1u);
        const rec::Call& c = rec::calls()[0];
        EXPECT_EQ(c.a, k.gradient) << int(k.sheet);
        EXPECT_EQ(c.b, 1) << "image allowed";
        const u8* color = static_cast<const u8*>(c.p);
        EXPECT_EQ((std::vector<int>{color[0], color[1], color[2]}), (std::vector<int>{k.color.r, k.color.g, k.color.b}));
    }
    // Empties the list so that it no longer points at the callbacks of this test.
    diEchoInitList();
}

// Each axis gives pixels times 25.4 divided by millimetres. For 1600 by 900 pixels on 400 by 250
// mm that is 101.6 and 91.44; the smaller is truncated to 91. A size of 0 on either axis makes the
// answer 96.
struct DpiCase {
    int width, height, widthMm, heightMm;
    i32 dpi;
};
class ScreenDpi : public Events, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(ScreenDpi, TheSmallerAxisTruncated) {
    const DpiCase& k = GetParam();
    PfSetScreen(k.width, k.height, 96, k.widthMm, k.heightMm);
    EXPECT_EQ(diDeviceScreenDPI(), k.dpi);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenDpi,
                         ::testing::Values(DpiCase{1600, 900, 400, 250, 91},    // 101.6 and 91.44
                                           DpiCase{1920, 1080, -1, -1, 96},     // the default screen
                                           DpiCase{3840, 2160, 508, 286, 191},  // 192 and 191.8
                                           DpiCase{1600, 900, 0, 250, 96},      // no size: unmeasured
                                           DpiCase{1600, 900, 400, 0, 96}));

TEST_F(Events, ScreenDpiWithoutAnInformationContextIsUnmeasured) {
    PfSetScreen(1600, 900, 96, 400, 250);
    // The same screen gives 91 when it can be measured, so 96 below shows that the fallback was
    // taken.
    PfFailStep(PfStep::CreateIC);
    EXPECT_EQ(diDeviceScreenDPI(), 96);
    EXPECT_EQ(diDeviceScreenPixelRatio(), 1.0);
}

TEST_F(Events, SymbolTextWidthIsTheFontsAdvance) {
    texttest::FontScope fonts;
    EXPECT_EQ(diGetScreenSymbTextWidth("", "DejaVu Sans", 14), 0.0f);
    const float w = diGetScreenSymbTextWidth("Hg", "DejaVu Sans", 14);
    EXPECT_GT(w, 0.0f);
    EXPECT_EQ(w, glFontGetAdvance("DejaVu Sans", 14, "Hg"));
    // Text after the line break does not count, although that line is the longer one.
    EXPECT_EQ(diGetScreenSymbTextWidth("Hg\nlonger line", "DejaVu Sans", 14), w) << "the first line";
}

}  // namespace
